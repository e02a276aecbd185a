#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the program and starts it in the current
# directory, where it keeps TESSIVAR.DB.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-deps.sh" run

cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
cd - >/dev/null

exec "$root/build/release/bin/tessivar" "$@"
