#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Release benchmarks in build/bench and runs every build/bench/bin/*_bench.
# Each prints its ratios to baselines measured in the same run, e.g.
#   load 16380 profiles / read bytes in one pass = 1.23 (goal <= 1.5)
# Arguments are passed to every benchmark (e.g. --benchmark_filter=Load).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-deps.sh" test

build="$root/build/bench"
(cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench -j "$(nproc)")

shopt -s nullglob
for bench in "$build"/bin/*_bench; do
  echo "== $(basename "$bench")"
  "$bench" "$@"
done
