#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The checks over the tracked files of a git checkout:
#   lint.sh format SOURCE_DIR   every C++ file as clang-format (.clang-format) writes it
#   lint.sh reuse SOURCE_DIR    licence and copyright of every file (REUSE)
#   lint.sh layers SOURCE_DIR   the core (src/core, tests/core) names no Qt and no gui/ header,
#                               every source file is in one of the two layers, every test in
#                               the folder of what it tests, no two tests of one file name,
#                               and every include runs down the folder order below
#   lint.sh paths SOURCE_DIR    every repository path README.md and CONTRIBUTING.md name exists
# Outside a git checkout the tracked files are unknown (and reuse would read the
# build folders too), so both are skipped (CTest skip code 77).
set -euo pipefail
if (($# != 2)); then
  echo "usage: $0 format|reuse|layers|paths SOURCE_DIR" >&2
  exit 2
fi
check=$1
cd "$2"

if ! error=$(git rev-parse --is-inside-work-tree 2>&1); then
  echo "SKIPPED: $check check: git cannot list the tracked files: ${error%%$'\n'*}"
  exit 77
fi

# The folders of each layer, lowest first: a file may include its own folder and
# those before it (and a gui file any core folder). Tests in tests/core/FOLDER and
# tests/ui/FOLDER are held to the folder they test.
core_order="common files instance rules astronomy arithmetic profile words layout report session"
gui_order="text settings widgets paper dialogs window instance app"
folder_order='
  BEGIN {
    n = split("'"$core_order"'", c, " "); for (i = 1; i <= n; i++) rank["core/" c[i]] = i
    n = split("'"$gui_order"'", g, " "); for (i = 1; i <= n; i++) rank["gui/" g[i]] = i
  }
  FNR == 1 {
    split(FILENAME, part, "/"); own = ""
    if (part[1] == "src") own = part[2] "/" part[3]
    else if (part[2] == "core" && ("core/" part[3]) in rank) own = "core/" part[3]
    else if (part[2] == "ui" && ("gui/" part[3]) in rank) own = "gui/" part[3]
  }
  own != "" && match($0, /^#include "(core|gui)\/[a-z]+\//) {
    split(substr($0, RSTART + 10, RLENGTH - 11), inc, "/"); target = inc[1] "/" inc[2]
    if (!(target in rank)) next
    layer = substr(own, 1, index(own, "/") - 1)
    if (inc[1] == layer && rank[target] > rank[own]) printf "%s:%d: %s\n", FILENAME, FNR, $0
  }'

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
    # tests/core/FOLDER and tests/ui/FOLDER, FOLDER one of its layer's.
    if found=$(git ls-files 'tests/core/*' 'tests/ui/*' | awk -v core="$core_order" -v gui="$gui_order" '
      BEGIN { n = split(core, c, " "); for (i = 1; i <= n; i++) known["core/" c[i]] = 1
              n = split(gui, g, " "); for (i = 1; i <= n; i++) known["ui/" g[i]] = 1 }
      { split($0, part, "/") }
      part[3] == "CMakeLists.txt" || part[3] == "lsan.supp" { next }
      !((part[2] "/" part[3]) in known) || part[5] != "" { print }'); [ -n "$found" ]; then
      echo "Tests outside the folder of a source folder (tests/core/FOLDER, tests/ui/FOLDER):" >&2
      echo "$found" >&2; status=1
    fi
    if found=$(git ls-files 'tests/core/*' 'tests/ui/*' 'tests/support/*' | grep -E '\.(cpp|h)$' |
      awk -F/ '{ seen[$NF] = seen[$NF] " " $0; count[$NF]++ }
               END { for (name in count) if (count[name] > 1) print name ":" seen[name] }'); [ -n "$found" ]; then
      echo "Test files of one name:" >&2; echo "$found" >&2; status=1
    fi
    found=$(git ls-files -z 'src/*' 'tests/core/*' 'tests/ui/*' | xargs -0 awk "$folder_order")
    if [ -n "$found" ]; then
      echo "Includes that run up the folder order (core: $core_order; gui: $gui_order):" >&2
      echo "$found" >&2; status=1
    fi
    exit "$status" ;;
  paths)
    # A path is a backquoted word or a link's target that starts with a tracked
    # top-level folder; a source named without its suffix (`src/gui/text/Cp1252`)
    # stands for its .h and .cpp. Words in capitals (FOLDER, tessivar_LANGUAGE.ts) are
    # placeholders.
    tops=$(git ls-files | awk -F/ 'NF > 1 { print $1 }' | sort -u | paste -sd'|')
    missing=$(grep -noE '`[^`]+`|\]\([^)]+\)' README.md CONTRIBUTING.md |
      sed -E 's/^([^:]+:[0-9]+:)(`"?|\]\()([^ `")]*).*/\1\3/' |
      grep -E "^[^:]+:[0-9]+:($tops)/" | grep -vE ':[^:]*(/.*[/_][A-Z]{3,}([._/]|$)|\.\.\.|…|<|\*)' |
      while IFS=: read -r doc line path; do
        [ -e "$path" ] || [ -e "$path.h" ] || [ -e "$path.cpp" ] || echo "$doc:$line: $path"
      done)
    if [ -n "$missing" ]; then
      echo "Paths named in the documents that the tree does not hold:" >&2; echo "$missing" >&2; exit 1
    fi ;;
  *) echo "unknown check: $check" >&2; exit 2 ;;
esac
