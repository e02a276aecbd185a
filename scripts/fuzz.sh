#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang (ASan + UBSan) in build/fuzz, writes
# the seed corpora and fuzzes the profile list file loader, then the settings
# file's reader and writer.
#   scripts/fuzz.sh --short        a fixed number of inputs, about a minute
#   scripts/fuzz.sh --seconds N    a long run of N seconds (3600 without options);
#                                  each (new inputs are kept in fuzz/corpus-run/ and
#                                  fuzz/settings-corpus-run/)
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

# The settings file: a file QSettings wrote, and the odd ends it may hold.
settings_seeds="$build/settings-seed-corpus"
rm -rf "$settings_seeds"
mkdir -p "$settings_seeds"
printf '[Readings]\nCountFromStartOfSpring=true\nPdfFolder=/home/ann/My PDFs\n' >"$settings_seeds/plain"
printf '; mine\r\n[Other]\nk="a, b" ; c\n\n[Readings]\nPdfFolder = "x;y\n' >"$settings_seeds/odd"
printf '[%%General]\nx=@ByteArray(\\0\\x1)\nReadings\\PdfFolder=\\x4e2d\\\n' >"$settings_seeds/escapes"
if $short; then
  settings_corpus="$build/settings-corpus-short"
  rm -rf "$settings_corpus"
else
  settings_corpus="$root/fuzz/settings-corpus-run"
fi
mkdir -p "$settings_corpus"
echo "Fuzzing the settings file's reader and writer"
"$build/bin/settings_text_fuzz" "${options[@]}" "$settings_corpus" "$settings_seeds"
