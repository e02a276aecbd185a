# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Drives a program on a private X server the way a person does: key strokes and
# mouse clicks through XTEST (xdotool), texts read back through the clipboard.
# Sourced by the session scripts; every wait polls with a time limit.
#
# Globals the caller sets before use: E2E_DIR (scratch directory of this run),
# E2E_ARTIFACTS (where a failure leaves its screenshot and logs).

WAIT_SECONDS=${WAIT_SECONDS:-20}
POLL=0.1
KEY_DELAY=40 # ms between key strokes, as a quick typist

XVFB_PID=""
APP_PID=""
SECOND_PID=""
COVER_PID=""
CLIPBOARD_PID=""
APP_LOG=""

log() { printf '[e2e %(%H:%M:%S)T] %s\n' -1 "$*"; }

# The programs a session needs; without them it is skipped (CTest skip code 77).
require_tools() {
  local tool missing=()
  for tool in Xvfb xauth xdotool xclip import od; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  if ((${#missing[@]})); then
    echo "SKIPPED: the end-to-end test needs ${missing[*]} (Debian packages xvfb, xauth," \
      "xdotool, xclip, imagemagick; scripts/install-deps.sh installs them)"
    exit 77
  fi
}

fail() {
  log "FAILED: $*"
  mkdir -p "$E2E_ARTIFACTS"
  if [[ -n ${DISPLAY:-} ]] && import -window root "$E2E_ARTIFACTS/e2e-failure.png" 2>/dev/null; then
    log "screenshot: $E2E_ARTIFACTS/e2e-failure.png"
  fi
  if [[ -n $APP_LOG && -s $APP_LOG ]]; then
    cp "$APP_LOG" "$E2E_ARTIFACTS/e2e-program.log"
    log "program output ($E2E_ARTIFACTS/e2e-program.log):"
    tail -n 40 "$APP_LOG"
  fi
  log "scratch files kept in $E2E_DIR"
  E2E_KEEP=1
  exit 1
}

stop_process() {
  local pid=$1
  [[ -n $pid ]] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

cleanup() {
  stop_process "$CLIPBOARD_PID"
  stop_process "$SECOND_PID"
  stop_process "$COVER_PID"
  if [[ -n $APP_PID ]]; then kill -CONT "$APP_PID" 2>/dev/null || true; fi
  stop_process "$APP_PID"
  stop_process "$XVFB_PID"
  if [[ -z ${E2E_KEEP:-} ]]; then
    rm -rf "$E2E_DIR"
  fi
}

# The home and XDG folders of everything started from here on lie in the
# scratch directory, so that nothing is written into the user's (a settings
# store, a cache, a bus address file).
keep_to_scratch() {
  export HOME=$E2E_DIR/home XDG_RUNTIME_DIR=$E2E_DIR/runtime
  export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
  export XDG_STATE_HOME=$HOME/.local/state
  mkdir -p "$HOME" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}

# No session bus: neither the desktop's, nor one that libdbus would start on
# the X server by itself (and leave running, its address under ~/.dbus).
no_session_bus() {
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_DIR/no-session-bus"
}

# An X server of its own on the first free display number, with a fresh
# authorization cookie: nothing else on the machine can type into it.
start_x() {
  local cookie number_file=$E2E_DIR/display server_auth=$E2E_DIR/server.xauth
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  # The server accepts every cookie in its file, whatever display the entry names.
  xauth -q -f "$server_auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
  # -noreset: when its last client goes the server would reset, refusing for
  # a moment whatever connects next (a window manager started just then).
  Xvfb -displayfd 3 -auth "$server_auth" -nolisten tcp -noreset -screen 0 1024x768x24 \
    3>"$number_file" >"$E2E_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local deadline=$((SECONDS + WAIT_SECONDS))
  until [[ -s $number_file ]]; do
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(tail -n 5 "$E2E_DIR/xvfb.log")"
    ((SECONDS < deadline)) || fail "Xvfb gave no display number within ${WAIT_SECONDS}s"
    sleep "$POLL"
  done
  DISPLAY=":$(head -n 1 "$number_file")"
  export DISPLAY
  export XAUTHORITY=$E2E_DIR/client.xauth
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
  xdotool getmouselocation >/dev/null || fail "cannot connect to Xvfb on $DISPLAY"
  log "Xvfb on display $DISPLAY"
}

# Starts the program in WORKDIR with Qt's xcb platform; no window manager runs.
# Call keep_to_scratch first.
start_program() {
  local program=$1 workdir=$2
  APP_LOG=$E2E_DIR/program.log
  (cd "$workdir" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" >>"$APP_LOG" 2>&1) &
  APP_PID=$!
}

# Another program's window at (X, Y), on top of everything; sets COVER to its id.
# shellcheck disable=SC2034 # COVER is for the callers
cover_window() {
  xmessage -geometry 300x150+"$1"+"$2" -title tessivar-e2e-cover "another window" \
    >/dev/null 2>&1 &
  COVER_PID=$!
  wait_window_title tessivar-e2e-cover
  COVER=$WINDOW
}

uncover_window() {
  stop_process "$COVER_PID"
  COVER_PID=""
}

# Waits until window UPPER lies above window LOWER in the stacking order.
wait_above() {
  local upper lower what=$3 deadline=$((SECONDS + WAIT_SECONDS)) order
  upper=$(printf '0x%x' "$1") lower=$(printf '0x%x' "$2")
  while :; do
    # The root's children, from the top of the stack down.
    order=$(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}' | grep -x -e "$upper" -e "$lower")
    if [[ $(printf '%s\n' "$order" | head -n 1) == "$upper" ]]; then
      log "ok: $what"
      return 0
    fi
    ((SECONDS < deadline)) || fail "$what is not above the other window"
    sleep "$POLL"
  done
}

# Starts the program a second time, in WORKDIR, while the first runs; its
# standard error goes to its own file.
start_second() {
  local program=$1 workdir=$2
  SECOND_ERROR_FILE=$E2E_DIR/second-start.err
  (cd "$workdir" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" >>"$APP_LOG" \
    2>"$SECOND_ERROR_FILE") &
  SECOND_PID=$!
}

# Sets SECOND_STATUS and SECOND_ERROR (its standard error) once the second
# start has ended.
# shellcheck disable=SC2034 # the status and the text are for the callers
wait_second_exit() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while kill -0 "$SECOND_PID" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the second start is still running after ${WAIT_SECONDS}s"
    sleep "$POLL"
  done
  SECOND_STATUS=0
  wait "$SECOND_PID" || SECOND_STATUS=$?
  SECOND_PID=""
  SECOND_ERROR=$(cat "$SECOND_ERROR_FILE")
}

run_second_start() { # program workdir
  start_second "$1" "$2"
  wait_second_exit
}

# Waits until the program ends by itself; fails unless it exits with status 0.
wait_program_exit() {
  local deadline=$((SECONDS + WAIT_SECONDS)) status=0
  while kill -0 "$APP_PID" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the program is still running ${WAIT_SECONDS}s after Exit"
    sleep "$POLL"
  done
  wait "$APP_PID" || status=$?
  APP_PID=""
  ((status == 0)) || fail "the program ended with status $status"
}

program_running() {
  [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null
}

# Extended regular expression matching exactly TEXT.
exact_pattern() {
  # shellcheck disable=SC2016 # a sed expression, not a shell one
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$(){}+?|]/\\&/g')"
}

visible_windows() {
  xdotool search --onlyvisible --name "$(exact_pattern "$1")" 2>/dev/null || true
}

# Sets WINDOW to the id of the visible window titled TITLE, once there is one,
# and WIN_X ... WIN_H to its geometry. With MIN_WIDTH only windows at least
# that wide count (popup menus carry the program's title as well).
wait_window_title() {
  local title=$1 min_width=${2:-0} deadline=$((SECONDS + WAIT_SECONDS)) id
  while :; do
    program_running || fail "the program ended while waiting for \"$title\""
    for id in $(visible_windows "$title"); do
      window_geometry "$id"
      if ((WIN_W >= min_width)); then
        WINDOW=$id
        return 0
      fi
    done
    ((SECONDS < deadline)) || fail "no window \"$title\" within ${WAIT_SECONDS}s"
    sleep "$POLL"
  done
}

wait_window_gone() {
  local id=$1 what=$2 deadline=$((SECONDS + WAIT_SECONDS))
  while xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; do
    ((SECONDS < deadline)) || fail "$what is still open after ${WAIT_SECONDS}s"
    sleep "$POLL"
  done
}

# Sets WIN_X, WIN_Y, WIN_W, WIN_H. Without a window manager there is no frame:
# the window's origin is its client area's origin.
# shellcheck disable=SC2034 # the geometry is for the callers
window_geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}

# Waits until WINDOW has the keyboard focus. Qt itself gives it to each modal
# dialog and message box it shows.
wait_focus() {
  local id=$1 what=$2 deadline=$((SECONDS + WAIT_SECONDS))
  until [[ $(xdotool getwindowfocus -f 2>/dev/null) == "$id" ]]; do
    ((SECONDS < deadline)) || fail "$what did not get the keyboard focus"
    sleep "$POLL"
  done
}

# Without a window manager nobody hands the main window the keyboard focus:
# not when it first shows, and not back when a modal dialog closes (X then
# reverts the focus to the root window, while Qt still counts the main window
# as active, so a click does not bring it back). The session does what a window
# manager would do and sets the focus itself.
give_focus() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
  wait_focus "$1" "$2"
}

# Input is sent and left: the server has taken it when xdotool ends, and
# hands it to the program in order, to the window it was aimed at. What an
# input brings about (a window, the focus, a file, the clipboard) is waited
# for by the step that needs it, never by the clock.

# The server takes the motion and the click in order; no --sync, which waits
# for a motion that never comes when the pointer is already there.
click_at() {
  xdotool mousemove "$1" "$2" click 1
}

# Keys by their X names (Tab, Return, alt+p ...), one stroke each.
press() {
  xdotool key --delay "$KEY_DELAY" "$@"
}

type_text() {
  xdotool type --delay "$KEY_DELAY" -- "$1"
}

# Offers a marker on the clipboard, so that a copy which did not happen cannot
# pass for one that did.
clear_clipboard() {
  stop_process "$CLIPBOARD_PID"
  printf 'nothing-copied' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  CLIPBOARD_PID=$!
  local deadline=$((SECONDS + WAIT_SECONDS))
  until [[ $(timeout 5 xclip -o -selection clipboard 2>/dev/null) == nothing-copied ]]; do
    ((SECONDS < deadline)) || fail "cannot put a marker on the clipboard"
    sleep "$POLL"
  done
}

# Sets CLIPBOARD to the clipboard's text once the program has taken the
# clipboard over; trailing line breaks are kept.
read_clipboard() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while :; do
    if ! kill -0 "$CLIPBOARD_PID" 2>/dev/null; then # the marker was replaced
      CLIPBOARD=$(timeout 5 xclip -o -selection clipboard 2>/dev/null && printf .) || CLIPBOARD=""
      if [[ -n $CLIPBOARD ]]; then
        CLIPBOARD=${CLIPBOARD%.}
        wait "$CLIPBOARD_PID" 2>/dev/null || true
        CLIPBOARD_PID=""
        return 0
      fi
    fi
    ((SECONDS < deadline)) || fail "nothing was copied to the clipboard within ${WAIT_SECONDS}s"
    sleep "$POLL"
  done
}

# Sets CLIPBOARD to the whole text of the text box at (X, Y): click into it,
# select all, copy.
copy_box_text() {
  clear_clipboard
  click_at "$1" "$2"
  press ctrl+a ctrl+c
  read_clipboard
}

# Sets CLIPBOARD to what Ctrl+C copies where the keyboard focus is: the
# selected text of the focused edit.
copy_focused() {
  clear_clipboard
  press ctrl+c
  read_clipboard
}

expect_text() {
  local what=$1 expected=$2 actual=$3
  if [[ $actual != "$expected" ]]; then
    log "$what: expected"
    printf '%s' "$expected" | od -c | sed 's/^/    /'
    log "$what: got"
    printf '%s' "$actual" | od -c | sed 's/^/    /'
    fail "$what differs"
  fi
  log "ok: $what"
}

# The bytes of a file as one string of hex digits.
file_hex() {
  od -An -tx1 -v "$1" | tr -d ' \n'
}

# Sixteen bytes a line with their offsets, for a readable difference.
hex_lines() {
  local hex=$1 i
  for ((i = 0; i < ${#hex}; i += 32)); do
    printf '%04x: %s\n' $((i / 2)) "$(printf '%s' "${hex:i:32}" | sed 's/../& /g')"
  done
}

# Waits until FILE holds exactly the bytes EXPECTED_HEX (the program saves after
# its dialog has closed).
wait_file_hex() {
  local file=$1 expected=$2 what=$3 deadline=$((SECONDS + WAIT_SECONDS)) actual=""
  while :; do
    [[ -f $file ]] && actual=$(file_hex "$file")
    [[ $actual == "$expected" ]] && break
    if ((SECONDS >= deadline)); then
      diff -u --label expected --label "$file" <(hex_lines "$expected") <(hex_lines "$actual") |
        head -n 60 || true
      fail "$what: the file does not hold the expected $((${#expected} / 2)) bytes"
    fi
    sleep "$POLL"
  done
  log "ok: $what ($((${#expected} / 2)) bytes)"
}
