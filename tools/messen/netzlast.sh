#!/usr/bin/env bash
# Load on the network game: netzlast.sh [SPIELE=50]. Starts SPIELE servers at once (seats
# fern,fern,fern,klassisch, each in its own folder, on the loopback) with three scripted clients each, plays
# every game to its end and prints a small table: per-move latency from an intent to its first message at
# every client, and to its "fertig" at the sender (each client writes its times with KAUFRADO_NETZ_ZEITEN), and
# per game the server's peak resident memory and CPU time (user + system), as GNU time reports them.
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
# Money of each person at the start: enough for games that overlap (the table shows their rounds).
export SPIEL_TALER=${NETZLAST_TALER:-100000}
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
    local pid
    # GNU time passes no signal on: its server goes first.
    for pid in "${server_pids[@]}"; do pkill -9 -P "$pid" 2>/dev/null; done
    kill -9 "${server_pids[@]}" "${client_pids[@]}" 2>/dev/null
    if [ -n "${NETZLAST_BEHALTEN:-}" ]; then echo "Arbeitsordner: $arbeit" >&2; else rm -rf -- "$arbeit"; fi
}
trap aufraeumen EXIT

# Games that end (see endliches_spiel): a game left to chance may never end, and its clients would wait
# for each other.
for ((i = 1; i <= spiele; i++)); do
    "$quellen/tests/netz/ganzes_spiel.sh" "$i" "$wuerfe" 0 >"$arbeit/skript.$i.txt"
done
endliches_spiel >"$arbeit/vorspann.txt"

# Each server under GNU time, which writes its peak resident memory (kB) and CPU seconds when it ends, in
# its folder: a game of a few seconds is measured as well as a long one.
echter_server=$SERVER
SERVER=$arbeit/server
printf '#!/bin/sh\nexec /usr/bin/time -f "%%M %%U %%S" -o server.zeit %q "$@"\n' "$echter_server" >"$SERVER"
chmod +x "$SERVER"

beginn=$(date +%s%N)
for ((i = 1; i <= spiele; i++)); do
    SERVER=$echter_server spielordner "$arbeit/s$i"
    server_starten "" "$arbeit/s$i" --port $((erster_port + i)) --sitze fern,fern,fern,klassisch \
        --vorspann "$arbeit/vorspann.txt" || exit 1
    server_pids[i]=$SERVER_PID
    for sitz in 1 2 3; do
        KAUFRADO_NETZ_ZEITEN=$arbeit/s$i/zeiten.$sitz client_starten "" "$arbeit/s$i/c$sitz" \
            "ws://127.0.0.1:$SERVER_PORT" "$SERVER_CODE" "$sitz" "$arbeit/skript.$i.txt" "$arbeit/s$i/c$sitz.aus"
        client_pids+=("$CLIENT_PID")
    done
done

if ! warte_auf_ende "$frist" "${client_pids[@]}"; then
    echo "nach $frist s laufen noch Clients" >&2
    exit 1
fi
dauer=$((($(date +%s%N) - beginn) / 1000000))
fehlschlaege=0
for pid in "${client_pids[@]}"; do
    wait "$pid" || fehlschlaege=$((fehlschlaege + 1))
done

# The servers end by themselves once their game is over and every client has said goodbye; one that missed
# a goodbye waits for that player's return, and is ended here (its figures are written all the same).
beendete=0
if ! warte_auf_ende 10 "${server_pids[@]}"; then
    for pid in "${server_pids[@]}"; do
        kill -0 "$pid" 2>/dev/null && pkill -TERM -P "$pid" && beendete=$((beendete + 1))
    done
    warte_auf_ende 20 "${server_pids[@]}" || echo "Server enden nicht auf SIGTERM" >&2
fi
fehlende=0
for ((i = 1; i <= spiele; i++)); do
    if read -r kb nutzer system <"$arbeit/s$i/server.zeit" 2>/dev/null; then
        echo "$kb" >>"$arbeit/speicher"
        awk -v n="$nutzer" -v s="$system" 'BEGIN { printf "%.0f\n", (n + s) * 1000 }' >>"$arbeit/cpu"
    else
        fehlende=$((fehlende + 1))
    fi
done

# Per game: from each intent's sending to its first message at every client (the same monotonic clock in
# every process), and from sending to its "fertig" at the sender.
for ((i = 1; i <= spiele; i++)); do
    cat "$arbeit/s$i"/zeiten.* 2>/dev/null |
        awk '$1 == "absicht" { los[$2 " " $3] = $4 }
             $1 == "ereignis" { an[++n] = $2 " " $3; um[n] = $4 }
             END { for (k = 1; k <= n; k++) if (an[k] in los) print um[k] - los[an[k]] }' >>"$arbeit/ereignisse"
    cat "$arbeit/s$i"/zeiten.* 2>/dev/null | awk '$1 == "fertig" { print $4 }' >>"$arbeit/zeiten"
done
touch "$arbeit/ereignisse" "$arbeit/zeiten"
# The round of each game's end, as its clients' chronicles show it.
for ((i = 1; i <= spiele; i++)); do
    cat "$arbeit/s$i"/c*.aus 2>/dev/null | awk '$1 == "CHRONIK" && $4 == "Spielende" { sub(/^R=/, "", $2); print $2; exit }'
done >"$arbeit/runden"
unbeendet=$((spiele - $(wc -l <"$arbeit/runden")))
zuege=$(wc -l <"$arbeit/zeiten")
ereignisse=$(wc -l <"$arbeit/ereignisse")

# Median, p99 and maximum of the numbers in file $1, divided by $2.
verteilung() {
    sort -n -- "$1" | awk -v teiler="$2" '{ w[NR] = $1 }
        END { if (NR == 0) { print "–\t–\t–"; exit }
              p50 = w[int((NR - 1) * 0.50) + 1]; p99 = w[int((NR - 1) * 0.99) + 1]
              printf "%.1f\t%.1f\t%.1f\n", p50 / teiler, p99 / teiler, w[NR] / teiler }'
}

echo "Netzlast: $spiele Spiele zu 3 Clients und einem Rechner, $zuege eigene Befehle, $ereignisse Ankünfte, $((dauer / 1000)) s"
[ "$fehlschlaege" = 0 ] || echo "  $fehlschlaege Clients endeten nicht mit Status 0"
[ "$fehlende" = 0 ] || echo "  von $fehlende Servern fehlen Speicher und CPU"
[ "$beendete" = 0 ] || echo "  $beendete Server auf SIGTERM beendet (ein Abschied kam nicht an)"
[ "$unbeendet" = 0 ] || echo "  $unbeendet Spiele ohne Ende"
{
    printf 'Größe\tMedian\tp99\tHöchstwert\n'
    printf 'Absicht bis Ereignis bei jedem Client (ms)\t%s\n' "$(verteilung "$arbeit/ereignisse" 1000)"
    printf 'Absicht bis fertig beim Absender (ms)\t%s\n' "$(verteilung "$arbeit/zeiten" 1000)"
    printf 'Server-Speicher je Spiel (MB, höchster RSS)\t%s\n' "$(verteilung "$arbeit/speicher" 1024)"
    printf 'Server-CPU je Spiel (s)\t%s\n' "$(verteilung "$arbeit/cpu" 1000)"
    printf 'Runden je Spiel\t%s\n' "$(verteilung "$arbeit/runden" 1)"
} | column -t -s "$(printf '\t')"
