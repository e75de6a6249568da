#!/usr/bin/env bash
# Installs what is missing, builds the Release game into build/ and starts it.
# Every argument is passed to the game (see ./build/sproutfall --help).
# Stdout is the game's alone: what installing and building say, errors included, goes to stderr.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh >&2
# A first build leaves warnings as warnings: a player's build must not stop on one. A build/ that is
# already a Release build (test.sh makes one, warnings as errors) is built on as it is: configuring
# it again with other flags would rebuild the whole game for nothing, and what test.sh built clean
# builds clean here too.
if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' build/CMakeCache.txt 2>/dev/null || [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPROUTFALL_WERROR=OFF >/dev/null
fi
cmake --build build --target sproutfall >&2
exec ./build/sproutfall "$@"
