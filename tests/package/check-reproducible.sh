#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The same commit, checked out in two folders of different names and depths and
# packaged in each with scripts/package.sh, gives two byte-identical .debs.
# What is built is the checked-out commit (HEAD), not uncommitted changes.
#   check-reproducible.sh SOURCE_DIR WORK
#
# Exits 77 (skipped) outside a git checkout.
set -euo pipefail
root=$1 work=$2

fail() { echo "FAILED: $*" >&2; exit 1; }

if ! commit=$(git -C "$root" rev-parse --verify -q HEAD 2>/dev/null); then
  echo "SKIPPED: $root is not a git checkout, so there is no commit to build twice"
  exit 77
fi

rm -rf "$work"
folders=("$work/first" "$work/second/one/level/deeper")
for folder in "${folders[@]}"; do
  git clone -q --shared "$root" "$folder"
  git -C "$folder" checkout -q --detach "$commit"
done

# One after the other: each build uses every core.
sums=()
for folder in "${folders[@]}"; do
  bash "$folder/scripts/package.sh" "$folder/out" >"$folder/package.log" 2>&1 ||
    { cat "$folder/package.log"; fail "the build in $folder failed"; }
  sums+=("$(cd "$folder/out" && sha256sum tessivar_*.deb)")
  echo "${sums[-1]}  (built in $folder)"
done
[[ ${sums[0]} == "${sums[1]}" ]] && { echo "ok: both builds of $commit are the same"; exit 0; }

# What differs, member by member and file by file.
for folder in "${folders[@]}"; do
  mkdir -p "$folder/unpacked/data"
  (cd "$folder/unpacked" && ar x "$folder"/out/tessivar_*.deb)
  tar -xf "$folder"/unpacked/data.tar.* -C "$folder/unpacked/data"
done
cmp "${folders[0]}/unpacked/control.tar.gz" "${folders[1]}/unpacked/control.tar.gz" || true
diff -r "${folders[0]}/unpacked/data" "${folders[1]}/unpacked/data" || true
fail "two builds of $commit differ"
