#!/bin/sh
# Start-up to the first painted frame and the memory after 2 s: the game beside a bare Qt window with one
# menu, taken in turns, polled every millisecond with xcb (kaufrado-startzeit).
# Call inside an X display with a black background (Xvfb -br): startzeit.sh BUILD_DIRECTORY [ROUNDS].
set -eu
bau=$(readlink -f -- "$1")
runden="${2:-20}"
. "$(dirname -- "$(readlink -f -- "$0")")/gemeinsam.sh"
ordner=$(spielordner "$bau")
trap 'rm -rf -- "$ordner"' EXIT
"$bau/kaufrado-startzeit" "$ordner" "$runden" "$bau/kaufrado-leer" "$bau/kaufrado"
