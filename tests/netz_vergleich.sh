#!/usr/bin/env bash
# A golden script played over the network must show each seat what the local run shows: the same states
# at its `zeige`s, the same chronicle up to its last `chronik`.
# Usage: tests/netz_vergleich.sh RUNNER SERVER SKRIPT ARBEIT
# Exit 0 when equal or when the script does not qualify (a line UNGEEIGNET says why), 1 on a difference.
set -uo pipefail
if [ $# != 4 ]; then
  echo "Aufruf: netz_vergleich.sh RUNNER SERVER SKRIPT ARBEIT" >&2
  exit 2
fi
runner=$(realpath "$1")
server=$(realpath "$2")
skript=$(realpath "$3")
arbeit=$4
teilen=$(dirname "$(realpath "$0")")/../tools/netz/teilen.py
rm -rf "$arbeit"
mkdir -p "$arbeit"
arbeit=$(realpath "$arbeit")
mkdir -p "$arbeit/lokal" "$arbeit/netz"

# lokal SKRIPT ORDNER: plays SKRIPT in the fresh folder ORDNER (as the golden tests do), transcript on stdout.
lokal() {
  mkdir -p "$2"
  (cd "$2" && "$runner" "$1")
}

KAUFRADO_DREHBUCH_SPUR="$arbeit/spur.txt" lokal "$skript" "$arbeit/lokal" >"$arbeit/lokal.txt"
status=$?
if [ "$status" != 0 ]; then
  echo "UNGEEIGNET das Skript endet schon lokal mit Status $status"
  exit 0
fi
geteilt=$(python3 "$teilen" "$skript" "$arbeit/spur.txt" "$arbeit/teil" "$arbeit/lokal.txt")
status=$?
echo "$geteilt"
[ "$status" = 3 ] && exit 0
[ "$status" = 0 ] || exit 1
read -r -a sitze <<<"${geteilt#GETEILT }"

# What each seat's chronicle must hold: the local run of the script up to that seat's last `chronik`.
for sitz in "${sitze[@]}"; do
  bis="$arbeit/teil/bis-chronik-$sitz.txt"
  if [ -e "$bis" ]; then
    lokal "$bis" "$arbeit/lokal-chronik-$sitz" | grep '^CHRONIK ' >"$arbeit/teil/chronik-$sitz.txt"
  else
    : >"$arbeit/teil/chronik-$sitz.txt"
  fi
done

"$server" --port 0 --ordner "$arbeit/netz" --vorspann "$arbeit/teil/vorspann.txt" \
  >"$arbeit/server.txt" 2>"$arbeit/server.err" &
server_pid=$!
trap 'kill -TERM "$server_pid" 2>/dev/null' EXIT
bereit=""
for _ in $(seq 200); do
  bereit=$(head -n 1 "$arbeit/server.txt")
  [[ "$bereit" == BEREIT\ * ]] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
read -r wort url code <<<"$bereit"
if [ "$wort" != BEREIT ] || [ -z "${code:-}" ]; then
  echo "Der Server meldet sich nicht bereit: «$bereit»"
  cat "$arbeit/server.err"
  exit 1
fi

# A person's seat that neither acts nor answers still has to be taken once before the game begins: a
# client with nothing to do takes it and leaves (the server refuses it at a computer's or an empty seat).
: >"$arbeit/leer.txt"
for sitz in 1 2 3 4; do
  if [[ ! " ${sitze[*]} " =~ " $sitz " ]]; then
    mkdir -p "$arbeit/leer-$sitz"
    (cd "$arbeit/leer-$sitz" && timeout 60 "$runner" --netz "$url" --code "$code" --sitz "$sitz" "$arbeit/leer.txt") \
      >"$arbeit/leer-$sitz.txt" 2>&1 || true
  fi
done
declare -A pids
for sitz in "${sitze[@]}"; do
  mkdir -p "$arbeit/sitz-$sitz"
  (cd "$arbeit/sitz-$sitz" &&
    timeout 60 "$runner" --netz "$url" --code "$code" --sitz "$sitz" "$arbeit/teil/sitz-$sitz.txt") \
    >"$arbeit/sitz-$sitz.txt" 2>"$arbeit/sitz-$sitz.err" &
  pids[$sitz]=$!
done
fehler=0
for sitz in "${sitze[@]}"; do
  wait "${pids[$sitz]}"
  status=$?
  if [ "$status" != 0 ]; then
    [ "$status" = 124 ] && echo "Sitz $sitz: nach 60 s nicht fertig" || echo "Sitz $sitz: Ende mit Status $status"
    tail -n 5 "$arbeit/sitz-$sitz.txt" "$arbeit/sitz-$sitz.err"
    fehler=1
  fi
done
kill -TERM "$server_pid" 2>/dev/null
wait "$server_pid" 2>/dev/null
trap - EXIT

# vergleiche SOLL IST WAS: a unified diff when they differ.
vergleiche() {
  if ! diff -u --label "lokal $3" --label "Netz $3" "$1" "$2"; then
    fehler=1
  fi
}
for sitz in "${sitze[@]}"; do
  grep -E '^(ZUSTAND|SPIELER|FELD) ' "$arbeit/sitz-$sitz.txt" >"$arbeit/sitz-$sitz.zeige"
  grep '^CHRONIK ' "$arbeit/sitz-$sitz.txt" >"$arbeit/sitz-$sitz.chronik"
  vergleiche "$arbeit/teil/erwartet-$sitz.txt" "$arbeit/sitz-$sitz.zeige" "Sitz $sitz: zeige"
  vergleiche "$arbeit/teil/chronik-$sitz.txt" "$arbeit/sitz-$sitz.chronik" "Sitz $sitz: chronik"
done
[ "$fehler" = 0 ] && echo "GLEICH: jeder Sitz sieht, was das lokale Spiel zeigt"
exit "$fehler"
