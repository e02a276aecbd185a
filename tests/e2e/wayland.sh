#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program on a real Wayland compositor, headless, with only WAYLAND_DISPLAY
# set: its window is Qt's Wayland window with the desktop id as its app id,
# and a second start on the same file ends with status 0 and its line. What is
# checked is read from the compositor itself:
#   sway    implements xdg-activation: the window, moved out of sight, comes
#           back with the focus after the second start (swaymsg -t get_tree);
#   weston  has no xdg-activation (weston 10): the window is there and stays
#           (weston-debug scene-graph), and the second start's line is the same.
# sway refuses to run as root; run as root, the test runs both the compositor
# and the program as the user nobody.
#
#   wayland.sh sway|weston PROGRAM BUILD_DIR
#
# Exits 77 (skipped) when the compositor or Qt's Wayland plugin is missing.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xdriver.sh
source "$here/xdriver.sh"

compositor=$1 program=$2 build=$3
APP_ID=example.zizivira.Tessivar

skip() {
  echo "SKIPPED: $*"
  exit 77
}

declare -A tools=([sway]="sway swaymsg" [weston]="weston weston-debug weston-info")
[[ -n ${tools[$compositor]:-} ]] || { echo "usage: $0 sway|weston PROGRAM BUILD_DIR" >&2; exit 2; }
for tool in ${tools[$compositor]} python3; do
  command -v "$tool" >/dev/null ||
    skip "the $compositor test needs $tool (Debian packages $compositor, python3)"
done
dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q 'install ok installed' ||
  skip "the $compositor test needs Qt's Wayland plugin (Debian package qt6-wayland)"

as_user=()
if (($(id -u) == 0)); then
  getent passwd nobody >/dev/null || skip "run as root, the $compositor test needs the user nobody"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  "${as_user[@]}" test -x "$program" || skip "the user nobody cannot run $program"
fi

