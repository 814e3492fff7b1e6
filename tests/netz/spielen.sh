# shellcheck shell=bash
# Shared by the fault scenarios and the load driver, to be sourced: game folders, a server and its clients
# started (optionally inside a network namespace), waiting for lines, and reading the dumps they print.
# Expects SERVER and RUNNER (the programs) to be set.
# shellcheck disable=SC2034 # the results are set for the caller

# A fresh game folder $1 with the question catalogue and first-start settings of the build the server
# lies in, when that build has them.
spielordner() {
    local bau
    bau=$(dirname -- "$(readlink -f -- "$SERVER")")
    mkdir -p -- "$1"
    [ -f "$bau/spiel/Kaufrado.fra" ] && cp -- "$bau/spiel/Kaufrado.fra" "$1/"
    [ -f "$bau/vorgaben/Kaufrado.cfg" ] && cp -- "$bau/vorgaben/Kaufrado.cfg" "$1/"
    return 0
}

# Waits up to $3 seconds for a line of file $1 matching the extended regex $2, and prints it.
warte_auf_zeile() {
    local ende=$((SECONDS + $3))
    while [ "$SECONDS" -le "$ende" ]; do
        if grep -m 1 -E -- "$2" "$1" 2>/dev/null; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits up to $1 seconds for every process id after it to end.
warte_auf_ende() {
    local ende=$((SECONDS + $1)) pid
    shift
    for pid in "$@"; do
        while kill -0 "$pid" 2>/dev/null; do
            [ "$SECONDS" -gt "$ende" ] && return 1
            sleep 0.2
        done
    done
}

# server_starten NAMENSRAUM ORDNER ARGUMENTE...: the server in ORDNER (its working directory and its
# --ordner), inside NAMENSRAUM unless that is empty, its output appended to ORDNER/server.aus. Sets
# SERVER_PID, SERVER_PORT and SERVER_CODE from its BEREIT line.
server_starten() {
    local ns=$1 ordner=$2 vorne=() zeilen bereit url
    shift 2
    [ -n "$ns" ] && vorne=(ip netns exec "$ns")
    zeilen=$(cat -- "$ordner/server.aus" 2>/dev/null | wc -l)
    (cd -- "$ordner" && exec "${vorne[@]}" "$SERVER" --ordner "$ordner" "$@") >>"$ordner/server.aus" \
        2>>"$ordner/server.fehler" &
    SERVER_PID=$!
    # The BEREIT line of this start, not of an earlier one in the same folder.
    local ende=$((SECONDS + 20))
    while :; do
        bereit=$(tail -n +"$((zeilen + 1))" -- "$ordner/server.aus" 2>/dev/null | grep -m 1 '^BEREIT ' || true)
        [ -n "$bereit" ] && break
        if ! kill -0 "$SERVER_PID" 2>/dev/null || [ "$SECONDS" -gt "$ende" ]; then
            echo "Server in $ordner meldet sich nicht bereit:" >&2
            tail -n 5 -- "$ordner/server.fehler" >&2
            return 1
        fi
        sleep 0.1
    done
    read -r _ url SERVER_CODE <<<"$bereit"
    SERVER_PORT=${url##*:}
    SERVER_PORT=${SERVER_PORT%%/*}
}

# client_starten NAMENSRAUM ORDNER URL CODE SITZ SKRIPT AUSGABE: one scripted client in ORDNER (where it
# keeps its token), in the background, a child of this shell; sets CLIENT_PID. KAUFRADO_NETZ_ZEITEN passes
# through; with CLIENT_NUTZER set, the client runs as that user id (for a cut of this client alone).
client_starten() {
    local ns=$1 ordner=$2 url=$3 code=$4 sitz=$5 skript=$6 ausgabe=$7 vorne=()
    [ -n "$ns" ] && vorne=(ip netns exec "$ns")
    mkdir -p -- "$ordner"
    if [ -n "${CLIENT_NUTZER:-}" ]; then
        vorne+=(setpriv --reuid "$CLIENT_NUTZER" --regid "$CLIENT_NUTZER" --clear-groups)
        chown -- "$CLIENT_NUTZER:$CLIENT_NUTZER" "$ordner"
    fi
    (cd -- "$ordner" && exec "${vorne[@]}" "$RUNNER" --netz "$url" --code "$code" --sitz "$sitz" "$skript") \
        >"$ausgabe" 2>"$ausgabe.fehler" &
    CLIENT_PID=$!
}

# The last state a transcript or dump $1 shows: its last ZUSTAND line and the SPIELER and FELD lines after.
letzter_stand() {
    awk '/^ZUSTAND / { n = 0; delete z } /^(ZUSTAND|SPIELER|FELD) / { z[++n] = $0 }
         END { for (i = 1; i <= n; i++) print z[i] }' "$1"
}

# The first state shown, as above.
erster_stand() {
    awk '/^ZUSTAND / { if (gesehen) exit; gesehen = 1 } gesehen && /^(ZUSTAND|SPIELER|FELD) / { print }' "$1"
}

# The bookkeeping: at every state that $2 shows after its first, the money of its CHRONIK lines so far adds
# up, per seat for Taler and Limit and for the jackpot, to the change from the state in file $1. A new game
# starts the sums again from the first state shown after it; after a loaded game they cannot be checked up
# to the next new game. Prints each mismatch.
buchhaltung() {
    awk '
        function stand(zeile) {
            if (zeile ~ /^ZUSTAND /) { match(zeile, / Jackpot=-?[0-9]+/); w["J"] = substr(zeile, RSTART + 9, RLENGTH - 9) }
            if (zeile ~ /^SPIELER /) {
                split(zeile, t, " ")
                match(zeile, / Taler=-?[0-9]+/); w[t[2]] = substr(zeile, RSTART + 7, RLENGTH - 7)
                match(zeile, / Limit=-?[0-9]+/); w["L" t[2]] = substr(zeile, RSTART + 7, RLENGTH - 7)
            }
        }
        # Compares the state read last with the sums, once per state shown.
        function pruefen(   i, k) {
            if (!offen || geladen) return
            offen = 0
            # The state shown after a new game began is where its sums start.
            if (neu) { for (k in w) anfang[k] = w[k]; neu = 0; return }
            for (i = 1; i <= 9; i++) {
                k = wer[i]
                if (!(k in anfang) || !(k in w)) { print "Stand " n ": kein Wert für " k; falsch = 1; continue }
                if (w[k] - anfang[k] != summe[k] + 0) {
                    printf "Stand %d (nach %d Einträgen): %s %d -> %d, Chronik %+d\n", n, eintraege, k, anfang[k], w[k], summe[k]
                    falsch = 1
                }
            }
        }
        BEGIN { split("1 2 3 4 L1 L2 L3 L4 J", wer, " ") }
        FNR == NR { if ($0 ~ /^(ZUSTAND|SPIELER) /) { stand($0); for (k in w) anfang[k] = w[k] } next }
        # A state is checked once the chronicle lines printed right after it are counted.
        /^CHRONIK / {
            eintraege++
            if ($4 == "NeuesSpiel" || $4 == "Laden") { delete summe; geladen = $4 == "Laden"; neu = $4 == "NeuesSpiel" }
            kopf = $0; sub(/«.*/, "", kopf)
            m = split(kopf, t, " ")
            for (i = 2; i <= m; i++)
                if (t[i] ~ /^(L?[1-4]|J):[-+][0-9]+$/) { split(t[i], g, ":"); summe[g[1]] += g[2] }
            next
        }
        /^ZUSTAND / { pruefen(); n++; delete w }
        /^(ZUSTAND|SPIELER) / { stand($0); offen = n > 1 }
        !/^(ZUSTAND|SPIELER|FELD) / { pruefen() }
        END { pruefen(); exit falsch }' "$1" "$2"
}

# vergleiche_mit_server ABBILD AUSGABE SITZ: the client's last state and its chronicle equal the server's.
# A client whose seat went out before the end stops early (its throws are refused at once); then its
# chronicle, up to and with that seat's going out, must be the beginning of the server's.
vergleiche_mit_server() {
    local abbild=$1 ausgabe=$2 sitz=$3 n laden='^CHRONIK R=1 S=0 Laden '
    if [ -z "$(letzter_stand "$ausgabe")" ]; then
        echo "$ausgabe: kein Stand"
        return 1
    fi
    n=$(grep -c '^CHRONIK ' "$ausgabe")
    # Out before the end: its own elimination in its chronicle, or only in its state (the state comes before
    # the entries, and the client may have left in between).
    if { grep '^CHRONIK ' "$ausgabe" | grep -q "^CHRONIK R=[0-9]* S=$sitz Ausscheiden " ||
        letzter_stand "$ausgabe" | grep -q "^SPIELER $sitz .* Verloren=1 "; } &&
        [ "$n" -lt "$(grep -c '^CHRONIK ' "$abbild")" ]; then
        # A server resumed after this seat left begins its chronicle with the load of the autosave.
        n=$(grep '^CHRONIK ' "$ausgabe" | grep -c -v "$laden")
        if ! cmp -s <(grep '^CHRONIK ' "$ausgabe" | grep -v "$laden") \
            <(grep '^CHRONIK ' "$abbild" | grep -v "$laden" | head -n "$n"); then
            echo "$ausgabe: Chronik des ausgeschiedenen Sitzes $sitz ist nicht der Anfang der des Servers"
            diff <(grep '^CHRONIK ' "$ausgabe" | grep -v "$laden") \
                <(grep '^CHRONIK ' "$abbild" | grep -v "$laden" | head -n "$n") | head -n 10
            return 1
        fi
        echo "$ausgabe: Sitz $sitz schied vor dem Ende aus, Chronik bis dahin gleich ($n Einträge)"
        return 0
    fi
    if ! diff <(letzter_stand "$abbild") <(letzter_stand "$ausgabe") >/dev/null ||
        ! diff <(grep '^CHRONIK ' "$abbild") <(grep '^CHRONIK ' "$ausgabe") >/dev/null; then
        echo "$ausgabe: Stand oder Chronik anders als beim Server (< Server, > Client):"
        diff <(letzter_stand "$abbild"; grep '^CHRONIK ' "$abbild") \
            <(letzter_stand "$ausgabe"; grep '^CHRONIK ' "$ausgabe") | head -n 20
        return 1
    fi
}

# A server's --vorspann for a game that surely ends, long before the clients' scripts do, when the persons
# (seats 1..3) never buy (ganzes_spiel.sh SEED N 0): they start with 20000 Taler, and the computer (seat 4)
# owns "Hardware-Ecke" to "Reha-Klinkum" (fields 31..34, the first three a whole chain) at the top level,
# out of reach of a first throw. Rent that a person can hardly pay, and none to earn: 100 such games ended
# after 28 rounds in the median and 56 at most (`NETZLAST_TALER=20000 tools/messen/netzlast.sh 50`, twice).
# The computer starts with a million, so that it cannot lose those fields to a bill. Left to chance (always
# buying, always Yes), some games never end, and clients that run out of throws one after the other cannot
# be compared.
endliches_spiel() {
    local p f
    for p in 1 2 3; do echo "setze Taler $p ${SPIEL_TALER:-20000}"; done
    echo "setze Taler 4 1000000"
    for f in 31 32 33 34; do printf 'setze Besitzer %d 4\nsetze Ausbau %d 5\n' "$f" "$f"; done
}
