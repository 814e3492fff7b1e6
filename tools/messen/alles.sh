#!/bin/sh
# Every figure of docs/leistung.md in one run, each beside its yardstick, with its method, then one line per
# goal: "erreicht" or "verfehlt". Start-up and memory are taken in turns with a bare Qt window (bare, game,
# game, bare in each round), so that a drift of the machine hits both; the other figures stand against
# their fixed goals.
# Call: alles.sh [--kurz] [BUILD] (BUILD defaults to build). --kurz: a few starts and a few hundred steps,
# to prove that every tool still measures something; it fails only on a tool that breaks or measures
# nothing, never on a timing. Needs xvfb-run (package xvfb). Pin it from outside (taskset) if you like.
set -eu
kurz=0
if [ "${1:-}" = "--kurz" ]; then
    kurz=1
    shift
fi
quelle=$(cd -- "$(dirname -- "$(readlink -f -- "$0")")/../.." && pwd)
bau=$(readlink -f -- "${1:-$quelle/build}")
. "$quelle/tools/messen/gemeinsam.sh"

# The strong decision's figures of the build these goals were set on (30.12.2026, 7c20a6c, 100 games on
# one core with the tournament command below): the goal is half of them.
STARK_MEDIAN_BEZUG=19
STARK_P99_BEZUG=37

if [ "$kurz" = 1 ]; then
    startRunden=1 zeichnenRunden=50 befehle=100 zuegeSekunden=0.5 spiele=4
else
    startRunden=6 zeichnenRunden=500 befehle=1000 zuegeSekunden=3 spiele=100
fi

lastAmAnfang=$(cat /proc/loadavg)
ablage=$(mktemp -d)
ordner=$(spielordner "$bau")
ext4=""
aufraeumen() {
    [ -n "$ext4" ] && [ "$ext4" = "$ablage/ext4" ] && umount "$ext4" 2>/dev/null
    [ -n "$ext4" ] && [ "$ext4" != "$ablage/ext4" ] && rm -rf -- "$ext4"
    rm -rf -- "$ablage" "$ordner"
}
trap aufraeumen EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$ablage/laufzeit"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi

