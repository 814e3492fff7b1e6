#!/usr/bin/env bash
# Prints a client's script for a whole game over the network: ganzes_spiel.sh SEED N [KAUFEN].
# N throws ("knopf"), each after one more queued answer of every kind a seat can be asked, so that the queue
# never runs dry; a few answers lie ready before the first throw, for a move that asks twice. Purchases and
# yes/no answers are drawn from SEED, so that games differ; KAUFEN is the share of purchases in percent
# (default 75). A knopf after the game's end or after the seat
# is out is refused at once, so N may be generously large. The state is shown first, every 25 throws with
# the chronicle's new entries, and last.
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ] || ! [[ $1 =~ ^[0-9]+$ && $2 =~ ^[0-9]+$ && ${3:-75} =~ ^[0-9]+$ ]]; then
    echo "Aufruf: ganzes_spiel.sh SEED N [KAUFEN]" >&2
    exit 2
fi
RANDOM=$1
wuerfe=$2
kaufen=${3:-75}

antworten() {
    local kauf=Kaufen ja=Ja
    [ $((RANDOM % 100)) -ge "$kaufen" ] && kauf=NichtKaufen
    [ $((RANDOM % 2)) = 0 ] && ja=Nein
    printf '%s\n' "dialog KaufDialog $kauf" "dialog MietDialog Zahlen" "antwort $ja" \
        "dialog EinsatzDialog Abbrechen" "dialog AbkaufDialog Abbrechen" "dialog Kasino Beenden"
}

echo zeige
for _ in 1 2 3 4 5; do
    antworten
done
for ((i = 1; i <= wuerfe; i++)); do
    antworten
    echo knopf
    # Now and then the state with the chronicle so far, so that the bookkeeping is checked during the game
    # too, not only after its end (which starts a new one).
    if [ $((i % 25)) = 0 ]; then
        printf 'zeige\nchronik\n'
    fi
done
echo zeige
echo chronik
