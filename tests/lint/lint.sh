#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The checks over the tracked files of a git checkout:
#   lint.sh format SOURCE_DIR   every C++ file as clang-format (.clang-format) writes it
#   lint.sh reuse SOURCE_DIR    licence and copyright of every file (REUSE)
#   lint.sh layers SOURCE_DIR   the core (src/core, tests/core) names no Qt and no gui/ header,
#                               and every source file is in one of the two layers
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
  layers)
    status=0
    # A Qt header, a gui/ header or a Qt class used in the core (comments may name them).
    if found=$(git ls-files -z 'src/core/*' 'tests/core/*' 'tests/support/core/*' |
      xargs -0 grep -nE '#include *[<"](Q|gui/)|\bQ[A-Z][A-Za-z]+\b|Q_OBJECT' | grep -vE '^[^:]+:[0-9]+: *//'); then
      echo "The core uses the UI layer or Qt:" >&2; echo "$found" >&2; status=1
    fi
    if found=$(git ls-files 'src/*' | grep -vE '^src/(core|gui)/|^src/CMakeLists.txt$'); then
      echo "Source files outside src/core and src/gui:" >&2; echo "$found" >&2; status=1
    fi
    exit "$status" ;;
  *) echo "unknown check: $check" >&2; exit 2 ;;
esac