fehler() {
    echo "alles.sh: $*" >&2
    exit 1
}
# A figure the tool did not print (or printed as nothing) stops the run.
zahl() {
    case "$2" in
    '' | *[!0-9.]*) fehler "keine Zahl für $1" ;;
    esac
    echo "$2"
}
mitte() { sort -g | awk '{ w[NR] = $1 } END { if (NR) print NR % 2 ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }
# German decimals.
de() { echo "$1" | sed 's/\./,/'; }
zeilen=""
ziele=""
zeile() { zeilen="$zeilen| $1 | $2 | $3 | $4 | $5 |
"; }
# Goal line: text, the figure, the bound, le (figure ≤ bound) or ge.
ziel() {
    if awk -v w="$2" -v g="$3" -v a="$4" 'BEGIN { exit !(a == "le" ? w <= g : w >= g) }'; then
        e=erreicht
    else
        e=verfehlt
    fi
    ziele="$ziele$1: $(de "$2") (Ziel $( [ "$4" = le ] && echo "≤" || echo "≥") $(de "$3")) – $e
"
}

# --- Start-up and memory -----------------------------------------------------------------------------
# Wrappers started by kaufrado-startzeit: with a cache of their own, filled by a first round as a player's
# earlier starts would; or, at a real first start, each start in a new empty cache folder that it fills.
wrapper() { # name program mode
    if [ "$3" = cache ]; then
        mkdir -p "$ablage/cache.$1"
        printf '#!/bin/sh\nXDG_CACHE_HOME="%s" exec "%s"\n' "$ablage/cache.$1" "$2" >"$ablage/$1"
    else
        mkdir -p "$ablage/erst.$1"
        printf '#!/bin/sh\nXDG_CACHE_HOME=$(mktemp -d -p "%s") exec "%s"\n' "$ablage/erst.$1" "$2" >"$ablage/$1"
    fi
    chmod +x "$ablage/$1"
}
# Ratios game / bare, pair by pair, from kaufrado-startzeit's round lines (programs bare, game, game, bare:
# the pairs are the first two and the last two of a round). $1 the file, $2 the field (gemalt or rss).
paare() {
    awk -v feld="$2" '/^Runde/ {
        n = (NF - 2) / 5
        for (k = 0; k < n; k++) {
            split($(4 + 5 * k), ms, "/"); split($(6 + 5 * k), kb, "/")
            w[k] = feld == "gemalt" ? ms[2] : kb[1]
        }
        print w[1] / w[0]
        if (n == 4) print w[2] / w[3]
    }' "$1"
}
wert() { # file field program-index: the median of one program
    awk -v feld="$2" -v i="$3" '/^Runde/ {
        split($(4 + 5 * i), ms, "/"); split($(6 + 5 * i), kb, "/")
        print feld == "gemalt" ? ms[2] : kb[1] / 1024
    }' "$1" | mitte
}
start() { # size mode
    wrapper leer "$bau/kaufrado-leer" "$2"
    wrapper spiel "$bau/kaufrado" "$2"
    if [ "$kurz" = 1 ]; then programme="$ablage/leer $ablage/spiel"; else
        programme="$ablage/leer $ablage/spiel $ablage/spiel $ablage/leer"
    fi
    x() { xvfb-run -a -s "-screen 0 ${1}x24 -br" "$bau/kaufrado-startzeit" "$ordner" "$2" $programme; }
    [ "$2" = cache ] && { x "$1" 1 >/dev/null || fehler "kaufrado-startzeit ($1, Füllrunde)"; }
    x "$1" "$startRunden" >"$ablage/start.$1.$2" || fehler "kaufrado-startzeit ($1, $2)"
    if [ "$2" = erst ]; then
        # Proof of a real first start: every start of the game filled its new folder.
        gefuellt=$(find "$ablage/erst.spiel" -mindepth 2 -maxdepth 2 -name kaufrado -type d | while read -r d; do
            [ -n "$(ls -A "$d")" ] && echo x; done | wc -l)
        starts=$(find "$ablage/erst.spiel" -mindepth 1 -maxdepth 1 -type d | wc -l)
        [ "$gefuellt" -gt 0 ] && [ "$gefuellt" = "$starts" ] ||
            fehler "erster Start: $gefuellt von $starts Cache-Ordnern gefüllt"
        rm -rf -- "$ablage/erst.spiel" "$ablage/erst.leer"
    else
        [ -n "$(ls -A "$ablage/cache.spiel/kaufrado" 2>/dev/null)" ] || fehler "der Cache blieb leer"
        rm -rf -- "$ablage/cache.spiel" "$ablage/cache.leer"
    fi
}
for groesse in 1024x768 1920x1080; do
    b=$(echo "$groesse" | sed 's/x/ × /')
    for modus in cache erst; do
        start "$groesse" "$modus"
        f="$ablage/start.$groesse.$modus"
        v=$(zahl "Verhältnis erstes Bild" "$(paare "$f" gemalt | mitte)")
        v=$(printf '%.2f' "$v")
        if [ "$modus" = cache ]; then
            was="mit Cache" grenze=1.25
        else
            was="erster Start (leerer Cache-Ordner, den das Spiel füllt)" grenze=1.6
        fi
        zeile "Erstes gemaltes Bild, $b, $was" "kaufrado-startzeit unter Xvfb -br, Zeile quer durch die Mitte, je 1 ms abgefragt" \
            "$(de "$(wert "$f" gemalt 0)") ms" "$(de "$(wert "$f" gemalt 1)") ms" "$(de "$v") ×"
        ziel "Erstes Bild $b, $was, Verhältnis zum leeren Fenster" "$v" "$grenze" le
        if [ "$modus" = cache ]; then
            r=$(printf '%.2f' "$(zahl "Verhältnis Speicher" "$(paare "$f" rss | mitte)")")
            zeile "Residenter Speicher nach 2 s, $b" "VmRSS aus /proc/PID/status, dieselben Starts" \
                "$(de "$(printf '%.1f' "$(wert "$f" rss 0)")") MB" "$(de "$(printf '%.1f' "$(wert "$f" rss 1)")") MB" "$(de "$r") ×"
            ziel "Speicher $b, Verhältnis zum leeren Fenster" "$r" 1.25 le
        fi
    done
