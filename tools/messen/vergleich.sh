#!/bin/sh
# Two builds side by side: engine turns per second, the strong computer's decision time, start-up to the
# first painted picture and the memory after 2 s, taken in turns (before, after, after, before ...) on
# fixed cores, so that a drift of the machine hits both. Prints a Markdown table of the medians and of
# the ratios pair by pair. About 8 minutes.
# Call: vergleich.sh VORHER_BUILD NACHHER_BUILD. Needs xvfb-run (package xvfb) and taskset.
# KERN (default 2) is the one core of the engine and the tournament; XKERNE (default 2-4) hold the X
# server, the game and the poller. ZUEGE_RUNDEN, TURNIER_RUNDEN and START_RUNDEN set the repetitions;
# START_RUNDEN=0 leaves the window out (the engine's figures alone, no xvfb-run needed).
set -eu
[ $# -eq 2 ] || {
    echo "Aufruf: vergleich.sh VORHER_BUILD NACHHER_BUILD" >&2
    exit 2
}
vorher=$(readlink -f -- "$1")
nachher=$(readlink -f -- "$2")
kern="${KERN:-2}"
xkerne="${XKERNE:-2-4}"
zuegeRunden="${ZUEGE_RUNDEN:-10}"
turnierRunden="${TURNIER_RUNDEN:-4}"
startRunden="${START_RUNDEN:-8}"
. "$(dirname -- "$(readlink -f -- "$0")")/gemeinsam.sh"

ablage=$(mktemp -d)
ordner=$(spielordner "$nachher")
trap 'rm -rf -- "$ablage" "$ordner"' EXIT

# Appends one figure to the file of a measure and a side; a figure the tool did not print stops the run.
merken() {
    [ -n "$3" ] || {
        echo "vergleich.sh: keine Zahl für $1 ($2)" >&2
        exit 1
    }
    echo "$3" >>"$ablage/$1.$2"
}

# Runs the measure $1 (called with a build and its side) $2 times for each build, in the order before,
# after, after, before ..., so that neither always runs first and a steady drift cancels out.
abwechselnd() {
    i=0
    while [ "$i" -lt "$2" ]; do
        if [ $((i % 2)) -eq 0 ]; then
            "$1" "$vorher" vorher
            "$1" "$nachher" nachher
        else
            "$1" "$nachher" nachher
            "$1" "$vorher" vorher
        fi
        i=$((i + 1))
    done
}

# Engine turns per second, autosave off (the first of kaufrado-leistung's loops, 2 s).
zuege() {
    taskset -c "$kern" "$1/kaufrado-leistung" 2 >"$ablage/leistung.txt"
    merken zuege "$2" "$(sed -n 's/^Ganze Züge, Sicherung aus: .* = \([0-9]*\) Züge\/s.*/\1/p' "$ablage/leistung.txt")"
}

# One strong seat against three classic ones, 100 seeded games on one core: the decision's median and
# p99 as the tournament prints them (whole ms) and the processor time of the whole run, which the
# decisions dominate and which resolves finer.
turnier() {
    /usr/bin/time -f '%U %S' -o "$ablage/zeit.txt" taskset -c "$kern" "$1/kaufrado-turnier" \
        --sitze stark,klassisch,klassisch,klassisch --spiele 100 --rotieren >"$ablage/turnier.txt"
    ausgabe=$(sed -n 's/^Entscheidung Median: \([0-9]*\) ms, p99: \([0-9]*\) ms$/\1 \2/p' "$ablage/turnier.txt")
    merken entscheidung "$2" "${ausgabe% *}"
    merken p99 "$2" "${ausgabe#* }"
    merken prozessorzeit "$2" "$(awk '{ print $1 + $2 }' "$ablage/zeit.txt")"
}

abwechselnd zuege "$zuegeRunden"
abwechselnd turnier "$turnierRunden"

