#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The packaged program, started on a private X server, maps only shared objects
# that its Depends bring: each one's Debian package (dpkg -S) is in Depends, or
# in the Depends of one of those, and so on. What a plain dlopen pulls in at
# run time (the platform plugin) is caught here, not by dpkg-shlibdeps.
#   check-libraries.sh DEB_FOLDER BUILD_DIR
#
# Exits 77 (skipped) when the X tools are missing.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../e2e/xdriver.sh
source "$here/../e2e/xdriver.sh"

debs=("$1"/tessivar_*.deb)
build=$2

require_tools
E2E_ARTIFACTS=$PWD
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessivar-libraries.XXXXXX")
trap cleanup EXIT

((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail "expected one package in $1"
deb=${debs[0]}
dpkg-deb -x "$deb" "$E2E_DIR/root"
# shellcheck source=/dev/null # written by the build
source "$build/window-facts.sh"

# The package names in a Depends field: versions, architectures and the choice
# between alternatives dropped (each alternative counts).
package_names() {
  tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/:[a-z0-9]*//' -e 's/[[:space:]]//g' | grep -v '^$' || true
}

# Every installed package that Depends reaches, virtual ones through the
# packages that provide them. One query for all of them, and one dpkg -S for
# all the mapped objects below: a query per package is slow on a busy machine.
declare -A reached=()
declare -A providers=()
declare -A depends_of=()
while IFS='#' read -r package provides depends; do
  depends_of[$package]+="$depends, "
  [[ -n $provides ]] || continue
  for virtual in $(printf '%s' "$provides" | package_names); do
    providers[$virtual]+=" $package"
  done
done < <(dpkg-query -W -f='${Package}#${Provides}#${Depends}, ${Pre-Depends}\n')
queue=($(dpkg-deb -f "$deb" Depends | package_names))
while ((${#queue[@]})); do
  package=${queue[0]}
  queue=("${queue[@]:1}")
  [[ -z ${reached[$package]:-} ]] || continue
  reached[$package]=1
  # shellcheck disable=SC2206 # a list of package names
  queue+=(${providers[$package]:-})
  queue+=($(printf '%s' "${depends_of[$package]:-}" | package_names))
done
log "Depends reaches ${#reached[@]} installed packages"

keep_to_scratch
no_session_bus
start_x
start_program "$E2E_DIR/root/usr/bin/tessivar" "$E2E_DIR"
wait_window_title "$TESSIVAR_WINDOW_TITLE" 600
mapped=$(awk '$6 ~ /\.so(\.[0-9.]+)?$/ {print $6}' "/proc/$APP_PID/maps" | sort -u)
[[ $mapped == *libqxcb.so* ]] || fail "the program has not loaded the xcb platform plugin"

# Debian 12 lists /lib's files under /lib, which is /usr/lib.
queries=()
while read -r object; do
  queries+=("$object")
  [[ $object != /usr/lib/* ]] || queries+=("${object#/usr}")
done <<<"$mapped"
declare -A owners=()
while IFS= read -r line; do
  [[ $line != diversion* ]] || continue
  owners[${line##*: }]+="${line%: *}, "
done < <(dpkg -S "${queries[@]}" 2>/dev/null || true)

count=0 missing=()
while read -r object; do
  count=$((count + 1))
  found=${owners[$object]:-${owners[${object#/usr}]:-}}
  [[ -n $found ]] || fail "no Debian package has $object"
  packages=$(printf '%s' "$found" | package_names)
  in_depends=""
  for package in $packages; do
    [[ -z ${reached[$package]:-} ]] || in_depends=1
  done
  [[ -n $in_depends ]] || missing+=("$object ($(echo $packages))")
done <<<"$mapped"
((${#missing[@]} == 0)) || fail "outside Depends: ${missing[*]}"
log "ok: all $count mapped shared objects come from packages that Depends brings"
