#!/usr/bin/env bash
# Builds the program and takes the screenshots under docs/ from the real
# program on a virtual X display (Xvfb), each from a sample profile file.
#   scripts/screenshot.sh          all shots
#   scripts/screenshot.sh main     only the ones named
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"
docs="$root/docs"
title="Vore Vade Vudoruda"

# Starts the program in a fresh directory holding the sample file and waits for
# its main window; sets $app_pid, $window and $workdir.
start_program() {
  workdir=$(mktemp -d)
  "$build/bin/tessivar_sample" "$workdir/TESSIVAR.DB"
  (cd "$workdir" && exec "$build/bin/tessivar") &
  app_pid=$!
  window=$(xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
  sleep 1 # the first paint
}

stop_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  rm -rf "$workdir"
}

# Saves the main window, menu bar and client area, as docs/NAME.png.
save_window() {
  import -window "$window" "$docs/$1.png"
  echo "wrote docs/$1.png"
}

# The first profile selected, so the report buttons carry their captions.
shot_main() {
  start_program
  click_client 60 82
  sleep 0.5
  save_window main-window
  stop_program
}

# Clicks at pixel X, Y of the main window's client area, under the menu bar.
click_client() {
  local height
  height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
  xdotool mousemove --window "$window" "$1" $(($2 + height - 433)) click 1
}

# Selects the last profile of the list: its first row, then End.
select_last_profile() {
  click_client 100 82
  xdotool key --window "$window" End
  sleep 0.5
}

# Opens a report with the main window's button at client X, Y, clicks the
# dialog at X, Y of its own client area and saves it as docs/NAME.png.
shot_report() {
  local button_x=$1 button_y=$2 caption=$3 click_x=$4 click_y=$5 name=$6 dialog
  start_program
  select_last_profile
  click_client "$button_x" "$button_y"
  dialog=$(xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1)
  sleep 0.5
  xdotool mousemove --window "$dialog" "$click_x" "$click_y" click 1
  sleep 0.5
  import -window "$dialog" "$docs/$name.png"
  echo "wrote docs/$name.png"
  stop_program
}

# The South East sector of a kua 4 profile: the Excellent one.
shot_house_report() {
  shot_report 165 287 "Finding your Suitable House" 270 250 house-report
}

shot_numerology_report() {
  shot_report 465 287 "Your Numerology Reading" 190 92 numerology-report
}

all_shots=(main house_report numerology_report)

run_shots() {
  local shots=("$@")
  ((${#shots[@]} == 0)) && shots=("${all_shots[@]}")
  for shot in "${shots[@]}"; do
    "shot_$shot"
  done
}

if [[ "${1:-}" == --on-display ]]; then
  shift
  run_shots "$@"
  exit 0
fi

"$root/scripts/install-deps.sh" test
(cd "$root" && cmake --preset release >/dev/null &&
  cmake --build --preset release -j "$(nproc)" --target tessivar tessivar_sample)
mkdir -p "$docs"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "${BASH_SOURCE[0]}" --on-display "$@"
