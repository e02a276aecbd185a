#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with scripts/package.sh into WORK, runs lintian on
# it, asks apt whether it would install, and runs the unpacked program.
#   check-package.sh SOURCE_DIR WORK VERSION
set -euo pipefail
root=$1 work=$2 version=$3

fail() { echo "FAILED: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
start=$SECONDS
bash "$root/scripts/package.sh" "$work/out" "$work/build" >"$work/package.log" 2>&1 ||
  { cat "$work/package.log"; exit 1; }
debs=("$work"/out/tessivar_*.deb)
((${#debs[@]} == 1)) || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
echo "built $(basename "$deb") in $((SECONDS - start)) s: $(stat -c %s "$deb") bytes," \
  "installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"

# Information tags are no faults: hardening-no-fortify-functions, for one, only
# says that the program calls no C library function that fortify can check.
status=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
((status == 0)) || fail "lintian found errors or warnings"

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* ]] || fail "Depends misses the Qt libraries"
[[ $depends == *libqt6printsupport6* ]] || fail "Depends misses Qt print support"
[[ $depends == *libpoppler-qt6* ]] || fail "Depends misses poppler's Qt library, which reads a plan in a PDF"
# Without the platform plugins no window opens, and libqt6gui6 only recommends them.
[[ $depends == *qt6-qpa-plugins* ]] || fail "Depends misses qt6-qpa-plugins"
[[ $(dpkg-deb -f "$deb" Recommends) == "fonts-liberation, qt6-wayland" ]] ||
  fail "Recommends is not fonts-liberation and qt6-wayland"

apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install it"; }

dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/bin/tessivar"
[[ $(file -b "$program") == *"pie executable"*", stripped"* ]] ||
  fail "the program is not a stripped position-independent executable"
# Debian's hardening flags: relro, bindnow and the stack protector.
[[ $(readelf -lW "$program") == *GNU_RELRO* ]] || fail "the program has no relro segment"
[[ $(readelf -dW "$program") == *BIND_NOW* ]] || fail "the program is not linked with -z now"
# Read whole first: grep -q would end the pipe early, and pipefail count nm's SIGPIPE.
symbols=$(nm -D "$program")
[[ $symbols == *' __stack_chk_fail'* ]] || fail "the program has no stack protector"
for doc in usr/share/man/man1/tessivar.1.gz usr/share/doc/tessivar/changelog.gz \
  usr/share/doc/tessivar/copyright; do
  [[ -f "$work/root/$doc" ]] || fail "not in the package: $doc"
done

# Both options answer before any display is opened, so none is offered.
for option in --version --help; do
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$option") ||
    fail "tessivar $option exited with status $?"
  first=${output%%$'\n'*}
  echo "tessivar $option: $first"
  [[ $option != --version || $first == *"$version"* ]] ||
    fail "tessivar --version does not name $version"
  [[ -n $first ]] || fail "tessivar $option printed nothing"
done
