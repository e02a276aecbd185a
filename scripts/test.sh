#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the test configuration (ASan + UBSan) and
# runs the whole suite: a short fuzz run, then unit, GUI (offscreen), desktop
# files, end to end, the Debian package and the lint checks. Prints why each
# skipped test was skipped, also when a test failed, and exits non-zero then,
# or when the run left something new in the home folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh" test

cd "$root"
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"

# No test may write into the home folder: what is in it (two levels deep) is
# compared after the run.
home_entries() { find "$HOME" -mindepth 1 -maxdepth 2 2>/dev/null | sort; }
home_before=$(home_entries)

# Through bash, so that a lost execute bit cannot drop the fuzz run.
bash "$root/scripts/fuzz.sh" --short

status=0
ctest --preset test -j "$jobs" || status=$?
bash "$root/scripts/skip-reasons.sh" "$root/build/test/Testing/Temporary/LastTest.log"

if added=$(comm -13 <(printf '%s\n' "$home_before") <(home_entries) | grep .); then
  echo "FAILED: the tests left new entries in $HOME:" >&2
  sed 's/^/  /' <<<"$added" >&2
  status=1
fi
exit "$status"
