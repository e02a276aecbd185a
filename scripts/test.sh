#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (ASan + UBSan) and
# runs the whole suite: unit, GUI (offscreen), end to end, and a short fuzz run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSIVAR_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs"

if [[ -x "$root/scripts/fuzz.sh" ]]; then
  "$root/scripts/fuzz.sh" --short
fi

ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600
# CTest only counts a skipped test; say why it was skipped.
grep -h '^SKIPPED:' "$build/Testing/Temporary/LastTest.log" || true
