#!/bin/sh
# The game killed in the middle of a game (kill -9) and started again: the question, Yes, and the board as
# it was at the last command, compared pixel by pixel with the screenshot taken before the kill.
# Call inside an X display: absturz.sh BUILD_DIRECTORY PICTURE_DIRECTORY [THROWS].
# Needs xdotool and ImageMagick (import, compare).
set -eu
bau=$(readlink -f -- "$1")
bilder=$(mkdir -p -- "$2" && readlink -f -- "$2")
wuerfe="${3:-4}"
. "$(dirname -- "$(readlink -f -- "$0")")/gemeinsam.sh"
ordner=$(spielordner "$bau")
trap 'kill -9 "$pid" 2>/dev/null || true; rm -rf -- "$ordner"' EXIT

starten() {
    (cd -- "$ordner" && exec "$bau/kaufrado") &
    pid=$!
    fenster=""
    while [ -z "$fenster" ]; do
        sleep 0.2
        fenster=$(xdotool search --onlyvisible --name '^Kaufrado  1.02$' 2>/dev/null | head -n 1 || true)
    done
    sleep 2
}

# The board, the player areas and the panel beside them: the window without the dice, which a loaded game
# shows blank.
brett() { import -window "$fenster" -crop 520x520+0+0 +repage "$1"; }

starten
xdotool windowfocus --sync "$fenster"
i=0
while [ "$i" -lt "$wuerfe" ]; do
    i=$((i + 1))
    xdotool key space
    sleep 6
    # Buy what is offered, confirm what is reported.
    xdotool key Return
    sleep 1
    xdotool key Return
    sleep 1
    xdotool windowfocus --sync "$fenster"
done
import -window "$fenster" "$bilder/vor_dem_absturz.png"
brett "$bilder/brett_vorher.png"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
test -f "$ordner/Kaufrado.spiel.db" || { echo "kein Kaufrado.spiel.db nach dem Absturz" >&2; exit 1; }

starten
frage=$(xdotool search --onlyvisible --name '^Kaufrado$' | head -n 1 || true)
test -n "$frage" || { echo "keine Frage beim Start" >&2; exit 1; }
import -window root "$bilder/frage.png"
xdotool windowfocus --sync "$frage" key Return
sleep 2
import -window "$fenster" "$bilder/nach_dem_neustart.png"
brett "$bilder/brett_nachher.png"
abweichend=$(compare -metric AE "$bilder/brett_vorher.png" "$bilder/brett_nachher.png" null: 2>&1 || true)
echo "Abweichende Bildpunkte im Brett: $abweichend"
kill -9 "$pid"
[ "$abweichend" = 0 ]
