#!/usr/bin/env bash
# Installs what is missing, builds the Release game into build/ and starts it.
# Every argument is passed to the game (see ./build/sproutfall --help).
# Stdout is the game's alone: what installing and building say, errors included, goes to stderr.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh >&2
# test.sh shares build/ and turns warnings into errors there; a player's build must not stop on one.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPROUTFALL_WERROR=OFF >/dev/null
cmake --build build --target sproutfall >&2
exec ./build/sproutfall "$@"
