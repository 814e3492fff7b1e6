#!/bin/sh
# Resident memory and CPU of the game at rest and during one move, on a 1024 × 768 screen.
# Call inside an X display of that size: ruhe.sh BUILD_DIRECTORY [MOVES]. Needs xdotool.
set -eu
bau=$(readlink -f -- "$1")
zuege="${2:-3}"
. "$(dirname -- "$(readlink -f -- "$0")")/gemeinsam.sh"
ordner=$(spielordner "$bau")
trap 'kill "$pid" 2>/dev/null || true; rm -rf -- "$ordner"' EXIT

(cd -- "$ordner" && exec "$bau/kaufrado") &
pid=$!
fenster=""
while [ -z "$fenster" ]; do
    sleep 0.1
    fenster=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
done
sleep 3

echo "Speicher in Ruhe: $(awk '/^VmRSS/ { printf "%.1f MB", $2 / 1024 }' "/proc/$pid/status") resident," \
    "$(awk '/^Pss:/ { printf "%.1f MB", $2 / 1024 }' "/proc/$pid/smaps_rollup") PSS"

# Percent of one core between two CPU times over a wall time, all in nanoseconds.
anteil() { awk -v a="$1" -v b="$2" -v ns="$3" 'BEGIN { printf "%.2f", 100 * (b - a) / ns }'; }

a=$(cpuzeit "$pid") t0=$(jetzt)
sleep 10
echo "CPU in Ruhe (10 s): $(anteil "$a" "$(cpuzeit "$pid")" $(($(jetzt) - t0))) % eines Kerns"

xdotool windowfocus --sync "$fenster"
i=0
while [ "$i" -lt "$zuege" ]; do
    i=$((i + 1))
    # Any box left open by the last move (an offer, a card) is answered first.
    xdotool key Escape
    sleep 1
    xdotool windowfocus --sync "$fenster"
    a=$(cpuzeit "$pid") t0=$(jetzt)
    xdotool key space
    # A throw moves a piece at most 12 fields in 400 ms steps.
    sleep 5
    echo "CPU im Zug $i (5 s ab dem Wurf): $(anteil "$a" "$(cpuzeit "$pid")" $(($(jetzt) - t0))) % eines Kerns"
    if [ -n "${KAUFRADO_BILDER:-}" ]; then import -window root "$KAUFRADO_BILDER/zug$i.png"; fi
done