E2E_ARTIFACTS=$PWD
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessivar-$compositor.XXXXXX")
COMPOSITOR_PID=""
trap 'stop_process "$COMPOSITOR_PID"; cleanup' EXIT
keep_to_scratch
no_session_bus
unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_ACTIVATION_TOKEN
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
work=$E2E_DIR/work
mkdir -p "$work"
((${#as_user[@]} == 0)) || chown -R nobody:nogroup "$E2E_DIR"
# shellcheck source=/dev/null # written by the build
source "$build/window-facts.sh"

# Polls COMMAND... until it succeeds; fails with WHAT after WAIT_SECONDS.
wait_until() {
  local what=$1 deadline=$((SECONDS + WAIT_SECONDS))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what within ${WAIT_SECONDS}s"
    sleep "$POLL"
  done
}

compositor_running() {
  kill -0 "$COMPOSITOR_PID" 2>/dev/null || fail "$compositor ended: $(tail -n 5 "$E2E_DIR/$compositor.log")"
}

socket_there() {
  compositor_running
  WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && find . -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1)
  [[ -n $WAYLAND_DISPLAY ]]
}

# --- sway: the tree as swaymsg gives it ---------------------------------------

start_sway() {
  printf '%s\n' 'xwayland disable' 'output HEADLESS-1 resolution 1024x768' \
    'focus_on_window_activation focus' >"$E2E_DIR/sway.config"
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway --config "$E2E_DIR/sway.config" >"$E2E_DIR/sway.log" 2>&1 &
  COMPOSITOR_PID=$!
  wait_until "sway offered no Wayland socket" socket_there
  wait_until "sway did not answer" sway_answers
}

sway_answers() {
  SWAYSOCK=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n 1)
  export SWAYSOCK
  [[ -n $SWAYSOCK ]] && "${as_user[@]}" swaymsg -t get_version >/dev/null 2>&1
}

# One line about the program's window: "PID FOCUSED WORKSPACE SHELL NAME", or
# nothing while sway has no window of the app id.
sway_window() {
  "${as_user[@]}" swaymsg -r -t get_tree | python3 -c '
import json, sys
def walk(node, workspace):
    if node.get("type") == "workspace":
        workspace = node["name"]
    if node.get("app_id") == sys.argv[1]:
        print(node["pid"], node["focused"], workspace, node.get("shell"), node["name"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child, workspace)
walk(json.load(sys.stdin), None)' "$APP_ID"
}

# --- weston: its scene graph as weston-debug gives it -------------------------

start_weston() {
  "${as_user[@]}" weston --backend=headless-backend.so --socket=wayland-tessivar --idle-time=0 \
    --debug --log="$E2E_DIR/weston.log" >/dev/null 2>&1 &
  COMPOSITOR_PID=$!
  wait_until "weston offered no Wayland socket" socket_there
}

# "PID" of the program's top-level window, or nothing while weston has none.
weston_window() {
  "${as_user[@]}" timeout 5 weston-debug scene-graph 2>/dev/null |
    sed -n "s/.*role xdg_toplevel, PID \([0-9]*\),.*top-level window '$TESSIVAR_WINDOW_TITLE' of $APP_ID,.*/\1/p"
}

# --- both ---------------------------------------------------------------------

start_on_wayland() { # log-file error-file
  (cd "$work" && exec "${as_user[@]}" "$program" >>"$1" 2>>"$2") &
}

window_shown() {
  program_running || fail "the program ended before its window showed: $(tail -n 5 "$APP_LOG")"
  WINDOW_LINE=$("${compositor}_window")
  [[ -n $WINDOW_LINE ]]
}

"start_$compositor"
log "$compositor on $WAYLAND_DISPLAY"
export WAYLAND_DISPLAY

APP_LOG=$E2E_DIR/program.log
start_on_wayland "$APP_LOG" "$APP_LOG"
APP_PID=$!
wait_until "no window of $APP_ID in $compositor" window_shown
[[ ${WINDOW_LINE%% *} == "$APP_PID" ]] ||
  fail "the window of $APP_ID is not the program's ($WINDOW_LINE, program $APP_PID)"
log "ok: $compositor shows the window of $APP_ID: $WINDOW_LINE"

if [[ $compositor == sway ]]; then
  read -r _ _ first_workspace shell _ <<<"$WINDOW_LINE"
  [[ $shell == xdg_shell ]] || fail "the window is a $shell window, not Qt's Wayland (xdg_shell) one"
  # Out of sight: an empty workspace takes the focus.
  "${as_user[@]}" swaymsg workspace tessivar-elsewhere >/dev/null
  wait_until "the window kept the focus" eval '[[ $(sway_window | cut -d" " -f2) == False ]]'
  log "ok: another workspace has the focus"
fi

SECOND_ERROR_FILE=$E2E_DIR/second-start.err
start_on_wayland "$APP_LOG" "$SECOND_ERROR_FILE"
SECOND_PID=$!
wait_second_exit
expected="TESSIVAR.DB in $work is already open in another window."
((SECOND_STATUS == 0)) || fail "the second start ended with status $SECOND_STATUS: $SECOND_ERROR"
[[ $SECOND_ERROR == "$expected" ]] || fail "the second start said \"$SECOND_ERROR\", not \"$expected\""
log "ok: the second start ended with status 0 and \"$SECOND_ERROR\""

if [[ $compositor == sway ]]; then
  wait_until "the window did not come forward with the focus" \
    eval '[[ $(sway_window | cut -d" " -f2,3) == "True $first_workspace" ]]'
  log "ok: sway gave the window the focus back, on its workspace $first_workspace"
else
  globals=$("${as_user[@]}" weston-info 2>&1) || fail "weston-info cannot read weston's globals: $globals"
  [[ $globals == *"'xdg_wm_base'"* && $globals != *"'xdg_activation_v1'"* ]] ||
    fail "weston offers xdg-activation: this case is the one without it"
  window_shown || fail "the window is gone after the second start"
  log "ok: weston has no xdg-activation; the window is still there"
fi
