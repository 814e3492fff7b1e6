#!/usr/bin/env bash
# Plays every golden script anew, each in a fresh working directory as ctest does, and rewrites its
# expected transcript; then shows which ones changed. Usage: tools/drehbuch-erneuern.sh [RUNNER]
set -euo pipefail
cd "$(dirname "$0")/.."
runner=$(realpath "${1:-build/kaufrado-drehbuch}")
[ -x "$runner" ] || { echo "Kein Skriptläufer unter $runner: erst bauen (make test)" >&2; exit 1; }
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
for skript in "$PWD"/tests/drehbuch/*.txt; do
  name=$(basename "$skript" .txt)
  mkdir "$arbeit/$name"
  # Status 2 ends a transcript with its FEHLER line, which a script may expect; 1 is a crash of the runner.
  status=0
  (cd "$arbeit/$name" && "$runner" "$skript" >transkript.txt) || status=$?
  if [ "$status" -ne 0 ] && [ "$status" -ne 2 ]; then
    echo "$name: interner Fehler des Skriptläufers (Status $status), Transkript nicht übernommen" >&2
    fehler=1
    continue
  fi
  cp "$arbeit/$name/transkript.txt" "tests/drehbuch/$name.erwartet"
done
echo "Transkripte neu geschrieben; geändert:"
git diff --stat -- tests/drehbuch
git ls-files --others --exclude-standard -- tests/drehbuch | sed "s/^/ neu: /"
exit "$fehler"
