#!/usr/bin/env bash
# The layer check on a small tree of its own: it passes the clean tree, and each planted fault alone makes
# it fail with its message. Usage: tests/schichten_test.sh tools/schichten-pruefen.sh
set -uo pipefail
pruefen=$(realpath "$1")
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0

# Three folders, bottom to top: basis, regeln, oben.
baum() {
  rm -rf "$arbeit/baum"
  mkdir -p "$arbeit/baum/src/basis" "$arbeit/baum/src/regeln" "$arbeit/baum/src/oben" "$arbeit/baum/docs"
  cd "$arbeit/baum"
  printf '# bottom first\nbasis:\nregeln: basis\noben: basis, regeln\n' >src/schichten.txt
  printf '#pragma once\n' >src/basis/Wert.h
  printf '#pragma once\n#include "basis/Wert.h"\n' >src/regeln/Regel.h
  printf '#include "regeln/Regel.h"\n#include "basis/Wert.h"\n#include <vector>\n' >src/oben/Fenster.cpp
  printf '#include "oben/Fenster.h"\n' >src/main.cpp
  cat >docs/architektur.md <<'EOF'
| Folder | Holds | Includes from |
|---|---|---|
| `src/basis/` | values | — |
| `src/regeln/` | rules | basis |
| `src/oben/` | the window | `basis`, `regeln` |
EOF
}

# erwarte NAME CODE TEXT...: the check ends with CODE and prints every TEXT (fixed strings).
erwarte() {
  local name=$1 code=$2 ausgabe rc
  shift 2
  ausgabe=$("$pruefen" "$arbeit/baum" 2>&1)
  rc=$?
  if [ "$rc" != "$code" ]; then
    echo "FEHLER $name: Ende $rc statt $code"$'\n'"$ausgabe"
    fehler=1
  fi
  for text in "$@"; do
    if ! grep -qF -- "$text" <<<"$ausgabe"; then
      echo "FEHLER $name: es fehlt »$text«"$'\n'"$ausgabe"
      fehler=1
    fi
  done
}

baum
erwarte sauber 0 "keine Schleife"

baum
printf '\n  #  include "oben/Fenster.h"\n' >>src/basis/Wert.h
erwarte rueckwaerts 1 "src/basis/Wert.h:3: basis → oben ist gegen die Schichten (basis darf nichts einbinden)" \
  "Schleife: basis → oben → basis"

baum
printf '#include "regeln/Regel.h"\n' >src/basis/Mehr.cpp
erwarte schleife_ueber_zwei 1 "src/basis/Mehr.cpp:1: basis → regeln ist gegen die Schichten" \
  "Schleife: basis → regeln → basis"

baum
mkdir src/neu && printf '#include "basis/Wert.h"\n' >src/neu/Neu.cpp
erwarte ordner_fehlt 1 "src/schichten.txt: der Ordner src/neu/ fehlt"

baum
sed -i 's/^regeln: basis$/regeln: basis oben/' src/schichten.txt
erwarte tabelle_nach_oben 1 "src/schichten.txt:3: regeln darf oben nur einbinden, wenn oben in einer früheren Zeile steht"

baum
sed -i 's/| basis |$/| basis, oben |/' docs/architektur.md
erwarte doku_anders 1 "docs/architektur.md: src/regeln/ darf laut src/schichten.txt basis einbinden, die Tabelle hier sagt anderes"

baum
sed -i '/src\/oben\//d' docs/architektur.md
erwarte doku_ohne_zeile 1 "docs/architektur.md: der Schichtentabelle fehlt die Zeile für src/oben/"

exit $fehler
