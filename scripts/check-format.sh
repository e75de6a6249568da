#!/usr/bin/env bash
# Fails, naming the files, when a C++ source of the game, its tests, benchmarks or tools does not
# follow the house style in .clang-format. `clang-format -i FILE` puts a file right.
set -uo pipefail
cd "$(dirname "$0")/.."
bad=$(git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h' |
  xargs -0 -P "$(nproc)" -n 16 sh -c 'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh)
if [ -n "$bad" ]; then
  echo "Not in the house style (.clang-format); run clang-format -i on:"
  echo "$bad" | sed 's/^/  /'
  exit 1
fi
