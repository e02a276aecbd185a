#!/usr/bin/env bash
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
  start_x
  "$BUS_LAUNCHER" --launch-immediately >"$E2E_DIR/bus.log" 2>&1 &
  BUS_PID=$!
  openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
  WM_PID=$!
  mkdir -p "$E2E_DIR/work"
  "$build/bin/tessivar_sample" "$E2E_DIR/work/TESSIVAR.DB" >/dev/null
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  start_program "$build/bin/tessivar" "$E2E_DIR/work"
  "$PYTHON" "$here/cases.py" "$APP_PID" || fail "screen-reader cases failed"
}

if [[ ${1:-} == --inside ]]; then
  build=$(cd "$2" && pwd)
  run_session
  exit 0
fi
require_tools
require_a11y_tools
exec dbus-run-session -- bash "${BASH_SOURCE[0]}" --inside "$build"
