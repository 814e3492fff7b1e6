#!/bin/sh
# The first painted frame and the memory after 2 s: the bare Qt window, an earlier build's game and this
# build's game, taken in turns by kaufrado-startzeit. Each program starts behind a wrapper of the same cost
# with a picture cache of its own, which a first round fills as a player's earlier starts would: the game
# keeps only its own pictures there, so two builds in one cache would draw every board anew. With
# ERSTER_START=1 every start gets a new, empty cache folder that the game fills: a real first start.
# Call inside an X display with a black background (Xvfb -br):
#   startvergleich.sh BUILD [ROUNDS [EARLIER_PROGRAM]]
set -eu
bau=$(readlink -f -- "$1")
runden="${2:-20}"
vorher="${3:-}"
. "$(dirname -- "$(readlink -f -- "$0")")/gemeinsam.sh"
ordner=$(spielordner "$bau")
ablage=$(mktemp -d)
trap 'rm -rf -- "$ordner" "$ablage"' EXIT

# huelle NAME PROGRAM: the wrapper $ablage/NAME, whose name kaufrado-startzeit prints.
huelle() {
    # shellcheck disable=SC2016 # $c belongs to the wrapper
    if [ "${ERSTER_START:-0}" = 1 ]; then
        printf '#!/bin/sh\nc=$(mktemp -d "%s/neu.XXXXXX")\nXDG_CACHE_HOME="$c" exec "%s"\n' "$ablage" "$2"
    else
        mkdir -p "$ablage/cache.$1"
        printf '#!/bin/sh\nXDG_CACHE_HOME="%s" exec "%s"\n' "$ablage/cache.$1" "$2"
    fi >"$ablage/$1"
    chmod +x "$ablage/$1"
}
huelle leer "$bau/kaufrado-leer"
programme="$ablage/leer"
if [ -n "$vorher" ]; then
    huelle vorher "$(readlink -f -- "$vorher")"
    programme="$programme $ablage/vorher"
fi
huelle jetzt "$bau/kaufrado"
programme="$programme $ablage/jetzt"
# shellcheck disable=SC2086 # the programs' paths hold no blanks (mktemp)
[ "${ERSTER_START:-0}" = 1 ] || "$bau/kaufrado-startzeit" "$ordner" 1 $programme >/dev/null
# shellcheck disable=SC2086
"$bau/kaufrado-startzeit" "$ordner" "$runden" $programme
