#!/usr/bin/env bash
# The network harness against stand-in servers: on either kind of link a connection works, is cut in both
# directions, works again; the delayed link really delays; nothing is left behind. Exit 77 (skipped) without
# root or a tool.
set -uo pipefail
hier=$(dirname -- "$(readlink -f -- "$0")")

if [ "$(id -u)" != 0 ]; then
    echo "übersprungen: braucht root"
    exit 77
fi
for werkzeug in ip nft python3 flock vde_switch wirefilter; do
    if ! command -v "$werkzeug" >/dev/null; then
        echo "übersprungen: $werkzeug fehlt"
        exit 77
    fi
done
if [ ! -c /dev/net/tun ]; then
    echo "übersprungen: /dev/net/tun fehlt"
    exit 77
fi

# shellcheck source=netzwerk.sh
. "$hier/netzwerk.sh"

fehler=0
falsch() {
    echo "FALSCH: $*"
    fehler=1
}

# Connect times in ms from namespace $1 to $2:$3, one line each, "zu" when no connection within $4 s; $5
# attempts (default 1), as user $6 (default root).
verbinden() {
    local als=()
    [ -n "${6:-}" ] && als=(setpriv --reuid "$6" --regid "$6" --clear-groups)
    ip netns exec "$1" "${als[@]}" /usr/bin/python3 - "$2" "$3" "$4" "${5:-1}" <<'EOF'
import socket, sys, time
adresse, port, frist, anzahl = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4])
for _ in range(anzahl):
    beginn = time.monotonic()
    try:
        socket.create_connection((adresse, port), timeout=frist).close()
        print(round((time.monotonic() - beginn) * 1000))
    except OSError:
        print("zu")
EOF
}

median() { sort -n | awk '{ w[NR] = $1 } END { print w[int((NR + 1) / 2)] }'; }

# A stand-in server in each namespace, so that both directions can be tried.
standin() {
    ip netns exec "$1" python3 -m http.server -b "$2" "$3" >/dev/null 2>&1 &
    disown
    for _ in $(seq 50); do
        [ "$(verbinden "$1" "$2" "$3" 1)" != zu ] && return 0
        sleep 0.1
    done
    falsch "Platzhalter $2:$3 startet nicht"
}

# Cut and rejoin on net $1 ($2 names the kind of link in messages).
pruefe_schnitt() {
    local name=$1 art=$2 s k
    s=$(netz_adresse "$name" s)
    k=$(netz_adresse "$name" k)
    standin "$name-s" "$s" 8000
    standin "$name-k" "$k" 8001
    [ "$(verbinden "$name-k" "$s" 8000 3)" != zu ] || falsch "$art: Client erreicht den Server nicht"
    netz_abschneiden "$name" || falsch "$art: netz_abschneiden scheitert"
    [ "$(verbinden "$name-k" "$s" 8000 1.5)" = zu ] || falsch "$art: abgeschnitten, Client erreicht den Server"
    [ "$(verbinden "$name-s" "$k" 8001 1.5)" = zu ] || falsch "$art: abgeschnitten, Server erreicht den Client"
    netz_verbinden "$name"
    [ "$(verbinden "$name-k" "$s" 8000 3)" != zu ] || falsch "$art: wieder verbunden, Client erreicht den Server nicht"
    [ "$(verbinden "$name-s" "$k" 8001 3)" != zu ] || falsch "$art: wieder verbunden, Server erreicht den Client nicht"
    # Only one user's packets: that user is cut off, root beside it is not.
    netz_abschneiden "$name" 65534 || falsch "$art: netz_abschneiden für einen Nutzer scheitert"
    [ "$(verbinden "$name-k" "$s" 8000 1.5 1 65534)" = zu ] || falsch "$art: Nutzer abgeschnitten, erreicht den Server"
    [[ $(verbinden "$name-k" "$s" 8000 3) =~ ^[0-9]+$ ]] || falsch "$art: Nutzer abgeschnitten, root erreicht den Server nicht"
    netz_verbinden "$name"
    [[ $(verbinden "$name-k" "$s" 8000 3 1 65534) =~ ^[0-9]+$ ]] || falsch "$art: Nutzer wieder verbunden, erreicht den Server nicht"
}

# Nothing of net $1 may be left: no namespace, no state folder, none of the processes listed in $2.
pruefe_abgebaut() {
    local name=$1 pid
    netz_abbauen "$name"
    ip netns list | grep -qE "^$name-[sk]( |$)" && falsch "$name: Namensraum übrig"
    [ -e "$NETZ_STAND/$name" ] && falsch "$name: Zustandsordner übrig"
    for pid in $2; do
        kill -0 "$pid" 2>/dev/null && falsch "$name: Prozess $pid läuft noch"
    done
}

glatt=wz$$
verzoegert=wv$$

netz_aufbauen "$glatt" || falsch "netz_aufbauen scheitert"
pruefe_schnitt "$glatt" veth
# A connect is one round trip, so twice the one-way delay.
glatt_ms=$(verbinden "$glatt-k" "$(netz_adresse "$glatt" s)" 8000 3 10 | median)
echo "veth: Verbindungsaufbau im Median $glatt_ms ms"
if [ "$glatt_ms" = zu ] || [ "$glatt_ms" -ge 20 ]; then
    falsch "veth: Verbindungsaufbau $glatt_ms ms"
fi
platzhalter=$(ip netns pids "$glatt-s")
pruefe_abgebaut "$glatt" "$platzhalter"

netz_aufbauen_verzoegert "$verzoegert" 100 20 || falsch "netz_aufbauen_verzoegert scheitert"
pruefe_schnitt "$verzoegert" vde
zeiten=$(verbinden "$verzoegert-k" "$(netz_adresse "$verzoegert" s)" 8000 3 10)
echo "vde 100 ± 20 ms: Verbindungsaufbau $(tr '\n' ' ' <<<"$zeiten")ms"
grep -q zu <<<"$zeiten" && falsch "vde: eine Verbindung kam nicht zustande"
kurz=$(sort -n <<<"$zeiten" | head -n 1)
mitte=$(median <<<"$zeiten")
# Each way 80..120 ms; the switches and the stand-in add little.
[ "$kurz" -ge 155 ] || falsch "vde: kürzester Verbindungsaufbau $kurz ms, unter 2 × 80 ms"
if [ "$mitte" -lt 170 ] || [ "$mitte" -gt 260 ]; then
    falsch "vde: Median $mitte ms, nicht um 2 × 100 ms"
fi
helfer="$(cat "$NETZ_STAND/$verzoegert"/*.pid) $(ip netns pids "$verzoegert-s")"
pruefe_abgebaut "$verzoegert" "$helfer"

[ "$fehler" = 0 ] && echo "Netzwerkzeug: alles wie erwartet"
exit "$fehler"
