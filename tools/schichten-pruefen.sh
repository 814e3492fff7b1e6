#!/usr/bin/env bash
# Fails when a file of src/ includes a header of a folder that its row of src/schichten.txt does not name,
# names every include loop between the folders, and checks that the layer table of docs/architektur.md says
# the same as src/schichten.txt. Usage: tools/schichten-pruefen.sh [ROOT] (the repository by default).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
tabelle=src/schichten.txt
doku=docs/architektur.md
for datei in "$tabelle" "$doku"; do
  [ -f "$datei" ] || { echo "Schichten: $datei fehlt" >&2; exit 2; }
done

# One stream of tagged lines: T the table, O the folders, I the include lines (sorted, so that the report
# reads the same on every machine), D the documentation.
{
  sed 's/^/T\t/' "$tabelle"
  for ordner in src/*/; do printf 'O\t%s\n' "$(basename "$ordner")"; done
  { grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' src ||
      true; } | sort -t: -k1,1 -k2,2n | sed 's/^/I\t/'
  sed 's/^/D\t/' "$doku"
} | awk -F'\t' -v TABELLE="$tabelle" -v DOKU="$doku" '
function fehler(text) { print text; ++fehlerzahl }
function liste(ordner,    s, i) {
  s = ""
  for (i = 1; i <= anzahl; ++i) if ((ordner SUBSEP name[i]) in darf) s = s (s == "" ? "" : ", ") name[i]
  return s == "" ? "nichts" : s
}
function erlaubt(ordner,    l) {
  l = liste(ordner)
  return ordner " darf " (l == "nichts" ? "" : "nur ") l " einbinden"
}
# The shortest way von ~> nach along the includes found, as "a → b → ..."; empty when there is none.
function weg(von, nach,    kopf, ende, schlange, vorher, u, v, i, s) {
  kopf = ende = 1; schlange[1] = von; vorher[von] = ""
  while (kopf <= ende) {
    u = schlange[kopf++]
    if (u == nach) {
      s = u
      while (vorher[u] != "") { u = vorher[u]; s = u " → " s }
      return s
    }
    for (i = 1; i <= anzahl; ++i) {
      v = name[i]
      if ((u SUBSEP v) in kante && !(v in vorher)) { vorher[v] = u; schlange[++ende] = v }
    }
  }
  return ""
}
# A loop written from its alphabetically first folder, so that each is named once.
function schleife(weg_,    teile, n, i, k, beste, s) {
  n = split(weg_, teile, " → ") - 1
  beste = 1
  for (i = 2; i <= n; ++i) if (teile[i] < teile[beste]) beste = i
  s = teile[beste]
  for (k = 1; k <= n; ++k) s = s " → " teile[(beste + k - 1) % n + 1]
  return s
}
$1 == "T" {
  ++tabellenzeile
  zeile = $2; sub(/#.*/, "", zeile); gsub(/,/, " ", zeile)
  if (zeile ~ /^[[:space:]]*$/) next
  if (zeile !~ /^[[:space:]]*[a-z_]+:/) { fehler(TABELLE ":" tabellenzeile ": Zeile ohne \"ordner:\""); next }
  split(zeile, teil, ":"); o = teil[1]; gsub(/[[:space:]]/, "", o)
  if (o in stufe) { fehler(TABELLE ":" tabellenzeile ": " o " steht zweimal da"); next }
  n = split(teil[2], ziele, /[[:space:]]+/)
  for (i = 1; i <= n; ++i) {
    if (ziele[i] == "") continue
    # Only folders of earlier rows: so the table itself has no loop.
    if (!(ziele[i] in stufe))
      fehler(TABELLE ":" tabellenzeile ": " o " darf " ziele[i] " nur einbinden, wenn " ziele[i] " in einer früheren Zeile steht")
    darf[o SUBSEP ziele[i]] = 1
  }
  stufe[o] = ++anzahl; name[anzahl] = o
  next
}
$1 == "O" {
  ordner[$2] = 1
  if (!($2 in stufe)) fehler(TABELLE ": der Ordner src/" $2 "/ fehlt")
  next
}
$1 == "I" {
  zeile = $0; sub(/^I\t/, "", zeile)
  datei = zeile; sub(/:.*/, "", datei)
  nummer = zeile; sub(/^[^:]*:/, "", nummer); sub(/:.*/, "", nummer)
  n = split(datei, pfad, "/")
  if (n < 3) next # src/main.cpp stands above every folder
  von = pfad[2]
  nach = zeile; sub(/^[^"]*"/, "", nach); sub(/\/.*/, "", nach)
  if (von == nach || !(nach in ordner) || !(von in stufe)) next
  kante[von SUBSEP nach] = 1
  if (!((von SUBSEP nach) in darf)) {
    fehler(datei ":" nummer ": " von " → " nach " ist gegen die Schichten (" erlaubt(von) ")")
  }
  next
}
$1 == "D" {
  # The rows of the layer table: "| `src/NAME/` | what it holds | the folders it includes |".
  zeile = $0; sub(/^D\t/, "", zeile)
  if (zeile !~ /^\| *`src\/[a-z_]+\/` *\|/) next
  n = split(zeile, zelle, "|")
  o = zelle[2]; gsub(/[ `]/, "", o); sub(/^src\//, "", o); sub(/\/$/, "", o)
  genannt = zelle[n - 1]; gsub(/[`,]/, " ", genannt); gsub(/—/, " ", genannt)
  doku[o] = 1
  if (!(o in stufe)) { fehler(DOKU ": die Zeile für src/" o "/ hat keine in " TABELLE); next }
  k = split(genannt, namen, /[[:space:]]+/)
  delete gefunden
  for (i = 1; i <= k; ++i) if (namen[i] != "") gefunden[namen[i]] = 1
  gleich = 1
  for (i = 1; i <= anzahl; ++i)
    if (((o SUBSEP name[i]) in darf) != (name[i] in gefunden)) gleich = 0
  for (g in gefunden) if (!(g in stufe)) gleich = 0
  if (!gleich) fehler(DOKU ": src/" o "/ darf laut " TABELLE " " liste(o) " einbinden, die Tabelle hier sagt anderes")
  next
}
END {
  for (i = 1; i <= anzahl; ++i)
    if (!(name[i] in doku)) fehler(DOKU ": der Schichtentabelle fehlt die Zeile für src/" name[i] "/")
  schleifen = 0
  for (i = 1; i <= anzahl; ++i) for (j = 1; j <= anzahl; ++j) {
    von = name[i]; nach = name[j]
    if (!((von SUBSEP nach) in kante)) continue
    zurueck = weg(nach, von)
    if (zurueck == "") continue
    s = schleife(von " → " zurueck)
    if (s in genannt_) continue
    genannt_[s] = 1; ++schleifen
    print "Schleife: " s | "sort"
  }
  close("sort")
  if (fehlerzahl + schleifen == 0) { print "Schichten: jede Einbindung in erlaubter Richtung, keine Schleife"; exit 0 }
  print "Schichten: " fehlerzahl (fehlerzahl == 1 ? " Befund, " : " Befunde, ") schleifen \
    (schleifen == 1 ? " Schleife" : " Schleifen") " zwischen den Ordnern (siehe oben)"
  exit 1
}'
