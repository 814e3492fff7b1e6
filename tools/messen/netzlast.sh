#!/usr/bin/env bash
# Load on the network game: netzlast.sh [SPIELE=50]. Starts SPIELE servers at once (seats
# fern,fern,fern,klassisch, each in its own folder, on the loopback) with three scripted clients each, plays
# every game to its end and prints a small table: per-move latency over all clients (each client writes,
# with KAUFRADO_NETZ_ZEITEN, one line per own command: microseconds from sending it to its "fertig"), and
# per game the server's peak resident memory (VmHWM at the end) and CPU time (utime + stime).
# Programs: KAUFRADO_BAU (default build/ beside this tree) holds kaufrado-server and kaufrado-drehbuch.
set -uo pipefail
hier=$(dirname -- "$(readlink -f -- "$0")")
quellen=$(readlink -f -- "$hier/../..")
spiele=${1:-50}
bau=$(readlink -f -- "${KAUFRADO_BAU:-$quellen/build}")
SERVER=$bau/kaufrado-server
RUNNER=$bau/kaufrado-drehbuch
# Throws per client, far more than a game lasts, and the seconds all games together may take.
wuerfe=${NETZLAST_WUERFE:-1500}
frist=${NETZLAST_FRIST:-1800}
erster_port=${NETZLAST_PORT:-19100}
for programm in "$SERVER" "$RUNNER"; do
    [ -x "$programm" ] || {
        echo "$programm fehlt" >&2
        exit 1
    }
done
# shellcheck source=/dev/null
. "$quellen/tests/netz/spielen.sh"

arbeit=$(mktemp -d)
server_pids=()
client_pids=()
aufraeumen() {
    kill -9 "${server_pids[@]}" "${client_pids[@]}" ${probierer:+"$probierer"} 2>/dev/null
    rm -rf -- "$arbeit"
}
trap aufraeumen EXIT

for ((i = 1; i <= spiele; i++)); do
    "$quellen/tests/netz/ganzes_spiel.sh" "$i" "$wuerfe" >"$arbeit/skript.$i.txt"
done

hz=$(getconf CLK_TCK)
# VmHWM in kB and utime + stime in ms of server $1, into probe.$1, while it lives.
probe() {
    local pid=${server_pids[$1]} hwm cpu
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) &&
        cpu=$(awk -v hz="$hz" '{ sub(/^.*\) /, ""); printf "%.0f", ($12 + $13) * 1000 / hz }' "/proc/$pid/stat" \
            2>/dev/null) && [ -n "$hwm" ] && echo "$hwm $cpu" >"$arbeit/probe.$1"
}

beginn=$(date +%s%N)
for ((i = 1; i <= spiele; i++)); do
    spielordner "$arbeit/s$i"
    server_starten "" "$arbeit/s$i" --port $((erster_port + i)) --sitze fern,fern,fern,klassisch || exit 1
    server_pids[i]=$SERVER_PID
    for sitz in 1 2 3; do
        KAUFRADO_NETZ_ZEITEN=$arbeit/s$i/zeiten.$sitz client_starten "" "$arbeit/s$i/c$sitz" \
            "ws://127.0.0.1:$SERVER_PORT" "$SERVER_CODE" "$sitz" "$arbeit/skript.$i.txt" "$arbeit/s$i/c$sitz.aus"
        client_pids+=("$CLIENT_PID")
    done
done

# A server that ends by itself after its game takes its figures along: they are sampled meanwhile, and read
# once more at the end from those still running.
(
    while :; do
        for ((i = 1; i <= spiele; i++)); do
            probe "$i"
        done
        sleep 0.2
    done
) &
probierer=$!
if ! warte_auf_ende "$frist" "${client_pids[@]}"; then
    echo "nach $frist s laufen noch Clients" >&2
    exit 1
fi
dauer=$((($(date +%s%N) - beginn) / 1000000))
fehlschlaege=0
for pid in "${client_pids[@]}"; do
    wait "$pid" || fehlschlaege=$((fehlschlaege + 1))
done

kill "$probierer"
wait "$probierer" 2>/dev/null
fehlende=0
for ((i = 1; i <= spiele; i++)); do
    probe "$i"
    if [ -f "$arbeit/probe.$i" ]; then
        read -r hwm cpu <"$arbeit/probe.$i"
        echo "$hwm" >>"$arbeit/speicher"
        echo "$cpu" >>"$arbeit/cpu"
    else
        fehlende=$((fehlende + 1))
    fi
done
kill -TERM "${server_pids[@]}" 2>/dev/null
warte_auf_ende 20 "${server_pids[@]}" || kill -9 "${server_pids[@]}" 2>/dev/null

cat "$arbeit"/s*/zeiten.* 2>/dev/null >"$arbeit/zeiten"
zuege=$(wc -l <"$arbeit/zeiten")

# Median, p99 and maximum of the numbers in file $1, divided by $2.
verteilung() {
    sort -n -- "$1" | awk -v teiler="$2" '{ w[NR] = $1 }
        END { if (NR == 0) { print "–\t–\t–"; exit }
              p50 = w[int((NR - 1) * 0.50) + 1]; p99 = w[int((NR - 1) * 0.99) + 1]
              printf "%.1f\t%.1f\t%.1f\n", p50 / teiler, p99 / teiler, w[NR] / teiler }'
}

echo "Netzlast: $spiele Spiele zu 3 Clients und einem Rechner, $zuege eigene Befehle, $((dauer / 1000)) s"
[ "$fehlschlaege" = 0 ] || echo "  $fehlschlaege Clients endeten nicht mit Status 0"
[ "$fehlende" = 0 ] || echo "  von $fehlende Servern fehlen Speicher und CPU"
{
    printf 'Größe\tMedian\tp99\tHöchstwert\n'
    printf 'Zuglatenz (ms)\t%s\n' "$(verteilung "$arbeit/zeiten" 1000)"
    printf 'Server-Speicher je Spiel (MB, VmHWM)\t%s\n' "$(verteilung "$arbeit/speicher" 1024)"
    printf 'Server-CPU je Spiel (s)\t%s\n' "$(verteilung "$arbeit/cpu" 1000)"
} | column -t -s "$(printf '\t')"
