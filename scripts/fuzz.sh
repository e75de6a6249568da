#!/usr/bin/env bash
# Builds the serialized-text reader's libFuzzer target with clang in its own build directory and
# runs it for 60 seconds on the seed corpus; any crash, leak or sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPROUTFALL_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target serial_fuzz
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# New inputs go to a scratch corpus; the seeds in tests/data stay as committed.
"$BUILD/tests/fuzz/serial_fuzz" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -artifact_prefix="$BUILD/" -print_final_stats=1 "$WORK" tests/data/fuzz-serial
echo "serial_fuzz: no crash in 60 s"
