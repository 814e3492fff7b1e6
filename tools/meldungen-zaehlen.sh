#!/usr/bin/env bash
# Counts the boxes and dialogs a person clicks in 12 throws (one person, three computers, seeded dice),
# played three ways: the defaults, "Autodialoge zeigen" off, and "Meldungen im Spielverlauf" on.
# Usage: tools/meldungen-zaehlen.sh [RUNNER] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
runner=$(realpath "${1:-build/kaufrado-drehbuch}")
saat=${2:-2512}
[ -x "$runner" ] || { echo "Kein Skriptläufer unter $runner: erst bauen (make test)" >&2; exit 1; }
arbeit=$(mktemp -d)
trap '[ -n "${BEHALTEN:-}" ] || rm -rf "$arbeit"' EXIT

# Every draw of the game (dice, letters, cards, the computers' chance) from the same seeded numbers 1..6;
# the person declines every purchase, pays every rent, stakes 500 at the casino and leaves after a round.
skript() {
  echo "setze Automatisch 2 1"
  echo "setze Automatisch 3 1"
  echo "setze Automatisch 4 1"
  echo "$1"
  RANDOM=$saat
  zahlen=""
  for _ in $(seq 600); do zahlen+=" $((RANDOM % 6 + 1))"; done
  echo "zufall$zahlen"
  for _ in $(seq 40); do
    echo "dialog KaufDialog NichtKaufen"
    echo "dialog MietDialog Zahlen"
    echo "dialog EinsatzDialog OK 500"
    echo "dialog Kasino Bank Beenden"
    echo "antwort Ja"
  done
  # The clicks begin after the start-up's own messages.
  echo "zeige"
  for _ in $(seq 12); do echo "taste Leertaste"; done
}

zaehlen() {
  mkdir "$arbeit/$2"
  skript "$1" >"$arbeit/$2/skript.txt"
  (cd "$arbeit/$2" && "$runner" skript.txt >transkript.txt) || {
    echo "$2: der Skriptläufer brach ab:" >&2
    tail -1 "$arbeit/$2/transkript.txt" >&2
    exit 1
  }
  sed -n '/^ZUSTAND/,$p' "$arbeit/$2/transkript.txt" | grep -cE '^(MELDUNG|DIALOG) ' || true
}

printf 'Voreinstellungen:            %s\n' "$(zaehlen "# die Voreinstellungen" vorgabe)"
printf 'Autodialoge aus:             %s\n' "$(zaehlen "setze AutodialogeZeigen 0" autodialoge)"
printf 'Meldungen im Spielverlauf:   %s\n' "$(zaehlen "menue 541" verlauf)"
