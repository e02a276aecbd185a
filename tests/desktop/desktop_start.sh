#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A start the way the desktop menu makes it: the entry's Exec line runs the
# built program on a private X server, with a fresh home folder. The window
# has the entry's Name as its title, the window class names the entry's
# command and StartupWMClass, and the program keeps its profiles in the user's
# data folder, made private, not loose in the home folder.
#
#   desktop_start.sh PROGRAM DESKTOP_FILE
#
# Exits 77 (skipped) when the X tools are missing.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/../e2e/xdriver.sh
source "$here/../e2e/xdriver.sh"

program=$1
entry=$2

require_tools
E2E_ARTIFACTS=$PWD
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessivar-desktop.XXXXXX")
trap cleanup EXIT

key() { sed -n "s/^$1=//p" "$entry"; }

read -ra command <<<"$(key Exec)"
[[ ${command[0]} == tessivar ]] || fail "the entry runs ${command[0]}, not tessivar"
keep_to_scratch
no_session_bus
home=$HOME

start_x
APP_LOG=$E2E_DIR/program.log
# The data folder by its default place, under the home folder.
(cd "$home" && exec env -u WAYLAND_DISPLAY -u XDG_DATA_HOME QT_QPA_PLATFORM=xcb \
  "$program" "${command[@]:1}" >>"$APP_LOG" 2>&1) &
APP_PID=$!

wait_window_title "$(key Name)" 600
class=$(xprop -id "$WINDOW" WM_CLASS)
expected="WM_CLASS(STRING) = \"${command[0]}\", \"$(key StartupWMClass)\""
[[ $class == "$expected" ]] || fail "the window has $class, the entry wants $expected"
log "$class"

data=$home/.local/share/tessivar
[[ -d $data ]] || fail "no data folder $data"
mode=$(stat -c %a "$data")
[[ $mode == 700 ]] || fail "the data folder has mode $mode, not 700"
log "data folder $data, mode $mode"
