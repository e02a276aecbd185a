#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# translations.sh LUPDATE SOURCE_DIR LUPDATE_OPTION...
# The committed translations are in step with the code: lupdate, run as the
# tessivar_lupdate target runs it, finds no text they lack and none they hold
# that the code has dropped, and no entry of any language is left unfinished.
set -euo pipefail
lupdate=$1
source_dir=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
files=("$source_dir"/translations/tessivar_*.ts)
if [ ! -e "${files[0]}" ]; then
  echo "No translations in $source_dir/translations" >&2
  exit 1
fi
copies=()
for file in "${files[@]}"; do
  cp "$file" "$work/"
  copies+=("$work/$(basename "$file")")
done
(cd "$source_dir" && "$lupdate" "$@" src -ts "${copies[@]}") >"$work/lupdate.log" 2>&1 || {
  cat "$work/lupdate.log" >&2
  exit 1
}
for file in "${files[@]}"; do
  name=$(basename "$file")
  if ! diff -u "$file" "$work/$name" >"$work/$name.diff"; then
    echo "$name is not in step with the code (build the tessivar_lupdate target):" >&2
    cat "$work/$name.diff" >&2
    status=1
  fi
  if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$file" >"$work/$name.open"; then
    echo "$name has entries without a finished translation:" >&2
    grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$file" >&2
    status=1
  fi
done
exit "$status"
