#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Started where no session bus runs (no DBUS_SESSION_BUS_ADDRESS, nothing at
# $XDG_RUNTIME_DIR/bus) on an X display, where libdbus could start a bus of
# its own with dbus-launch: neither the window, ended by SIGTERM, nor an
# export leaves a bus daemon behind, nor its address under ~/.dbus.
#
#   session_bus.sh PROGRAM SAMPLE_TOOL BUILD_DIR
#
# Exits 77 (skipped) when the X tools or dbus-launch are missing.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xdriver.sh
source "$here/xdriver.sh"

program=$1 sample=$2 build=$3

require_tools
if ! command -v dbus-launch >/dev/null; then
  echo "SKIPPED: without dbus-launch (Debian package dbus-x11) no bus could be started" \
    "to be left behind"
  exit 77
fi
E2E_ARTIFACTS=$PWD
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessivar-bus.XXXXXX")
trap cleanup EXIT
keep_to_scratch
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
work=$E2E_DIR/work
mkdir -p "$work"
"$sample" "$work/TESSIVAR.DB"
# shellcheck source=/dev/null # written by the build
source "$build/window-facts.sh"

# The bus processes started with this run's home: dbus-launch and its daemon.
buses_left() {
  local process
  for process in /proc/[0-9]*; do
    case $(cat "$process/comm" 2>/dev/null) in
    dbus-daemon | dbus-launch)
      # Another user's process cannot be read, and is not this run's.
      if { tr '\0' '\n' <"$process/environ"; } 2>/dev/null | grep -qxF "HOME=$HOME"; then
        printf '%s\n' "${process#/proc/}"
      fi
      ;;
    esac
  done
}

check_nothing_left() {
  local after=$1 left
  left=$(buses_left)
  if [[ -n $left ]]; then
    # Ended here, having been started by this run.
    ps -o pid=,args= -p "$(paste -sd, <<<"$left")" >"$E2E_DIR/buses.txt" 2>&1 || true
    # shellcheck disable=SC2086 # one process id a line
    kill $left 2>/dev/null || true
    fail "after $after a session bus runs on: $(cat "$E2E_DIR/buses.txt")"
  fi
  [[ ! -e $HOME/.dbus ]] || fail "after $after a bus address was written: $(find "$HOME/.dbus")"
  log "after $after: no session bus left"
}

start_x

start_program "$program" "$work"
wait_window_title "$TESSIVAR_WINDOW_TITLE" 600
kill -TERM "$APP_PID"
wait "$APP_PID" || fail "the window ended with status $? on SIGTERM"
APP_PID=""
check_nothing_left "the window"

(cd "$work" && "$program" --export-pdf readings.pdf) >"$E2E_DIR/export.log" 2>&1 ||
  fail "the export failed: $(cat "$E2E_DIR/export.log")"
[[ -s $work/readings.pdf ]] || fail "the export wrote no PDF"
check_nothing_left "the export"