done

# --- Painting ------------------------------------------------------------------------------------------
QT_QPA_PLATFORM=offscreen "$bau/kaufrado-zeichnen" "$zeichnenRunden" 800x600 1920x1080 3840x2160 \
    >"$ablage/zeichnen" 2>/dev/null || fehler "kaufrado-zeichnen"
nr=0
for groesse in 800x600 1920x1080 3840x2160; do
    b=$(echo "$groesse" | sed 's/x/ × /')
    nr=$((nr + 1))
    # The tool's sizes in the order asked for (800 × 600 is the fixed window of the original layout).
    teil=$(awk -v n="$nr" '/^Fenster/ { k++ } k == n' "$ablage/zeichnen")
    schritt=$(zahl "Figurschritt $groesse" "$(echo "$teil" | sed -n 's/^ *Figurschritt: Zusammensetzen *\([0-9.]*\) us.*/\1/p')")
    fenster=$(zahl "Fenster $groesse" "$(echo "$teil" | sed -n 's/^ *Ganzes Fenster: Zusammensetzen *\([0-9.]*\) us.*/\1/p')")
    zeile "Figurschritt zusammensetzen, $b" "kaufrado-zeichnen offscreen, je Runde ein neuer Schritt, Median von $zeichnenRunden" \
        "≤ 10 µs" "$(de "$schritt") µs" "–"
    zeile "Ganzes Fenster zusammensetzen, $b" "kaufrado-zeichnen offscreen, Median von $zeichnenRunden" \
        "–" "$(de "$fenster") µs" "–"
    [ "$groesse" = 1920x1080 ] && ziel "Figurschritt 1920 × 1080 in µs" "$schritt" 10 le
done

# --- The autosave per command ----------------------------------------------------------------------------
# ext4: the working tree's file system when it is ext4, else a loop-mounted ext4 image (as root).
if [ "$(stat -f -c %T "$quelle")" = ext2/ext3 ]; then
    ext4=$(mktemp -d "$quelle/.messen-XXXXXX")
    ext4art="ext4 des Arbeitsbaums ($(df --output=source "$quelle" | tail -1))"
elif [ "$(id -u)" = 0 ] && command -v mkfs.ext4 >/dev/null; then
    truncate -s 256M "$ablage/ext4.img"
    mkfs.ext4 -q "$ablage/ext4.img"
    ext4="$ablage/ext4"
    mkdir -p "$ext4"
    mount -o loop "$ablage/ext4.img" "$ext4"
    ext4art="ext4 auf einem Loop-Gerät"
fi
tmpfs=/dev/shm
[ "$(stat -f -c %T "$tmpfs" 2>/dev/null)" = tmpfs ] || tmpfs=""
speicher() { # folder kind
    (cd -- "$1" && "$bau/kaufrado-leistung" --speicher "$befehle") >"$ablage/speicher" ||
        fehler "kaufrado-leistung --speicher in $1 (nicht jeder Befehl geschrieben?)"
    for n in 100 20000; do
        z=$(grep "bei $n Einträgen" "$ablage/speicher")
        m=$(zahl "Sicherung $n" "$(echo "$z" | sed -n 's/.*400): Median \([0-9.]*\) ms.*/\1/p')")
        p=$(zahl "Sicherung $n p99" "$(echo "$z" | sed -n 's/.*99 % unter \([0-9.]*\) ms.*/\1/p')")
        c=$(zahl "Commits $n" "$(echo "$z" | sed -n 's/.*Commits \([0-9]*\),.*/\1/p')")
        l=$(zahl "Zeilen $n" "$(echo "$z" | sed -n 's/.*prüfen Median \([0-9.]*\) ms.*/\1/p')")
        [ "$c" = "$befehle" ] || fehler "$c Commits bei $befehle Befehlen"
        zeile "Sicherung je Befehl, $2, $n Einträge der Chronik" \
            "kaufrado-leistung --speicher: $befehle Befehle 400 eines laufenden Spiels, $c Commits gezählt" \
            "≤ 1 ms" "$(de "$m") ms (p99 $(de "$p"); davon die 304 Zeilen bilden und prüfen $(de "$l"))" "–"
        eval "sicherung_$n=$m"
    done
}
if [ -n "$ext4" ]; then
    speicher "$ext4" "$ext4art"
    ziel "Sicherung je Befehl auf ext4 in ms, 100 Einträge" "$sicherung_100" 1 le
    ziel "Sicherung je Befehl auf ext4 in ms, 20 000 Einträge" "$sicherung_20000" 1 le
    f=$(awk -v a="$sicherung_100" -v b="$sicherung_20000" 'BEGIN { printf "%.2f", b / a }')
    ziel "Sicherung flach: 20 000 Einträge / 100 Einträge" "$f" 1.25 le
