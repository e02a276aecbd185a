#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang (ASan + UBSan) in build/fuzz, writes
# the seed corpus and fuzzes the profile list file loader.
#   scripts/fuzz.sh --short        a fixed number of inputs, about a minute
#   scripts/fuzz.sh --seconds N    a long run of N seconds (3600 without options);
#                                  new inputs are kept in fuzz/corpus-run/
# A failing input is written to build/fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

short=false
seconds=3600
while (($#)); do
  case "$1" in
    --short) short=true ;;
    --seconds) seconds=${2:?--seconds needs a number}; shift ;;
    *) echo "usage: $0 [--short | --seconds N]" >&2; exit 2 ;;
  esac
  shift
done

build="$root/build/fuzz"
(cd "$root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$(nproc)")

seeds="$build/seed-corpus"
rm -rf "$seeds"
mkdir -p "$seeds" "$build/artifacts"
"$build/bin/profile_file_seeds" "$seeds"

options=(-max_len=8192 -artifact_prefix="$build/artifacts/" -print_final_stats=1)
if $short; then
  # Same inputs every time: a fixed seed over a fresh corpus.
  corpus="$build/corpus-short"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  options+=(-seed=1 -runs=400000)
else
  corpus="$root/fuzz/corpus-run"
  mkdir -p "$corpus"
  options+=(-max_total_time="$seconds")
fi
echo "Fuzzing the profile list file loader ($($short && echo short || echo "$seconds s"))"
"$build/bin/load_profile_file_fuzz" "${options[@]}" "$corpus" "$seeds"
