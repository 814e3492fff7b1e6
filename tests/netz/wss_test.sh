#!/usr/bin/env bash
# Encrypted play: wss_test.sh SERVER RUNNER README. A server with a certificate made as the README shows
# plays a throw and a purchase over wss:// with a client that trusts the certificate; a client that does not
# trust it is turned away with a clear error and changes nothing. With nginx at hand, the same game once more
# through the README's reverse proxy (its settings as they stand, moved to free ports). Exit 77 without
# openssl.
set -uo pipefail
hier=$(dirname -- "$(readlink -f -- "$0")")
# shellcheck disable=SC2034 # read by spielen.sh
SERVER=$(readlink -f -- "$1")
RUNNER=$(readlink -f -- "$2")
readme=$3
if ! command -v openssl >/dev/null; then
    echo "übersprungen: openssl fehlt"
    exit 77
fi
# shellcheck source=spielen.sh
. "$hier/spielen.sh"
d=$(mktemp -d)
pids=()
trap 'kill -9 "${pids[@]}" 2>/dev/null; [ -f "$d/nginx.pid" ] && kill "$(cat "$d/nginx.pid")" 2>/dev/null; rm -rf -- "$d"' EXIT
fehler=0
falsch() {
    echo "FALSCH: $*"
    fehler=1
}

openssl req -x509 -newkey rsa:2048 -sha256 -days 1 -nodes -keyout "$d/schluessel.pem" -out "$d/zertifikat.pem" \
    -subj "/CN=localhost" -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" 2>/dev/null
# Seat 1 throws 1 + 2, lands on "Gaier-Apotheke" and buys it; the computer on seat 2 plays its turn.
echo "wuerfel 1 2" >"$d/vorspann.txt"
printf '%s\n' zeige "dialog KaufDialog Kaufen" knopf zeige chronik >"$d/skript.txt"

# spiel NAME URL: client NAME plays the script against URL; the server's code is $code.
spiel() {
    client_starten "" "$d/$1" "$2" "$code" 1 "$d/skript.txt" "$d/$1.aus"
    pids+=("$CLIENT_PID")
    wait "$CLIENT_PID"
}
gekauft() { grep -q '^CHRONIK R=1 S=1 Kauf F=4 ' "$1" && grep -q '^FELD 4 Besitzer=1 ' "$1"; }

spielordner "$d/server"
server_starten "" "$d/server" --port 0 --sitze fern,klassisch,aus,aus --vorspann "$d/vorspann.txt" \
    --zertifikat "$d/zertifikat.pem" --schluessel "$d/schluessel.pem" || exit 1
pids+=("$SERVER_PID")
code=$SERVER_CODE
grep -q "^BEREIT wss://127.0.0.1:$SERVER_PORT $code\$" "$d/server/server.aus" ||
    falsch "der Server meldet kein wss: $(head -n 1 "$d/server/server.aus")"
url="wss://localhost:$SERVER_PORT"

# Without trust: refused before anything is sent, and at once rather than after retries.
beginn=$SECONDS
if spiel fremd "$url"; then
    falsch "ein Client ohne Vertrauen in das Zertifikat spielte mit"
fi
grep -q "^FEHLER Dem Zertifikat des Servers ist nicht zu trauen: selbst ausgestellt.$" "$d/fremd.aus" ||
    falsch "kein klarer Fehler ohne Vertrauen: $(cat "$d/fremd.aus" "$d/fremd.aus.fehler")"
[ $((SECONDS - beginn)) -le 5 ] || falsch "der abgewiesene Client versuchte es $((SECONDS - beginn)) s lang"

export KAUFRADO_NETZ_ZERTIFIKAT=$d/zertifikat.pem
if spiel direkt "$url"; then
    gekauft "$d/direkt.aus" || falsch "über wss kein Kauf von Feld 4 zu sehen"
else
    falsch "über wss: $(tail -n 1 "$d/direkt.aus.fehler")"
fi
kill -TERM "$SERVER_PID"
warte_auf_ende 20 "$SERVER_PID" || falsch "Server endet nicht auf SIGTERM"

if ! command -v nginx >/dev/null; then
    echo "nginx fehlt: wss direkt geprüft, hinter nginx nicht"
    exit "$fehler"
fi
# The README's proxy in front of a plain server, on free ports.
freier_port() { /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
rm -rf -- "$d/server"
spielordner "$d/server"
server_starten "" "$d/server" --port 0 --adresse 127.0.0.1 --sitze fern,klassisch,aus,aus \
    --vorspann "$d/vorspann.txt" || exit 1
pids+=("$SERVER_PID")
code=$SERVER_CODE
proxy_port=$(freier_port)
sed -n '/<!-- nginx-kaufrado: Anfang -->/,/<!-- nginx-kaufrado: Ende -->/p' "$readme" |
    grep -v -e '^<!--' -e '^```' >"$d/readme.conf"
# shellcheck disable=SC2016 # nginx variables, literally
for zeile in 'proxy_http_version 1.1;' 'proxy_set_header Upgrade $http_upgrade;' \
    'proxy_set_header Connection $kaufrado_verbindung;' 'listen 443 ssl;' 'proxy_pass http://127.0.0.1:8765;'; do
    grep -qF -- "$zeile" "$d/readme.conf" || falsch "in den nginx-Einstellungen des README fehlt: $zeile"
done
sed -e "s|/etc/ssl/kaufrado/|$d/|" -e "s|listen 443 ssl;|listen 127.0.0.1:$proxy_port ssl;|" \
    -e "s|proxy_pass http://127.0.0.1:8765;|proxy_pass http://127.0.0.1:$SERVER_PORT;|" "$d/readme.conf" >"$d/kaufrado.conf"
cat >"$d/nginx.conf" <<ENDE
pid $d/nginx.pid;
error_log $d/nginx.fehler;
events {}
http {
    access_log off;
    include $d/kaufrado.conf;
}
ENDE
if ! nginx -p "$d" -c "$d/nginx.conf" 2>"$d/nginx.start"; then
    falsch "nginx startet nicht: $(tail -n 1 "$d/nginx.start")"
    exit 1
fi
if spiel proxy "wss://localhost:$proxy_port"; then
    gekauft "$d/proxy.aus" || falsch "hinter nginx kein Kauf von Feld 4 zu sehen"
else
    falsch "hinter nginx: $(tail -n 1 "$d/proxy.aus.fehler")"
fi
[ "$fehler" = 0 ] && echo "wss direkt und hinter nginx: gut"
exit "$fehler"
