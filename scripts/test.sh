#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the test configuration (ASan + UBSan) and
# runs the whole suite: a short fuzz run, then unit, GUI (offscreen), desktop
# files, end to end, the Debian package and the lint checks. Prints why each
# skipped test was skipped, also when a test failed, and exits non-zero then.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh" test

cd "$root"
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"

# Through bash, so that a lost execute bit cannot drop the fuzz run.
bash "$root/scripts/fuzz.sh" --short

status=0
ctest --preset test -j "$jobs" || status=$?
bash "$root/scripts/skip-reasons.sh" "$root/build/test/Testing/Temporary/LastTest.log"
exit "$status"