else
    ziele="${ziele}Sicherung je Befehl auf ext4: nicht gemessen (kein ext4 und kein root für ein Loop-Gerät) – verfehlt
"
fi
[ -n "$tmpfs" ] && speicher "$tmpfs" "tmpfs ($tmpfs)"

# --- Engine and the strong computer -------------------------------------------------------------------------
"$bau/kaufrado-leistung" "$zuegeSekunden" >"$ablage/zuege" || fehler "kaufrado-leistung (nicht jede Sicherung geschrieben?)"
zuege=$(zahl "Züge/s" "$(sed -n 's/^Ganze Züge, Sicherung aus: .* = \([0-9]*\) Züge\/s.*/\1/p' "$ablage/zuege")")
[ "$zuege" -gt 0 ] || fehler "keine Züge gespielt"
zeile "Spielzüge pro Sekunde, Sicherung aus" "kaufrado-leistung $zuegeSekunden: ganze Züge, 1 Person gegen 3 Computer" \
    "≥ 200 000" "$zuege" "–"
ziel "Spielzüge pro Sekunde" "$zuege" 200000 ge
"$bau/kaufrado-turnier" --sitze stark,klassisch,klassisch,klassisch --spiele "$spiele" --rotieren \
    >"$ablage/turnier" || fehler "kaufrado-turnier"
t=$(sed -n 's/^Entscheidung Median: \([0-9]*\) ms, p99: \([0-9]*\) ms$/\1 \2/p' "$ablage/turnier")
median=$(zahl "Entscheidung Median" "${t% *}")
p99=$(zahl "Entscheidung p99" "${t#* }")
zeile "Starke Entscheidung, Median / p99" "kaufrado-turnier --sitze stark,klassisch,klassisch,klassisch --spiele $spiele --rotieren" \
    "$STARK_MEDIAN_BEZUG / $STARK_P99_BEZUG ms (30.12.)" "$median / $p99 ms" \
    "$(de "$(awk -v a="$median" -v b="$STARK_MEDIAN_BEZUG" 'BEGIN { printf "%.2f", a / b }')") ×"
halb() { awk -v a="$1" 'BEGIN { print a / 2 }'; }
ziel "Starke Entscheidung, Median in ms (halb so lang wie am 30.12.)" "$median" "$(halb "$STARK_MEDIAN_BEZUG")" le
ziel "Starke Entscheidung, p99 in ms (halb so lang wie am 30.12.)" "$p99" "$(halb "$STARK_P99_BEZUG")" le

# --- The table -------------------------------------------------------------------------------------------
echo "Last am Anfang: $lastAmAnfang, am Ende: $(cat /proc/loadavg), Kerne: $(nproc) von $(getconf _NPROCESSORS_ONLN), $(date -u '+%d.%m.%Y %H:%M UTC')$( [ "$kurz" = 1 ] && echo ', Kurzform')"
echo
echo "| Größe | Methode | Bezug | Spiel | Spiel / Bezug (Median der Paare) |"
echo "|---|---|---|---|---|"
printf '%s' "$zeilen"
echo
printf '%s' "$ziele"
