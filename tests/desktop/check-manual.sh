#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page and --help agree: the same exit statuses, each first told in
# the same words (the page may go on), and the page's ENVIRONMENT names every
# variable that the program's messages and --help name.
#   check-manual.sh PROGRAM MANUAL_PAGE
set -euo pipefail
program=$1 page=$2

fail() { echo "FAILED: $*" >&2; exit 1; }

# "N text" a line, from the help's "Exit status:" block (continued lines joined).
help_statuses() {
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | awk '
    /^Exit status:/ { inside = 1; next }
    inside && /^  [0-9]  / { if (line) print line; line = substr($0, 3); sub(/  /, " ", line); next }
    inside && /^     / { sub(/^ +/, ""); line = line " " $0; next }
    inside { inside = 0 }
    END { if (line) print line }'
}

# The same from the page's EXIT STATUS section: ".TP", ".B N", then the text.
page_statuses() {
  awk '
    /^\.SH/ { inside = ($0 ~ /"EXIT STATUS"/); next }
    !inside { next }
    /^\.TP/ { if (line) print line; line = ""; next }
    /^\.B [0-9]+$/ && line == "" { line = $2; next }
    { sub(/^\.[A-Z]+ /, ""); line = line " " $0 }
    END { if (line) print line }' "$page" | sed -e 's/\\-/-/g'
}

help=$(help_statuses)
told_in_page=$(page_statuses)
[[ -n $help ]] || fail "--help gives no exit statuses"
[[ $(cut -d' ' -f1 <<<"$help") == "$(cut -d' ' -f1 <<<"$told_in_page")" ]] ||
  fail "--help gives the statuses $(cut -d' ' -f1 <<<"$help" | xargs), the page" \
    "$(cut -d' ' -f1 <<<"$told_in_page" | xargs)"
while read -r status text; do
  told=$(awk -v s="$status" '$1 == s { $1 = ""; print substr($0, 2) }' <<<"$told_in_page")
  [[ ${told,,} == "${text,,}."* ]] ||
    fail "status $status: --help says \"$text\", the page \"$told\""
  echo "ok: status $status: $text"
done <<<"$help"

# The variables the program names: in --help ($NAME), in the line of a start
# without a display, and those of the messages that cannot be had here without
# harm (no home folder; a display that refuses) or that Qt reads (its settings).
environment=$(awk '/^\.SH/ { inside = ($2 == "ENVIRONMENT"); next }
  inside && /^\.B/ { for (i = 2; i <= NF; ++i) print $i }' "$page" | tr -d ',"')
variables="$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -o '\$[A-Z_]*' | tr -d '$')
$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 | grep -o '[A-Z_]\{4,\}' || true)
HOME XDG_DATA_HOME DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CONFIG_HOME"
for variable in $variables; do
  grep -qx "$variable" <<<"$environment" || fail "the page's ENVIRONMENT does not name $variable"
done
echo "ok: the page names $(printf '%s\n' $variables | sort -u | xargs)"

# Each example as man renders it, copied back into a shell, gives the words the
# page's source means: its quotes and dashes survive the rendering.
#   the source: "\(dq" and "\-" are the shell's " and -, "\e" its \, "\ " a space
source_examples=$(awk '/^\.SH/ { inside = ($2 == "EXAMPLES"); next }
  inside && /^(\.B "?)?tessivar / { sub(/^\.B "?/, ""); sub(/"$/, ""); line = $0
    while (line ~ /\\e$/ && (getline next_line) > 0) { sub(/\\e$/, "", line); line = line next_line }
    print line }' "$page" | sed -e 's/\\(dq/"/g' -e 's/\\-/-/g' -e 's/\\ / /g')
rendered_examples=$(LANG=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | awk '
  /^EXAMPLES/ { inside = 1; next } /^[A-Z]/ { inside = 0 }
  inside && /^ +tessivar / { sub(/^ +/, ""); line = $0
    while (line ~ /\\$/ && (getline next_line) > 0) { sub(/\\$/, "", line); sub(/^ +/, " ", next_line); line = line next_line }
    print line }')
[[ -n $source_examples ]] || fail "the page has no examples"
[[ $(wc -l <<<"$source_examples") == "$(wc -l <<<"$rendered_examples")" ]] ||
  fail "man renders $(wc -l <<<"$rendered_examples") examples of the page's $(wc -l <<<"$source_examples")"
words() { eval "printf '[%s]' $1"; }
while IFS= read -r meant <&3 && IFS= read -r shown <&4; do
  [[ $(words "$shown") == "$(words "$meant")" ]] ||
    fail "the example \"$meant\" renders as \"$shown\", which a shell reads as $(words "$shown")"
  echo "ok: the example $(words "$shown")"
done 3<<<"$source_examples" 4<<<"$rendered_examples"

