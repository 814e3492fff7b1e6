#!/usr/bin/env bash
# The checks the network scenarios end with, on a real transcript of the local runner: a whole game from
# the client script generator, the bookkeeping over its chronicle, and the comparison of a client's dump
# with the server's, each once as it is and once with a planted fault that must be found.
set -uo pipefail
hier=$(dirname -- "$(readlink -f -- "$0")")
RUNNER=$(readlink -f -- "$1")
# shellcheck disable=SC2034 # spielen.sh finds the build beside it
SERVER=$RUNNER
# shellcheck source=spielen.sh
. "$hier/spielen.sh"
d=$(mktemp -d)
trap 'rm -rf -- "$d"' EXIT
fehler=0
falsch() {
    echo "FALSCH: $*"
    fehler=1
}

# The generator: the same seed gives the same script, another seed another.
cmp -s <("$hier/ganzes_spiel.sh" 5 50) <("$hier/ganzes_spiel.sh" 5 50) || falsch "ganzes_spiel.sh mit gleichem Seed verschieden"
cmp -s <("$hier/ganzes_spiel.sh" 5 50) <("$hier/ganzes_spiel.sh" 6 50) && falsch "ganzes_spiel.sh mit anderem Seed gleich"
[ "$(grep -c '^knopf$' <("$hier/ganzes_spiel.sh" 5 50))" = 50 ] || falsch "ganzes_spiel.sh 5 50 würfelt nicht 50-mal"

# All four seats played by the one script, the chance queued up front; every dialog it meets must find its
# answer queued, else the runner stops with FEHLER.
spielordner "$d/spiel"
RANDOM=11
{
    for ((i = 0; i < 200; i++)); do
        printf 'zufall'
        for ((j = 0; j < 50; j++)); do printf ' %d' $((RANDOM % 6 + 1)); done
        echo
    done
    "$hier/ganzes_spiel.sh" 3 1000
} >"$d/skript.txt"
(cd -- "$d/spiel" && "$RUNNER" "$d/skript.txt") >"$d/spiel.txt"
status=$?
[ "$status" = 0 ] || falsch "das Skript aus ganzes_spiel.sh endet mit Status $status: $(tail -n 1 "$d/spiel.txt")"
[ "$(grep -c '^CHRONIK ' "$d/spiel.txt")" -gt 1000 ] || falsch "die Partie hat kaum Chronik"
grep -q '^CHRONIK .* Miete .*[1-4]:-' "$d/spiel.txt" || falsch "die Partie hat keine Miete"
erster_stand "$d/spiel.txt" >"$d/anfang.txt"
[ "$(wc -l <"$d/anfang.txt")" = 43 ] || falsch "erster Stand hat nicht 43 Zeilen"
[ "$(grep -c '^ZUSTAND ' "$d/spiel.txt")" -gt 30 ] || falsch "die Partie zeigt ihren Stand nicht zwischendurch"

# Planted faults: one rent paid twice over; a shop's owner changed; an entry lost; the last entry lost.
miete=$(grep -n -m 1 '^CHRONIK .* Miete .*[1-4]:-' "$d/spiel.txt" | cut -d: -f1)
sed "${miete}s/\\([1-4]\\):-\\([0-9]\\)/\\1:-9\\2/" "$d/spiel.txt" >"$d/geld.txt"
awk '/^FELD 4 / { sub(/Besitzer=[0-4]/, "Besitzer=9") } { print }' "$d/spiel.txt" >"$d/feld.txt"
sed "${miete}d" "$d/spiel.txt" >"$d/luecke.txt"
letzte=$(grep -n '^CHRONIK ' "$d/spiel.txt" | tail -n 1 | cut -d: -f1)
sed "${letzte}d" "$d/spiel.txt" >"$d/kuerzer.txt"

buchhaltung "$d/anfang.txt" "$d/spiel.txt" || falsch "Buchhaltung einer echten Partie geht nicht auf"
buchhaltung "$d/anfang.txt" "$d/geld.txt" >/dev/null && falsch "Buchhaltung übersieht eine doppelte Miete"
vergleiche_mit_server "$d/spiel.txt" "$d/spiel.txt" 1 || falsch "gleiche Abbilder gelten als verschieden"
for kaputt in feld luecke kuerzer; do
    vergleiche_mit_server "$d/spiel.txt" "$d/$kaputt.txt" 1 >/dev/null && falsch "Vergleich übersieht $kaputt"
done

# A seat that went out stops early: its chronicle so far, with its going out, must begin the server's.
aus='CHRONIK R=99 S=2 Ausscheiden «Kunigunde scheidet aus.»'
{ cat "$d/spiel.txt"; echo "$aus"; echo 'CHRONIK R=99 S=0 Spielende «Das Spiel ist aus.»'; } >"$d/server.txt"
{ cat "$d/spiel.txt"; echo "$aus"; } >"$d/frueh.txt"
{ cat "$d/luecke.txt"; echo "$aus"; } >"$d/frueh-luecke.txt"
vergleiche_mit_server "$d/server.txt" "$d/frueh.txt" 2 >/dev/null || falsch "früh ausgeschiedener Sitz gilt als falsch"
vergleiche_mit_server "$d/server.txt" "$d/frueh-luecke.txt" 2 >/dev/null && falsch "Lücke beim ausgeschiedenen Sitz übersehen"
vergleiche_mit_server "$d/server.txt" "$d/frueh.txt" 1 >/dev/null && falsch "kürzere Chronik eines Sitzes im Spiel übersehen"
# Its going out known only from its state: the client left before the entry came.
stand=$(letzter_stand "$d/spiel.txt")
raus() { sed 's/^\(SPIELER 2 .*\) Verloren=0 /\1 Verloren=1 /' <<<"$stand"; }
{ cat "$d/spiel.txt"; raus; } >"$d/nurstand.txt"
{ cat "$d/luecke.txt"; raus; } >"$d/nurstand-luecke.txt"
grep -q '^SPIELER 2 .* Verloren=1 ' <(raus) || falsch "der Stand mit ausgeschiedenem Sitz 2 fehlt"
vergleiche_mit_server "$d/server.txt" "$d/nurstand.txt" 2 >/dev/null ||
    falsch "ein Sitz, dessen Ausscheiden nur sein Stand kennt, gilt als falsch"
vergleiche_mit_server "$d/server.txt" "$d/nurstand-luecke.txt" 2 >/dev/null &&
    falsch "Lücke bei einem Sitz, dessen Ausscheiden nur sein Stand kennt, übersehen"

[ "$fehler" = 0 ] && echo "Prüfungen der Netzszenarien: alles wie erwartet"
exit "$fehler"
