#!/bin/sh
# Start-up to the first painted frame, the game beside a bare Qt window with one menu, taken in turns.
# Call inside an X display: startzeit.sh BUILD_DIRECTORY [ROUNDS]. Needs xdotool and xwd (x11-apps).
set -eu
bau=$(readlink -f -- "$1")
runden="${2:-10}"
. "$(dirname -- "$(readlink -f -- "$0")")/gemeinsam.sh"
ordner=$(spielordner "$bau")
trap 'rm -rf -- "$ordner"' EXIT

# True once the window holds anything but the black of the empty screen (Xvfb -br); xwd's header is
# skipped by looking only at the last rows.
gemalt() {
    [ "$(xwd -silent -id "$1" 2>/dev/null | tail -c 65536 | tr -d '\000' | head -c 1 | wc -c)" -eq 1 ]
}

# Prints "mapped painted" in milliseconds after the start of the process.
messen() {
    t0=$(jetzt)
    (cd -- "$ordner" && exec "$@") &
    pid=$!
    fenster="" sichtbar=""
    while :; do
        if [ -z "$fenster" ]; then
            fenster=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
            [ -n "$fenster" ] && sichtbar=$(jetzt)
        fi
        if [ -n "$fenster" ] && gemalt "$fenster"; then
            gemalt_um=$(jetzt)
            break
        fi
        if [ $(( ($(jetzt) - t0) / 1000000 )) -gt 20000 ]; then
            echo "kein Fenster nach 20 s: $*" >&2
            kill "$pid"
            exit 1
        fi
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (sichtbar - t0) / 1000000 )) $(( (gemalt_um - t0) / 1000000 ))"
}

median() { sort -n | awk '{ w[NR] = $1 } END { print w[int((NR + 1) / 2)] }'; }

leer="" spiel=""
echo "Runde  leer: sichtbar gemalt   kaufrado: sichtbar gemalt   (ms)"
i=0
while [ "$i" -lt "$runden" ]; do
    i=$((i + 1))
    l=$(messen "$bau/kaufrado-leer")
    s=$(messen "$bau/kaufrado")
    printf '%5d  %8s %6s   %18s %6s\n' "$i" $l $s
    leer="$leer ${l#* }"
    spiel="$spiel ${s#* }"
done
ml=$(printf '%s\n' $leer | median)
ms=$(printf '%s\n' $spiel | median)
echo "Median gemalt: leer $ml ms, kaufrado $ms ms, Verhaeltnis $(awk -v a="$ms" -v b="$ml" 'BEGIN { printf "%.2f", a / b }')"
