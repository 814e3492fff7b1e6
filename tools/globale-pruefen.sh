#!/usr/bin/env bash
# Every mutable object at namespace or function scope in the given libraries or objects must be listed by
# name in the allowance file, with the reason there: the game's state belongs in the one
# Partie, so that the look-ahead, the reset and the comparison see it without a list of their own.
# Usage: globale-pruefen.sh ERLAUBT DATEI.a|DATEI.o ...
set -euo pipefail
erlaubt=$1
shift
gefunden=$(for datei in "$@"; do
  nm -C --format=sysv "$datei" 2>/dev/null | awk -F'|' -v datei="$(basename "$datei")" '
    /^Symbols from / { obj = $0; sub(/.*\[/, "", obj); sub(/\].*/, "", obj); if (obj == $0) obj = datei; next }
    NF >= 7 && $4 ~ /OBJECT/ && $7 ~ /\.(bss|data)/ && $7 !~ /\.data\.rel\.ro/ &&
      $1 !~ /guard variable|DW\.ref|typeinfo|vtable|^[_.]/ {
      name = $1; sub(/ +$/, "", name)
      if (obj == "") obj = datei
      print obj "\t" name
    }'
done | sort -u)
# The allowance file: one name a line as nm shows it, then "  # " and the reason; "#" lines are comments.
namen=$(grep -v '^#' "$erlaubt" | sed 's/[[:space:]]*#.*$//' | sed '/^$/d')
fehlt=0
while IFS=$'\t' read -r obj name; do
  [ -z "$obj" ] && continue
  if ! grep -qxF -- "$name" <<< "$namen"; then
    echo "Veränderliche globale Variable ohne Begründung: $name in $obj (gehört sie zur Partie? sonst mit Grund in $(basename "$erlaubt") eintragen)"
    fehlt=1
  fi
done <<< "$gefunden"
exit $fehlt
