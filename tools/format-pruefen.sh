#!/usr/bin/env bash
# Fails when a C++ file of src/, tests/ or tools/ is not as clang-format (the root's .clang-format) writes it,
# and lists those files.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format fehlt (Paket clang-format)" >&2; exit 2; }
abweichend=$(find src tests tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
             xargs -0 -P 8 -n 16 sh -c 'for d; do clang-format --dry-run --Werror "$d" >/dev/null 2>&1 || echo "$d"; done' _ |
             sort)
if [ -n "$abweichend" ]; then
  echo "$abweichend"
  anzahl=$(echo "$abweichend" | wc -l)
  if [ "$anzahl" = 1 ]; then was="1 Datei weicht"; else was="$anzahl Dateien weichen"; fi
  echo "clang-format: $was ab (siehe oben; clang-format -i DATEI richtet sie)"
  exit 1
fi
echo "clang-format: alle Dateien wie formatiert"
