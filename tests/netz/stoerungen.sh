#!/usr/bin/env bash
# Network games under faults: stoerungen.sh SERVER RUNNER ARBEIT [SZENARIO...]
#   a  a client killed (kill -9) while the server waits for its answer to a dialog, started again in its
#      folder (its token), answers the same dialog
#   b  a client cut off past the server's --warten 3: the computer takes its seat, it comes back
#   c  the server killed (kill -9) in a game and resumed with --fortsetzen, every client back in
#   d  a whole game over a link with 200 ± 50 ms delay each way
# Three scripted clients (seats 1..3, "fern") and a classic computer (seat 4) play a whole game. Each
# scenario ends with the server's dump (--abbild) and every client's last state and chronicle equal, and the
# money of the chronicle adding up to the change of the state since the first one client 1 showed.
# Work folders stay in ARBEIT/SZENARIO for a look afterwards. Exit 77 without root or a tool.
# shellcheck disable=SC2317 # the scenarios are called by name
set -uo pipefail
hier=$(dirname -- "$(readlink -f -- "$0")")
if [ $# -lt 3 ]; then
    echo "Aufruf: stoerungen.sh SERVER RUNNER ARBEIT [a b c d]" >&2
    exit 2
fi
SERVER=$(readlink -f -- "$1")
RUNNER=$(readlink -f -- "$2")
ARBEIT=$(mkdir -p -- "$3" && readlink -f -- "$3")
shift 3
szenarien=("$@")
[ $# -eq 0 ] && szenarien=(a b c d)

if [ "$(id -u)" != 0 ]; then
    echo "übersprungen: braucht root"
    exit 77
fi
for werkzeug in ip nft flock vde_switch wirefilter "$SERVER" "$RUNNER"; do
    if ! command -v "$werkzeug" >/dev/null; then
        echo "übersprungen: $werkzeug fehlt"
        exit 77
    fi
done

# shellcheck source=netzwerk.sh
. "$hier/netzwerk.sh"
# shellcheck source=spielen.sh
. "$hier/spielen.sh"

# Throws per client: far more than a game lasts; the rest is refused at once.
WUERFE=${STOERUNG_WUERFE:-1500}
# Seconds a whole game may take on a fast link, and on the slow one.
FRIST=${STOERUNG_FRIST:-300}
FRIST_LANGSAM=${STOERUNG_FRIST_LANGSAM:-600}
SITZE=fern,fern,fern,klassisch
PORT=9100

fehler=0
falsch() {
    echo "FALSCH ($szenario): $*"
    fehler=1
}
hinweis() { echo "  ($szenario) $*"; }

# A scenario's folder with the server's game folder, a folder per client and their whole-game scripts.
vorbereiten() {
    d=$ARBEIT/$szenario
    rm -rf -- "$d"
    mkdir -p -- "$d/server" "$d/c1" "$d/c2" "$d/c3"
    spielordner "$d/server"
    local sitz kennung
    kennung=$(printf '%d' "'$szenario")
    for sitz in 1 2 3; do
        "$hier/ganzes_spiel.sh" "$((kennung * 10 + sitz))" "$WUERFE" 0 >"$d/c$sitz/skript.txt"  # never buying
    done
}

# The server in namespace $1-s on the fixed port, with the dump; further arguments go to it.
server_an() {
    local netz=$1
    shift
    server_starten "$netz-s" "$d/server" --port "$PORT" --sitze "$SITZE" --abbild "$d/server/abbild.txt" "$@" ||
        return 1
    URL="ws://$(netz_adresse "$netz" s):$SERVER_PORT"
}

# client SITZ NAMENSRAUM SKRIPT AUSGABE: sets PID[SITZ].
declare -A PID
client() {
    client_starten "$2" "$d/c$1" "$URL" "$SERVER_CODE" "$1" "$3" "$4"
    PID[$1]=$CLIENT_PID
}

# All three at once (each names its seat). Seat 1 moves first and its script shows the state before its first
# throw, so that state is the game's start. Arguments: the namespaces of clients 1..3, then client 1's
# script and transcript; with NUTZER_2 set, client 2 runs as that user id.
beginnen() {
    client 1 "$1" "$4" "$5"
    CLIENT_NUTZER=${NUTZER_2:-} client 2 "$2" "$d/c2/skript.txt" "$d/c2/ausgabe.txt"
    client 3 "$3" "$d/c3/skript.txt" "$d/c3/ausgabe.txt"
    if warte_auf_zeile "$5" '^FELD 38 ' 60 >/dev/null; then
        erster_stand "$5" >"$d/anfang.txt"
    else
        falsch "Client 1 zeigt keinen ersten Stand"
    fi
}

# Every client to its end with status 0, the server ended (by itself, else by SIGTERM) and its dump
# compared. Argument: the seconds the game may take; then client 1's transcript.
beenden() {
    local frist=$1 ausgabe1=$2 sitz status ausgabe
    if ! warte_auf_ende "$frist" "${PID[@]}"; then
        falsch "nach $frist s laufen noch Clients"
        kill -9 "${PID[@]}" 2>/dev/null
    fi
    for sitz in 1 2 3; do
        wait "${PID[$sitz]}"
        status=$?
        ausgabe=$d/c$sitz/ausgabe.txt
        [ "$sitz" = 1 ] && ausgabe=$ausgabe1
        [ "$status" = 0 ] || falsch "Client $sitz endet mit Status $status: $(tail -n 1 "$ausgabe")" \
            "$(tail -n 1 "$ausgabe.fehler" 2>/dev/null)"
    done
    # The game is over and every client has said goodbye: the server ends by itself.
    if ! warte_auf_ende 15 "$SERVER_PID"; then
        falsch "der Server endet nicht von selbst, obwohl alle gegangen sind"
        kill -TERM "$SERVER_PID" 2>/dev/null
        if ! warte_auf_ende 20 "$SERVER_PID"; then
            falsch "Server endet nicht auf SIGTERM"
            kill -9 "$SERVER_PID" 2>/dev/null
        fi
    fi
    wait "$SERVER_PID" 2>/dev/null
    local abbild=$d/server/abbild.txt
    if [ ! -s "$abbild" ]; then
        falsch "Server schrieb kein Abbild"
        return
    fi
    [ -s "$d/anfang.txt" ] || return
    for sitz in 1 2 3; do
        ausgabe=$d/c$sitz/ausgabe.txt
        [ "$sitz" = 1 ] && ausgabe=$ausgabe1
        vergleiche_mit_server "$abbild" "$ausgabe" "$sitz" || falsch "Client $sitz sieht ein anderes Spiel"
        buchhaltung "$d/anfang.txt" "$ausgabe" || falsch "Buchhaltung von Client $sitz geht nicht auf"
    done
    buchhaltung "$d/anfang.txt" "$abbild" || falsch "Buchhaltung des Servers geht nicht auf"
    grep -q '^CHRONIK R=[0-9]* S=0 Spielende ' "$abbild" || falsch "das Spiel endete nicht"
    # A seat out of the game that leaves is not taken over: there is nothing left for it to play.
    awk '$1 == "CHRONIK" && $4 == "Ausscheiden" { aus[$3] = 1 }
         $1 == "CHRONIK" && $4 == "Verbindung" && aus[$3] && /nicht mehr verbunden/ { print; f = 1 }
         $1 == "CHRONIK" && $4 == "Spielende" { exit }
         END { exit f }' "$abbild" || falsch "der Computer übernahm einen ausgeschiedenen Sitz"
    hinweis "$(grep -c '^CHRONIK ' "$abbild") Einträge in der Chronik des Servers"
}

name_von() { awk -v s="$1" '$1 == "SPIELER" && $2 == s { sub(/.* Name=/, ""); print }' "$d/anfang.txt"; }

szenario_a() {
    local netz=sa$$ dialog
    # Client 1 alone behind a slow line: its throw takes a second to reach the server, the question the
    # server asks in reply another second to come back. Killed in between, the client leaves the server
    # waiting on that question, unanswered.
    netz_aufbauen_verzoegert "$netz" 1000 0 || return
    # Seat 1 throws 1 + 2 and lands on a shop for sale.
    endliches_spiel >"$d/server/vorspann.txt"
    echo "wuerfel 1 2" >>"$d/server/vorspann.txt"
    server_an "$netz" --warten 60 --vorspann "$d/server/vorspann.txt" || return
    printf 'zeige\nknopf\n' >"$d/c1/skript.1.txt"
    beginnen "$netz-k" "$netz-s" "$netz-s" "$d/c1/skript.1.txt" "$d/c1/ausgabe.1.txt"
    # The throw goes out right after the first state.
    sleep 1.5
    if kill -9 "${PID[1]}" 2>/dev/null; then
        hinweis "Client 1 mit kill -9 beendet, während der Server auf seine Antwort wartete"
    else
        falsch "Client 1 hatte schon aufgehört: $(tail -n 1 "$d/c1/ausgabe.1.txt")"
    fi
    wait "${PID[1]}" 2>/dev/null
    if grep -q '^DIALOG ' "$d/c1/ausgabe.1.txt"; then
        hinweis "Client 1 sah den KaufDialog noch vor dem Ende"
    fi
    [ -s "$d/c1/Kaufrado.ini" ] || falsch "Client 1 hinterließ keinen Schlüssel (Kaufrado.ini)"
    # Started again in the same folder, beside the server this time, so that the rest of the game is quick.
    { echo "dialog KaufDialog Kaufen"; cat -- "$d/c1/skript.txt"; } >"$d/c1/skript.2.txt"
    client 1 "$netz-s" "$d/c1/skript.2.txt" "$d/c1/ausgabe.2.txt"
    beenden "$FRIST" "$d/c1/ausgabe.2.txt"
    # The question still open comes with the state on its return, before the client shows that state and
    # long before it throws itself.
    dialog=$(grep -m 1 -E '^(DIALOG|ZUSTAND) ' "$d/c1/ausgabe.2.txt")
    [[ $dialog == "DIALOG KaufDialog 121=«Gaier-Apotheke» "* ]] ||
        falsch "der neu gestartete Client 1 bekam als Erstes nicht den wartenden KaufDialog: $dialog"
    # Seat 1's first throw, then (connection entries aside) its purchase of the field it landed on.
    awk '$1 == "CHRONIK" && $4 != "Verbindung" { z[++n] = $0 } n == 2 { exit }
         END { split(z[1], w, " "); split(z[2], k, " ")
               exit !(w[3] == "S=1" && w[4] == "Wurf" && k[3] == "S=1" && k[4] == "Kauf" && k[5] == w[5]) }' \
        "$d/server/abbild.txt" || falsch "der Server verbuchte den Kauf aus dem wartenden Dialog nicht"
}

szenario_b() {
    local netz=sb$$ name weg zurueck weg_bis_zurueck
    # All three clients behind a link of 100 ms each way, so that the game goes on slowly enough for client 2
    # to find it still under way when it is back; client 2 runs as user "nobody", whose packets alone are
    # dropped.
    netz_aufbauen_verzoegert "$netz" 100 0 || return
    endliches_spiel >"$d/server/vorspann.txt"
    server_an "$netz" --warten 3 --vorspann "$d/server/vorspann.txt" || return
    NUTZER_2=65534 beginnen "$netz-k" "$netz-k" "$netz-k" "$d/c1/skript.txt" "$d/c1/ausgabe.txt"
    # Client 2 in the game: connected and past its first state.
    warte_auf_zeile "$d/c2/ausgabe.txt" '^FELD 38 ' 20 >/dev/null || falsch "Client 2 zeigt keinen ersten Stand"
    netz_abschneiden "$netz" 65534 || falsch "netz_abschneiden scheitert"
    # Gone after 6 s without a sign (three pings of 2 s), taken over 3 s later: the cut outlasts both.
    sleep 14
    netz_verbinden "$netz"
    beenden "$FRIST" "$d/c1/ausgabe.txt"
    name=$(name_von 2)
    weg=$(grep -n -m 1 -F "ist nicht mehr verbunden – der Computer spielt für" "$d/server/abbild.txt" |
        grep -F -- "$name" | cut -d: -f1)
    if [ -z "$weg" ]; then
        falsch "keine Übernahme durch den Computer für $name in der Chronik des Servers"
        return
    fi
    zurueck=$(tail -n +"$((weg + 1))" -- "$d/server/abbild.txt" |
        grep -n -m 1 -E "^CHRONIK .* Verbindung .*$name" | cut -d: -f1)
    if [ -z "$zurueck" ]; then
        falsch "$name kommt laut Server nicht zurück"
        return
    fi
    # While the computer played the seat, it may have lost it; else the person plays on.
    weg_bis_zurueck=$(tail -n +"$weg" -- "$d/server/abbild.txt" | head -n "$zurueck")
    if grep -q '^CHRONIK R=[0-9]* S=2 Ausscheiden ' <<<"$weg_bis_zurueck"; then
        hinweis "$name schied aus, während der Computer für sie spielte"
    elif grep -q '^CHRONIK .* Spielende ' <<<"$weg_bis_zurueck"; then
        falsch "das Spiel war schon zu Ende, als $name zurückkam"
    elif ! tail -n +"$((weg + zurueck))" -- "$d/server/abbild.txt" | grep -q "^CHRONIK R=[0-9]* S=2 Wurf "; then
        falsch "$name würfelt nach der Rückkehr nicht mehr"
    fi
}

szenario_c() {
    local netz=sc$$ code port sitz laeuft=0
    netz_aufbauen "$netz" || return
    endliches_spiel >"$d/server/vorspann.txt"
    server_an "$netz" --warten 30 --vorspann "$d/server/vorspann.txt" || return
    code=$SERVER_CODE port=$SERVER_PORT
    beginnen "$netz-k" "$netz-k" "$netz-k" "$d/c1/skript.txt" "$d/c1/ausgabe.txt"
    # In the game: a few lines past client 1's first state.
    local ende=$((SECONDS + 60))
    while [ "$(wc -l <"$d/c1/ausgabe.txt")" -lt 50 ] && [ "$SECONDS" -le "$ende" ]; do
        sleep 0.1
    done
    kill -9 "$SERVER_PID"
    wait "$SERVER_PID" 2>/dev/null
    for sitz in 1 2 3; do
        kill -0 "${PID[$sitz]}" 2>/dev/null && laeuft=1
    done
    [ "$laeuft" = 1 ] || falsch "das Spiel war vor dem Abbruch des Servers schon zu Ende"
    sleep 1
    server_an "$netz" --warten 30 --fortsetzen --code "$code" || return
    [ "$SERVER_PORT" = "$port" ] || falsch "fortgesetzter Server auf Port $SERVER_PORT statt $port"
    beenden "$FRIST" "$d/c1/ausgabe.txt"
}

szenario_d() {
    local netz=sd$$
    netz_aufbauen_verzoegert "$netz" 200 50 || return
    endliches_spiel >"$d/server/vorspann.txt"
    server_an "$netz" --warten 60 --vorspann "$d/server/vorspann.txt" || return
    beginnen "$netz-k" "$netz-k" "$netz-k" "$d/c1/skript.txt" "$d/c1/ausgabe.txt"
    beenden "$FRIST_LANGSAM" "$d/c1/ausgabe.txt"
}

for szenario in "${szenarien[@]}"; do
    case $szenario in
        a | b | c | d) ;;
        *)
            echo "unbekanntes Szenario $szenario" >&2
            exit 2
            ;;
    esac
    vor=$fehler
    fehler=0
    PID=()
    vorbereiten
    beginn=$SECONDS
    "szenario_$szenario"
    netz_abbauen "s$szenario$$"
    if [ "$fehler" = 0 ]; then
        echo "Szenario $szenario: gut ($((SECONDS - beginn)) s)"
    else
        echo "Szenario $szenario: FEHLGESCHLAGEN, siehe $d"
    fi
    fehler=$((vor | fehler))
done
exit "$fehler"
