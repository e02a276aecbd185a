#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program and takes the screenshots under docs/ from the real
# program on a private X server (Xvfb), each from a sample profile file. The
# program is driven with the end-to-end test's helpers (tests/e2e/xdriver.sh).
#   scripts/screenshot.sh          all shots
#   scripts/screenshot.sh main     only the ones named (main house_report house_answer
#                                  house_report_zh_CN numerology_report
#                                  household_report reading_pages german_page home_reading)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"
docs="$root/docs"
# shellcheck source=../tests/e2e/xdriver.sh
source "$root/tests/e2e/xdriver.sh"

# Starts the program in a fresh directory holding the sample file, waits for
# its main window and gives it the focus; sets MAIN and the client area's
# origin CX, CY on the screen.
start_sample() {
  local workdir=$E2E_DIR/work
  rm -rf "$workdir"
  mkdir -p "$workdir"
  "$build/bin/tessivar_sample" "$workdir/TESSIVAR.DB"
  start_program "$build/bin/tessivar" "$workdir"
  # Popup menus carry the program's title as well; the main window is wide.
  wait_window_title "$TESSIVAR_WINDOW_TITLE" 600
  MAIN=$WINDOW
  CX=$WIN_X
  CY=$((WIN_Y + WIN_H - TESSIVAR_CLIENT_HEIGHT))
  give_focus "$MAIN" "the main window"
  sleep 1 # the first paint
}

stop_sample() {
  stop_process "$APP_PID"
  APP_PID=""
}

# Clicks at pixel X, Y of the main window's client area, under the menu bar.
click_client() {
  click_at $((CX + $1)) $((CY + $2))
}

# Saves the window with id ID, as docs/NAME.png.
save_window() {
  import -window "$1" "$docs/$2.png"
  echo "wrote docs/$2.png"
}

# The first profile selected, so the report buttons carry their captions.
shot_main() {
  start_sample
  click_client 60 82
  sleep 0.5
  save_window "$MAIN" main-window
  stop_sample
}

# Selects the last profile of the list: its first row, then End.
select_last_profile() {
  click_client 100 82
  press End
  sleep 0.5
}

# Opens a report with the main window's button at client X, Y, clicks the
# dialog at X, Y of its own client area and saves it as docs/NAME.png.
shot_report() {
  local button_x=$1 button_y=$2 caption=$3 click_x=$4 click_y=$5 name=$6
  start_sample
  select_last_profile
  click_client "$button_x" "$button_y"
  wait_window_title "$caption"
  sleep 0.5
  click_at $((WIN_X + click_x)) $((WIN_Y + click_y))
  sleep 0.5
  save_window "$WINDOW" "$name"
  stop_sample
}

# The South East sector of a kua 4 profile: the Excellent one.
shot_house_report() {
  shot_report 165 287 "Finding your Suitable House" 270 250 house-report
}

# The centre of the same reading, its text moved on to the group line and
# what goes where: a click in the box, then Down until they are in view.
shot_house_answer() {
  start_sample
  select_last_profile
  click_client 165 287
  wait_window_title "Finding your Suitable House"
  sleep 0.5
  click_at $((WIN_X + 190)) $((WIN_Y + 170))
  sleep 0.5
  click_at $((WIN_X + 40)) $((WIN_Y + 335))
  press ctrl+Home Down Down Down Down Down Down Down
  sleep 0.5
  save_window "$WINDOW" house-answer
  stop_sample
}

# The house reading in Simplified Chinese, as a reader whose desktop speaks it sees it.
shot_house_report_zh_CN() {
  LANGUAGE=zh_CN shot_report 165 287 "寻找适合你的房屋" 270 250 house-report-zh_CN
}

shot_numerology_report() {
  shot_report 465 287 "Your Numerology Reading" 190 92 numerology-report
}

# A household of the four sample profiles: the first selected, the others
# ticked in the picker; the reading is wider than the picker.
shot_household_report() {
  start_sample
  click_client 60 82
  press alt+v h
  wait_window_title "Household Reading"
  press Down space Down space Down space Return
  wait_window_title "Household Reading" 600
  sleep 0.5
  save_window "$WINDOW" household-report
  stop_sample
}

