#!/usr/bin/env bash
# The nginx settings in the README's "Netzspiel" section: nginx -t accepts them (with a fresh self-signed
# certificate in place of the real one), and they pass the WebSocket upgrade on. Exit 77 without nginx.
set -euo pipefail
readme=$1
for werkzeug in nginx openssl; do
    if ! command -v "$werkzeug" >/dev/null; then
        echo "übersprungen: $werkzeug fehlt"
        exit 77
    fi
done
d=$(mktemp -d)
trap 'rm -rf -- "$d"' EXIT

sed -n '/<!-- nginx-kaufrado: Anfang -->/,/<!-- nginx-kaufrado: Ende -->/p' "$readme" |
    grep -v -e '^<!--' -e '^```' >"$d/kaufrado.conf"
# shellcheck disable=SC2016 # nginx variables, literally
for zeile in 'proxy_http_version 1.1;' 'proxy_set_header Upgrade $http_upgrade;' \
    'proxy_set_header Connection $kaufrado_verbindung;' 'listen 443 ssl;'; do
    if ! grep -qF -- "$zeile" "$d/kaufrado.conf"; then
        echo "FALSCH: in den nginx-Einstellungen fehlt: $zeile"
        exit 1
    fi
done

# The certificate made as the README shows it.
openssl req -x509 -newkey rsa:2048 -sha256 -days 1 -nodes -keyout "$d/schluessel.pem" -out "$d/zertifikat.pem" \
    -subj "/CN=kaufrado.example.org" -addext "subjectAltName=DNS:kaufrado.example.org" 2>/dev/null
sed -i -e "s|/etc/ssl/kaufrado/|$d/|" "$d/kaufrado.conf"
cat >"$d/nginx.conf" <<ENDE
pid $d/nginx.pid;
error_log $d/fehler.log;
events {}
http {
    access_log off;
    include $d/kaufrado.conf;
}
ENDE
nginx -t -q -p "$d" -c "$d/nginx.conf"
echo "nginx nimmt die Einstellungen an"
