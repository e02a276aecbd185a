#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints why each skipped test of a CTest log (Testing/Temporary/LastTest.log)
# was skipped: GoogleTest's "Skipped" message lines, QTest's "SKIP   :" lines
# and the "SKIPPED:" line of a test script that exits with its skip code.
set -euo pipefail
log=${1:?usage: $0 LastTest.log}
[[ -f "$log" ]] || exit 0

awk '
  /^[0-9]+\/[0-9]+ Test: / { test = $3 }
  # GoogleTest: "file:line: Skipped", the reason lines, then "[  SKIPPED ] name (n ms)".
  /: Skipped$/ { reason = ""; inSkip = 1; next }
  inSkip && /^\[  SKIPPED \]/ { print "SKIPPED: " test ": " reason; inSkip = 0; next }
  inSkip { reason = reason (reason == "" ? "" : " ") $0; next }
  /^SKIP   : / { sub(/^SKIP   : /, ""); print "SKIPPED: " $0; next }
  /^SKIPPED: / { print "SKIPPED: " test ": " substr($0, 10) }
' "$log"
