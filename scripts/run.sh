#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the current
# directory, where it keeps TESSIVAR.DB.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSIVAR_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

exec "$build/bin/tessivar" "$@"
