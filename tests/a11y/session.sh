#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a screen reader has it: on a private X server with a window
# manager, a D-Bus session of its own and the AT-SPI bus, the accessibility
# tree is read (python3-gi, Atspi) while xdotool types. The cases are in
# cases.py.
#
#   session.sh BUILD_DIR
#
# Exits 77 (skipped) when the tools are missing. On a failure the screen is
# saved as e2e-failure.png in the current directory.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$1
PYTHON=/usr/bin/python3 # the system's, which has the gi bindings
BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher

# shellcheck source=../e2e/xdriver.sh
source "$here/../e2e/xdriver.sh"

require_a11y_tools() {
  local missing=()
  command -v dbus-run-session >/dev/null || missing+=("dbus-run-session (dbus)")
  command -v openbox >/dev/null || missing+=("openbox")
  [[ -x $BUS_LAUNCHER ]] || missing+=("$BUS_LAUNCHER (at-spi2-core)")
  "$PYTHON" -c "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi" \
    2>/dev/null || missing+=("python3 Atspi (python3-gi, gir1.2-atspi-2.0)")
  if ((${#missing[@]})); then
    echo "SKIPPED: the screen-reader test needs ${missing[*]}; scripts/install-deps.sh installs them"
    exit 77
  fi
}

# Inside the private D-Bus session: X, the AT-SPI bus, the window manager, the
# program on a file of sample profiles, and the cases.
run_session() {
  E2E_ARTIFACTS=$PWD
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessivar-a11y.XXXXXX")
  trap 'stop_process "${WM_PID:-}"; stop_process "${BUS_PID:-}"; cleanup' EXIT
  export LSAN_OPTIONS="suppressions=$here/../e2e/lsan.supp:print_suppressions=0"
  # The bus, the window manager and their settings stores keep to the scratch
  # directory, whoever runs the test; the bus is dbus-run-session's own.
  keep_to_scratch
  start_x
  mkdir -p "$E2E_DIR/work"
  "$build/bin/tessivar_sample" "$E2E_DIR/work/TESSIVAR.DB" >/dev/null
  keyboard_without_window_manager
  "$BUS_LAUNCHER" --launch-immediately >"$E2E_DIR/bus.log" 2>&1 &
  BUS_PID=$!
  start_window_manager
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  start_program "$build/bin/tessivar" "$E2E_DIR/work"
  "$PYTHON" "$here/cases.py" "$APP_PID" || fail "screen-reader cases failed"
}

# Openbox runs its start-up command once it manages the screen; a window that
# maps while it is still taking the screen over can be left unmanaged, unmapped
# and without the keyboard, which no user with a running window manager meets.
start_window_manager() {
  local ready=$E2E_DIR/openbox-ready deadline=$((SECONDS + WAIT_SECONDS))
  openbox --sm-disable --startup "touch '$ready'" >"$E2E_DIR/openbox.log" 2>&1 &
  WM_PID=$!
  until [[ -e $ready ]]; do
    kill -0 "$WM_PID" 2>/dev/null || fail "openbox did not start: $(tail -n 5 "$E2E_DIR/openbox.log")"
    ((SECONDS < deadline)) || fail "openbox was not ready within ${WAIT_SECONDS}s"
    sleep "$POLL"
  done
}

# With no window manager to hand out the keyboard, the main window takes it at
# start-up and back from each modal window by itself.
keyboard_without_window_manager() {
  start_program "$build/bin/tessivar" "$E2E_DIR/work"
  wait_window_title "$TESSIVAR_WINDOW_TITLE" 600
  local main=$WINDOW
  wait_focus "$main" "the main window at start-up"
  press alt+h Return
  wait_window_title "About"
  wait_focus "$WINDOW" "the About box"
  press Escape
  wait_focus "$main" "the main window after the About box"
  log "ok: the main window has the keyboard without a window manager"
  press ctrl+q
  wait_program_exit
}

if [[ ${1:-} == --inside ]]; then
  build=$(cd "$2" && pwd)
  # shellcheck source=/dev/null # written by the build
  source "$build/window-facts.sh"
  export TESSIVAR_WINDOW_TITLE
  run_session
  exit 0
fi
require_tools
require_a11y_tools
exec dbus-run-session -- bash "${BASH_SOURCE[0]}" --inside "$build"
