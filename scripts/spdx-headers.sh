#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every tracked file that has none an SPDX header (reuse annotate). The
# files that cannot carry one (pictures, JSON, the manual page, the metainfo, the
# Debian copyright file, the licence texts) are covered by .reuse/dep5.
# Safe to run again; `reuse lint` then checks the whole tree.
set -euo pipefail

# One function and one last line, each read whole before it runs: the function
# annotates this file too, which moves what follows.
main() {
  cd "$(dirname "${BASH_SOURCE[0]}")/.."
  local annotate=(reuse annotate --copyright "The Tessivar developers"
    --license GPL-3.0-or-later --year 2026 --skip-existing)

  # The files whose comment style reuse knows from their name.
  git ls-files -z | grep -zEv '\.(png|json)$|^LICENSES/|^\.reuse/' |
    xargs -0 "${annotate[@]}" --skip-unrecognised >/dev/null
  # The files whose names reuse does not know: with # comments, and C++ templates.
  git ls-files -z .ci/run .clang-format '*.desktop.in' '*.sh.in' '*.cmake.in' '*.txt' '*.supp' \
    ':!:LICENSES' | xargs -0 -r "${annotate[@]}" --style python >/dev/null
  git ls-files -z '*.h.in' '*.cpp.in' | xargs -0 -r "${annotate[@]}" --style c >/dev/null
}

main "$@"; exit
