#!/usr/bin/env bash
# Installs what is missing, builds the Release game into build/ and starts it.
# Every argument is passed to the game (see ./build/sproutfall --help).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target sproutfall
exec ./build/sproutfall "$@"