# Both pages of one profile, as --export-pdf writes them: the house reading
# from the first, its last sectors and the numerology reading on the second.
shot_reading_pages() {
  local workdir=$E2E_DIR/work pdf=$E2E_DIR/readings.pdf pages
  rm -rf "$workdir"
  mkdir -p "$workdir"
  "$build/bin/tessivar_sample" "$workdir/TESSIVAR.DB"
  "$build/bin/tessivar" --export-pdf "$pdf" --profile "Zevo Dodo, Male, 5 Mar 1960" "$workdir"
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
  pdftoppm -r 60 -png -singlefile -f 1 -l 1 "$pdf" "$docs/house-reading-page"
  pdftoppm -r 60 -png -singlefile -f "$pages" -l "$pages" "$pdf" "$docs/numerology-reading-page"
  echo "wrote docs/house-reading-page.png, docs/numerology-reading-page.png ($pages pages)"
}

# The summary page that opens an export of every sample profile.
shot_summary_page() {
  local workdir=$E2E_DIR/work pdf=$E2E_DIR/all.pdf
  rm -rf "$workdir"
  mkdir -p "$workdir"
  "$build/bin/tessivar_sample" "$workdir/TESSIVAR.DB"
  "$build/bin/tessivar" --export-pdf "$pdf" "$workdir"
  pdftoppm -r 60 -png -singlefile -f 1 -l 1 "$pdf" "$docs/export-summary-page"
  echo "wrote docs/export-summary-page.png"
}

# The house reading's first page in German, as LANGUAGE=de tessivar --export-pdf writes it.
shot_german_page() {
  local workdir=$E2E_DIR/work pdf=$E2E_DIR/readings-de.pdf
  rm -rf "$workdir"
  mkdir -p "$workdir"
  "$build/bin/tessivar_sample" "$workdir/TESSIVAR.DB"
  LANGUAGE=de "$build/bin/tessivar" --export-pdf "$pdf" --profile "Zevo Dodo" "$workdir"
  pdftoppm -r 60 -png -singlefile -f 1 -l 1 "$pdf" "$docs/house-reading-page-de"
  echo "wrote docs/house-reading-page-de.png"
}

# A flat of five rooms, its main door in the bottom wall, as a plan in $1.
draw_plan() {
  convert -size 640x480 xc:white -fill none -stroke black -strokewidth 6 \
    -draw "rectangle 60,40 580,440" -draw "line 320,40 320,300" -draw "line 60,300 580,300" \
    -draw "line 200,300 200,440" -draw "line 440,300 440,440" -draw "line 60,170 320,170" \
    -stroke white -strokewidth 8 -draw "line 280,440 360,440" \
    -stroke none -fill black -pointsize 22 \
    -draw "text 130,110 'Kitchen'" -draw "text 130,240 'Dining'" -draw "text 400,170 'Living'" \
    -draw "text 95,375 'Bath'" -draw "text 290,375 'Hall'" -draw "text 470,375 'Bedroom'" "$1"
}

# The home reading of the first profile over the flat's plan, door in the
# bottom wall facing South East; and its printed page, as --export-pdf writes it.
shot_home_reading() {
  local workdir=$E2E_DIR/work pdf=$E2E_DIR/home.pdf
  start_sample
  mkdir -p "$workdir/TESSIVAR.PLANS"
  draw_plan "$workdir/TESSIVAR.PLANS/flat.png"
  cat >"$workdir/TESSIVAR.HOMES" <<'JSON'
{"format": "tessivar-homes", "version": 1, "homes": [
  {"name": "Flat", "facing": 135.0, "plan": "flat.png", "door": 180.0, "turn": 0.0}]}
JSON
  click_client 60 82
  press alt+v r
  wait_window_title "Home Reading" 600
  sleep 1
  save_window "$WINDOW" home-dialog
  stop_sample
  "$build/bin/tessivar" --export-pdf "$pdf" --home Flat --profile "Ann Kivu" "$workdir"
  pdftoppm -r 60 -png -singlefile -f 1 -l 1 "$pdf" "$docs/home-reading-page"
  echo "wrote docs/home-reading-page.png"
}

all_shots=(main house_report house_answer house_report_zh_CN numerology_report household_report
  reading_pages summary_page german_page
  home_reading)

"$root/scripts/install-deps.sh" test
(cd "$root" && cmake --preset release >/dev/null &&
  cmake --build --preset release -j "$(nproc)" --target tessivar tessivar_sample window_facts \
    tessivar_translations)
# shellcheck source=/dev/null # written by the build
source "$build/window-facts.sh"

require_tools
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessivar-shots.XXXXXX")
# shellcheck disable=SC2034 # where xdriver.sh leaves what a failure shows
E2E_ARTIFACTS=$E2E_DIR
trap cleanup EXIT
keep_to_scratch
no_session_bus
start_x
mkdir -p "$docs"
shots=("$@")
((${#shots[@]} == 0)) && shots=("${all_shots[@]}")
for shot in "${shots[@]}"; do
  "shot_$shot"
done
