#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The checks over the tracked files of a git checkout:
#   lint.sh format SOURCE_DIR   every C++ file as clang-format (.clang-format) writes it
#   lint.sh reuse SOURCE_DIR    licence and copyright of every file (REUSE)
# Outside a git checkout the tracked files are unknown (and reuse would read the
# build folders too), so both are skipped (CTest skip code 77).
set -euo pipefail
check=$1
cd "$2"

if ! error=$(git rev-parse --is-inside-work-tree 2>&1); then
  echo "SKIPPED: $check check: git cannot list the tracked files: ${error%%$'\n'*}"
  exit 77
fi

case "$check" in
  format) git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror ;;
  reuse) reuse lint ;;
  *) echo "unknown check: $check" >&2; exit 2 ;;
esac
