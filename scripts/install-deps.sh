#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that are not installed yet:
#   scripts/install-deps.sh run     what building, running and packaging need
#   scripts/install-deps.sh [test]  that and what the tests add
# Safe to run again: with everything present it only checks, and needs no root.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

case "${1:-test}" in
  run) lists=("$here/packages-run.txt") ;;
  test) lists=("$here/packages-run.txt" "$here/packages-test.txt") ;;
  *) echo "usage: $0 [run | test]" >&2; exit 2 ;;
esac

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done < <(cat "${lists[@]}")

((${#missing[@]} == 0)) && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt may be running (unattended upgrades on a fresh desktop): wait
# for it rather than fail.
wait_for_lock=(-o DPkg::Lock::Timeout=600)
"${sudo[@]}" apt-get "${wait_for_lock[@]}" update -q
"${sudo[@]}" apt-get "${wait_for_lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