# kaufrado-startzeit takes the programs in turns itself, here before, after, after, before in each round,
# so that neither always starts first. Each program gets a picture cache of its own (apart from the
# player's): the cache keeps one program's pictures, so alternating programs in one cache would draw every
# board anew. A first round of its own fills them, as a player's earlier starts would.
mitEigenemCache() {
    mkdir -p "$ablage/cache.$2"
    printf '#!/bin/sh\nXDG_CACHE_HOME="%s" exec "%s"\n' "$ablage/cache.$2" "$1/kaufrado" >"$ablage/$2"
    chmod +x "$ablage/$2"
}
if [ "$startRunden" -gt 0 ]; then
    mitEigenemCache "$vorher" vorher
    mitEigenemCache "$nachher" nachher
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        XDG_RUNTIME_DIR="$ablage/laufzeit"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
        export XDG_RUNTIME_DIR
    fi
    start() {
        taskset -c "$xkerne" xvfb-run -a -s "-screen 0 1920x1080x24 -br" "$nachher/kaufrado-startzeit" "$ordner" \
            "$1" "$ablage/vorher" "$ablage/nachher" "$ablage/nachher" "$ablage/vorher"
    }
    start 1 >/dev/null
    start "$startRunden" >"$ablage/start.txt"
    # A round's line holds per start the program, visible/painted ms and resident/proportional kB.
    awk -v o="$ablage" '/^Runde/ {
            for (k = 0; k < 4; k++) {
                seite = k == 0 || k == 3 ? "vorher" : "nachher"
                split($(4 + 5 * k), ms, "/")
                split($(6 + 5 * k), kb, "/")
                print ms[2] >>(o "/gemalt." seite)
                print kb[1] / 1024 >>(o "/rss." seite)
            }
        }' "$ablage/start.txt"
fi

# The median of a file of figures, one a line.
mitte() { sort -g "$1" | awk '{ w[NR] = $1 } END { print NR % 2 ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }
# The median (smallest–largest) with $2 decimals, in German notation.
zelle() {
    sort -g "$1" | awk -v m="$(mitte "$1")" -v st="$2" '
        NR == 1 { klein = $1 }
        { gross = $1 }
        END {
            s = sprintf("%." st "f", m)
            if (NR > 1) s = s sprintf(" (%." st "f–%." st "f)", klein, gross)
            gsub(/\./, ",", s)
            print s
        }'
}
# The median of the ratios after / before, pair by pair: a drift of the machine moves both of a pair.
verhaeltnis() {
    paste -d ' ' "$1" "$2" | awk '{ print $2 / $1 }' >"$ablage/verhaeltnis"
    mitte "$ablage/verhaeltnis" | awk '{ s = sprintf("%.3f", $1); gsub(/\./, ",", s); print s }'
}
zeile() {
    echo "| $2 | $(zelle "$ablage/$1.vorher" "$3") | $(zelle "$ablage/$1.nachher" "$3") |" \
        "$(verhaeltnis "$ablage/$1.vorher" "$ablage/$1.nachher") |"
}

echo "| Größe | vorher, Median (Min–Max) | nachher, Median (Min–Max) | nachher / vorher, Median der Paare |"
echo "|---|---|---|---|"
zeile zuege "Spielzüge pro Sekunde (\`kaufrado-leistung\`, Sicherung aus; $zuegeRunden × 2 s, Kern $kern)" 0
zeile entscheidung "Starke Entscheidung, Median, ms ($turnierRunden × 100 Spiele, Kern $kern)" 0
zeile p99 "Starke Entscheidung, p99, ms" 0
zeile prozessorzeit "Prozessorzeit der 100 Spiele, s" 2
[ "$startRunden" -gt 0 ] || exit 0
zeile gemalt "Erstes gemaltes Bild, ms (1920 × 1080, $((2 * startRunden)) Starts, Kerne $xkerne)" 0
zeile rss "Residenter Speicher nach 2 s, MB" 1
