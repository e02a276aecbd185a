#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package tessivar_VERSION_ARCH.deb with cpack from a Release
# build with Debian's hardening flags (CMake preset "package").
#   scripts/package.sh                    builds in build/package, writes the .deb here
#   scripts/package.sh OUTPUT [BUILD]     writes the .deb into OUTPUT, builds in BUILD
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-.}")
build=$(realpath -m "${2:-$root/build/package}")

"$root/scripts/install-deps.sh" run

# Every time stamp in the package is the commit's, so that the same commit
# gives the same bytes; one given by the caller wins.
if [[ -z ${SOURCE_DATE_EPOCH:-} && -e $root/.git ]]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi

(cd "$root" && cmake --preset package -B "$build" >/dev/null)
cmake --build "$build" -j "$(nproc)"

staging="$build/cpack"
rm -f "$staging"/*.deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$staging" >/dev/null
mkdir -p "$out"
for deb in "$staging"/*.deb; do
  mv -f "$deb" "$out/"
  echo "wrote $out/$(basename "$deb")"
done
