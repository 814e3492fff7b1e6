#!/bin/sh
# Builds the libFuzzer harnesses of the six files the game reads (saved game, settings, ranking list,
# catalogue, the chronicle beside a saved game, the picture cache) and of the network game's messages with
# clang and runs them side by side for a bounded time; fails on any finding.
# Aufruf: tools/fuzz.sh [SEKUNDEN]   (je Harness, Vorgabe 60)
# The corpus grows in build-fuzz/korpus/NAME and is kept between runs; the seeds in tests/fuzz/korpus/NAME
# are only read. Findings land in build-fuzz/befunde/NAME/.
set -eu
sekunden="${1:-60}"
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau="$quelle/build-fuzz"
harnische="spielstand einstellungen rangliste katalog chronik bildspeicher nachricht"

fehlend=""
for p in $(sed -n 's/^FUZZPAKETE := //p' "$quelle/Makefile"); do
    dpkg -s "$p" >/dev/null 2>&1 || fehlend="$fehlend $p"
done
if [ -n "$fehlend" ]; then
    echo "Installiere:$fehlend"
    if [ "$(id -u)" = 0 ]; then su=""; else su="sudo"; fi
    $su apt-get update -qq && DEBIAN_FRONTEND=noninteractive $su apt-get install -y -qq $fehlend >/dev/null
fi

CC=clang CXX=clang++ cmake -S "$quelle" -B "$bau" -DKAUFRADO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ziele=""
for n in $harnische; do ziele="$ziele fuzz-$n"; done
# shellcheck disable=SC2086
if ! cmake --build "$bau" -j8 --target $ziele >"$bau/bauen.log" 2>&1; then
    tail -n 40 "$bau/bauen.log"
    exit 1
fi

for n in $harnische; do
    mkdir -p "$bau/korpus/$n" "$bau/befunde/$n"
    rm -f "$bau/fuzz-$n.log" "$bau/fuzz-$n.status"
    # Paths are absolute: each harness works in a directory of its own.
    ( status=0
      "$bau/fuzz-$n" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
          -artifact_prefix="$bau/befunde/$n/" "$bau/korpus/$n" "$quelle/tests/fuzz/korpus/$n" \
          >"$bau/fuzz-$n.log" 2>&1 || status=$?
      echo "$status" >"$bau/fuzz-$n.status" ) &
done
wait

fehler=0
for n in $harnische; do
    status=$(cat "$bau/fuzz-$n.status")
    laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$bau/fuzz-$n.log")
    befunde=$(find "$bau/befunde/$n" -type f | wc -l)
    echo "fuzz-$n: ${laeufe:-0} Eingaben, Status $status, $befunde Befunde"
    if [ "$status" != 0 ] || [ "$befunde" != 0 ]; then
        fehler=1
        grep -E "BEFUND|ERROR|SUMMARY|Test unit written" -A4 "$bau/fuzz-$n.log" | head -n 30
    fi
done
exit "$fehler"
