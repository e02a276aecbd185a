#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The layers lint itself: in a copy of the tracked tree it passes, and each
# file below, added alone, makes it fail and be named.
#   layers_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIPPED: git cannot list the tracked files of $source_dir"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tessivar-lint-XXXXXX")
trap 'rm -rf "$work"' EXIT

# file | what it holds
cases='src/core/files/UpwardCore.h|#include "core/profile/ProfileRecord.h"
src/gui/text/UpwardGui.h|#include "gui/window/MainWindow.h"
src/core/rules/QtInCore.h|#include <QString>
tests/core/files/UpwardTest.cpp|#include "core/profile/ProfileFile.h"
tests/ui/text/UpwardTest.cpp|#include "gui/dialogs/ProfileDialog.h"
tests/core/FlatTest.cpp|#include "core/files/FileError.h"
tests/ui/nowhere/ElsewhereTest.cpp|#include "gui/text/Cp1252.h"
tests/ui/window/ProfileFileTest.cpp|#include "gui/window/MainWindow.h"
src/Stray.cpp|int Stray;'

copy() {
  rm -rf "$work/tree"; mkdir "$work/tree"
  git -C "$source_dir" ls-files -z src tests | (cd "$source_dir" && xargs -0 cp --parents -t "$work/tree")
  git -C "$work/tree" init -q && git -C "$work/tree" add -A
}
lint() { bash "$source_dir/tests/lint/lint.sh" layers "$work/tree" 2>&1; }

status=0
copy
if ! said=$(lint); then
  echo "FAIL: the copy of the tree does not pass:"; echo "$said"; status=1
fi
while IFS='|' read -r file text; do
  copy
  mkdir -p "$work/tree/$(dirname "$file")"
  printf '%s\n' "$text" >"$work/tree/$file"
  git -C "$work/tree" add "$file"
  if said=$(lint); then
    echo "FAIL: $file ($text) passes"; status=1
  elif ! grep -qF "$file" <<<"$said"; then
    echo "FAIL: $file fails the lint unnamed:"; echo "$said"; status=1
  else
    echo "ok: $file"
  fi
done <<<"$cases"
exit "$status"
