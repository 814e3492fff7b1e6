#!/bin/bash
# The game's accessible tree as a screen reader sees it: a D-Bus session, a virtual X server, the AT-SPI
# registry and the game in a fresh folder (so that the welcome dialog is open), walked through AT-SPI.
# Prints every role and name; fails when no game is found or its tree is empty. Exit 77: tools missing.
#   tools/atspi-rundgang.sh [PROGRAMM] [--brett]   (--brett: the board must show its 42 children)
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
programm=$(realpath "${1:-build/kaufrado}")
shift || true

# pyatspi is Debian's: its own python, not one that a version manager puts first on PATH.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
fehlt=""
command -v Xvfb >/dev/null || fehlt="$fehlt xvfb"
command -v dbus-run-session >/dev/null || fehlt="$fehlt dbus"
[ -x /usr/libexec/at-spi-bus-launcher ] || fehlt="$fehlt at-spi2-core"
"$py" -c 'import pyatspi' 2>/dev/null || fehlt="$fehlt python3-pyatspi"
if [ -n "$fehlt" ]; then
    echo "AT-SPI-Rundgang übersprungen: es fehlen die Pakete$fehlt" >&2
    exit 77
fi
[ -x "$programm" ] || { echo "kein Programm: $programm" >&2; exit 1; }

if [ "${KAUFRADO_RUNDGANG_INNEN:-}" != 1 ]; then
    export KAUFRADO_RUNDGANG_INNEN=1
    exec dbus-run-session -- "$0" "$programm" "$@"
fi

# Inside the session bus from here on.
ordner=$(mktemp -d)
kinder=()
aufraeumen() {
    for p in "${kinder[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$ordner"
}
trap aufraeumen EXIT

mkfifo "$ordner/anzeige"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ordner/anzeige" >/dev/null 2>&1 &
kinder+=($!)
read -r -t 20 anzeige <"$ordner/anzeige" || { echo "Xvfb startet nicht" >&2; exit 1; }
export DISPLAY=":$anzeige"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
kinder+=($!)

cd "$ordner"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 "$programm" >"$ordner/programm.log" 2>&1 &
kinder+=($!)
"$py" "$hier/atspi/rundgang.py" --pid "${kinder[-1]}" "$@"
