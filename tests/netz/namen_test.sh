#!/usr/bin/env bash
# The host's command line: namen_test.sh SERVER. --namen puts the four names into the game and into the
# folder's settings as the player dialog would; a name the dialog could not store is a usage error that
# changes nothing. --gastgeber adds the host's key as the second line, the one kept beside the autosave.
set -uo pipefail
hier=$(dirname -- "$(readlink -f -- "$0")")
# shellcheck disable=SC2034 # read by spielen.sh
SERVER=$(readlink -f -- "$1")
# shellcheck source=spielen.sh
. "$hier/spielen.sh"
d=$(mktemp -d)
pids=()
trap 'kill -9 "${pids[@]}" 2>/dev/null; rm -rf -- "$d"' EXIT
fehler=0
falsch() {
    echo "FALSCH: $*"
    fehler=1
}

# Refused, each with its reason, exit 2, the settings untouched.
spielordner "$d/falsch"
cp -- "$d/falsch/Kaufrado.cfg" "$d/vorher.cfg" 2>/dev/null || : >"$d/vorher.cfg"
while IFS='|' read -r namen grund; do
    aufruf=(--namen "$namen")
    [ "$namen" = "OHNE" ] && aufruf=(--namen)
    [ "$namen" = "FORTSETZEN" ] && aufruf=(--fortsetzen --namen "Ute,Bob,Kai,Zoe")
    (cd -- "$d/falsch" && timeout 20 "$SERVER" --ordner "$d/falsch" --port 0 "${aufruf[@]}") \
        >"$d/aus" 2>"$d/fehler"
    rc=$?
    [ "$rc" -eq 2 ] || falsch "--namen «$namen»: Status $rc statt 2"
    grep -qF -- "$grund" "$d/fehler" || falsch "--namen «$namen»: $(cat "$d/fehler")"
    [ -s "$d/aus" ] && falsch "--namen «$namen» meldet sich bereit"
    cmp -s "$d/vorher.cfg" "$d/falsch/Kaufrado.cfg" 2>/dev/null ||
        { [ ! -s "$d/vorher.cfg" ] && [ ! -e "$d/falsch/Kaufrado.cfg" ]; } ||
        falsch "--namen «$namen» ändert die Einstellungen"
done <<'FAELLE'
Zehnzeiche,Bob,Kai,Zoe|«Zehnzeiche» taugt nicht als Name: 1 bis 9 Zeichen
Ute,Bob,Kai|--namen erwartet vier Namen, durch Kommas getrennt.
Ute,Bob,Kai,Zoe,Max|--namen erwartet vier Namen, durch Kommas getrennt.
Ute,,Kai,Zoe|«» taugt nicht als Name
Ute, ,Kai,Zoe|« » taugt nicht als Name
Ute,Ωmega,Kai,Zoe|«Ωmega» taugt nicht als Name
OHNE|Aufruf: kaufrado-server
FORTSETZEN|--namen gilt für ein neues Spiel, nicht mit --fortsetzen.
FAELLE

# Taken: nine characters and umlauts, in the game and in the settings (windows-1252, CR LF).
spielordner "$d/gut"
server_starten "" "$d/gut" --port 0 --gastgeber --sitze fern,fern,aus,aus --abbild "$d/abbild" \
    --namen "Ute,Bärbel,Neunzeich,Zoë" || exit 1
pids+=("$SERVER_PID")
token=$(sed -n 2p "$d/gut/server.aus")
[[ $token =~ ^GASTGEBER\ [a-km-z2-9]{32}$ ]] || falsch "keine Zeile GASTGEBER nach BEREIT: $token"
grep -q "\"gastgeber\": \"${token#GASTGEBER }\"" "$d/gut/Kaufrado.netz.json" ||
    falsch "der Schlüssel des Gastgebers fehlt in Kaufrado.netz.json"
kill -TERM "$SERVER_PID"
wait "$SERVER_PID"
for p in 1 2 3 4; do
    name=$(echo "Ute Bärbel Neunzeich Zoë" | cut -d' ' -f"$p")
    grep -q "^SPIELER $p .* Name=$name\$" "$d/abbild" || falsch "Sitz $p heißt im Spiel nicht $name"
    zeile=$(iconv -f WINDOWS-1252 -t UTF-8 "$d/gut/Kaufrado.cfg" | sed -n "$((3 * p - 2))p")
    [ "$zeile" = "$name"$'\r' ] || falsch "Sitz $p heißt in den Einstellungen «$zeile» statt $name"
done

# Without the options: one line, no host's key.
spielordner "$d/ohne"
server_starten "" "$d/ohne" --port 0 || exit 1
pids+=("$SERVER_PID")
sleep 0.3
[ "$(wc -l <"$d/ohne/server.aus")" -eq 1 ] || falsch "ohne --gastgeber mehr als die Zeile BEREIT"
grep -q '"gastgeber"' "$d/ohne/Kaufrado.netz.json" && falsch "ohne --gastgeber ein Schlüssel des Gastgebers"
kill -TERM "$SERVER_PID"
wait "$SERVER_PID"
exit "$fehler"
