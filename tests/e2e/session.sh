#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One working session with the installed program, the way a person has it: on a
# real X server, by key strokes and mouse clicks. Profiles are created (one of
# them refused by a field check first), edited, reported on and deleted; the
# program is started a second time on the same file while it runs, another
# program rewrites the file behind its back, and it is quit and started again.
# What the text boxes show is read back through the clipboard, and TESSIVAR.DB
# is checked byte for byte.
#
#   session.sh CMAKE BUILD_DIR
#
# Exits 77 (skipped) when the X tools are missing. On a failure the screen is
# saved as e2e-failure.png in the current directory.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=xdriver.sh
source "$here/xdriver.sh"

cmake=$1
build=$2

require_tools
E2E_ARTIFACTS=$PWD
rm -f "$E2E_ARTIFACTS/e2e-failure.png" "$E2E_ARTIFACTS/e2e-program.log"
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessivar-e2e.XXXXXX")
trap cleanup EXIT
log "scratch directory $E2E_DIR"

PROFILE_FILE=$E2E_DIR/work/TESSIVAR.DB
# A build with sanitizers: the libraries under Qt keep some memory to the end.
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"

# --- The screen: pixel places of the controls ----------------------------------

# The main window's client area below the menu bar (CLIENT_HEIGHT high); its
# children sit at fixed places in it, which the build writes out from the
# program's own layout, with the centres of the dialogs' controls from their
# client origins (the house report's sectors also by their directions:
# NorthWest, ..., Centre) and the profile dialog's origin from the main one.
# shellcheck source=/dev/null # written by the build
source "$build/window-facts.sh"
CLIENT_HEIGHT=$TESSIVAR_CLIENT_HEIGHT
declare -A MAIN_AT
for name in "${!TESSIVAR_MAIN_AT[@]}"; do MAIN_AT[$name]=${TESSIVAR_MAIN_AT[$name]}; done
# The first row of the list: a little in from the list's top left corner.
read -r list_x list_y _ _ <<<"${TESSIVAR_MAIN_BOX[ProfileList]}"
MAIN_AT[FirstRow]="$((list_x + 80)) $((list_y + 8))"


# --- The program's texts ---------------------------------------------------------

MAIN_TITLE=$TESSIVAR_WINDOW_TITLE
PROFILE_TITLE="Create a New Profile"
HOUSE_TITLE="Finding your Suitable House"
NUMEROLOGY_TITLE="Your Numerology Reading"

NO_PROFILE_STATUS='No Profile was Created! Please click on "Create Profile" on the top-right of the above list box to create a new one.'
SELECT_STATUS='Please click on one of the above to select a user profile. You can only edit a profile, delete a profile, or view a report(s) after you have selected a user profile.'
REPORT_STATUS='Please click on the report buttons below to view report, or click on the "Edit Profile" or "Delete Profile" at the top-right to modify or delete an existing record.'

SECTOR_PROMPT="Click each of the above buttons to view the details for the sector."
NUMBER_PROMPT="Click each of the above buttons to view the details for the number."

# Sets TEXT to what COMMAND prints, trailing line breaks included.
text_of() {
  TEXT=$("$@" && printf .)
  TEXT=${TEXT%.}
}

# The text boxes show CR LF as line breaks; the clipboard has them as "\n".
sector_text() { # caption verdict meaning rooms
  printf 'This is your %s sector.\n\n%s\n\n%s\n\nSuitable for:-.\n---------------\n%s\n' "$@"
}
centre_text() { # caption door
  printf 'You belong to the %s kua group.\n\nYour most suitable house is a house with the main door facing %s' "$@"
}
# What the centre adds: the group line, then each item with its directions.
answer_text() { # group excellent prosperity health longevity disaster spook irritation death
  local all="$2 (Excellent), $3 (Prosperity), $4 (Health), $5 (Longevity)"
  printf '\n\n%s\n\nWhat goes where:\n' "$1"
  printf 'Main door: %s\nBed and bedroom: %s\nDesk: %s (Prosperity)\n' "$all" "$all" "$3"
  printf 'Dining table: %s (Health), %s (Longevity)\nAltar: %s (Excellent)\n' "$4" "$5" "$2"
  printf 'Kitchen: %s (Prosperity), %s (Irritation)\n' "$3" "$8"
  printf 'The sector texts name a good sector and a bad one for the kitchen; both are given, the good one first.\n'
  printf 'Storeroom and toilet: %s (Disaster), %s (Spook), %s (Irritation), %s (Death)' "$6" "$7" "$8" "$9"
}
house_centre_text() { # caption door answer_text's arguments...
  centre_text "$1" "$2"
  answer_text "${@:3}"
}
talent_text() { # number
  printf 'Talent Number: %s\nThis is your Spirtual Talent Number.\n\nSpirtual Talent Number represents how mature you are in handling matters.\n\nThe larger the number the more mature you are inhandling matters.' "$1"
}
life_text() { # number [trait]
  printf 'Life Number: %s\nThis is your Life Number.\n\nLife Number represents your character.\n\n' "$1"
  if (($# > 1)); then printf '%s\n' "$2"; fi
}

# --- TESSIVAR.DB -----------------------------------------------------------------

hex_of() { printf '%s' "$1" | od -An -tx1 -v | tr -d ' \n'; }

# HEX with the bytes BYTES_HEX written at byte OFFSET.
put_bytes() {
  local hex=$1 offset=$2 bytes=$3
  printf '%s' "${hex:0:offset*2}$bytes${hex:offset*2+${#bytes}}"
}

# A 352-byte record as the profile dialog leaves it: each text and one NUL
# written over what the record held before (zeros for a new profile), the
# list text likewise.
#   record_hex NAME GENDER DAY MONTH YEAR LIST_TEXT [BEFORE_HEX]
record_hex() {
  local rec=${7:-$(printf '%0704d' 0)} flags=00000100
  [[ $2 == Male ]] && flags=01000000
  rec=$(put_bytes "$rec" 0 "$(hex_of "$1")00")
  rec=$(put_bytes "$rec" 81 "$flags")
  rec=$(put_bytes "$rec" 85 "$(hex_of "$3")00")
  rec=$(put_bytes "$rec" 88 "$(hex_of "$4")00")
  rec=$(put_bytes "$rec" 91 "$(hex_of "$5")00")
  rec=$(put_bytes "$rec" 96 "$(hex_of "$6")00")
  printf '%s' "$rec"
}

le16() { printf '%02x%02x' $(($1 & 255)) $(($1 >> 8)); }

# The whole file: type 200, count, capacity 10, growth step 5, each profile as
# type 201 and its record, the duplicates byte 0.
profile_file_hex() {
  local rec out
  out=c800$(le16 $#)$(le16 10)$(le16 5)
  for rec in "$@"; do out+=c900$rec; done
  printf '%s00' "$out"
}

# What another program writes: the bytes HEX, over FILE in place.
write_file_hex() { # file hex
  printf '%b' "$(printf '%s' "$2" | sed 's/../\\x&/g')" >"$1"
}

# --- Working the main window -----------------------------------------------------

# Sets MAIN and the main client origin CX, CY.
wait_main_window() {
  wait_window_title "$MAIN_TITLE" 600
  MAIN=$WINDOW
  CX=$WIN_X
  CY=$((WIN_Y + WIN_H - CLIENT_HEIGHT))
  give_focus "$MAIN" "the main window"
}

click_main() {
  local x y
  read -r x y <<<"${MAIN_AT[$1]}"
  click_at $((CX + x)) $((CY + y))
}

expect_status() {
  local x y
  read -r x y <<<"${MAIN_AT[StatusBox]}"
  copy_box_text $((CX + x)) $((CY + y))
  expect_text "status: $1" "$2" "$CLIPBOARD"
}

# Row K (from 0) by the keyboard: a click puts the list in focus, Home goes to
# the first row, Down moves on.
select_row() {
  local k=$1 i keys=(Home)
  give_focus "$MAIN" "the main window"
  click_main FirstRow
  for ((i = 0; i < k; i++)); do keys+=(Down); done
  press "${keys[@]}"
}

# Sets DIALOG and its client origin DX, DY once the dialog TITLE is up at
# (EXPECT_X, EXPECT_Y) and has the keyboard focus.
wait_dialog() {
  local title=$1 expect_x=$2 expect_y=$3
  wait_window_title "$title"
  DIALOG=$WINDOW DX=$WIN_X DY=$WIN_Y
  if ((DX != expect_x || DY != expect_y)); then
    fail "\"$title\" is at ($DX, $DY), not at ($expect_x, $expect_y)"
  fi
  wait_focus "$DIALOG" "\"$title\""
}

# Closing a modal window hands the focus back to nobody; give it to the one below.
wait_closed() {
  local window=$1 what=$2 below=$3
  wait_window_gone "$window" "$what"
  give_focus "$below" "the window under $what"
}

# --- The profile dialog ----------------------------------------------------------

open_profile_dialog() { # how: keys... or a button name
  if [[ $1 == button:* ]]; then
    click_main "${1#button:}"
  else
    press "$@"
  fi
  wait_dialog "$PROFILE_TITLE" $((CX + TESSIVAR_PROFILE_OFFSET_X)) $((CY + TESSIVAR_PROFILE_OFFSET_Y))
}

click_profile() {
  local x y
  read -r x y <<<"${TESSIVAR_PROFILE_AT[$1]}"
  click_at $((DX + x)) $((DY + y))
}

expect_profile_name() {
  local x y
  read -r x y <<<"${TESSIVAR_PROFILE_AT[NameEdit]}"
  copy_box_text $((DX + x)) $((DY + y))
  expect_text "$1" "$2" "$CLIPBOARD"
}

# Name, then Tab through Male and Female (Space turns Female on), day, month, year.
fill_profile() { # name gender day month year
  local gender_keys=(Tab Tab)
  [[ $2 == Female ]] && gender_keys=(Tab Tab space)
  click_profile NameEdit
  type_text "$1"
  press "${gender_keys[@]}" Tab
  type_text "$3"
  press Tab
  type_text "$4"
  press Tab
  type_text "$5"
}

# A message box: its title names it. (Qt on X11 has no Ctrl+C copy of a
# message box's text, so the text itself is left to the widget tests.)
wait_message_box() { # title
  wait_window_title "$1"
  BOX=$WINDOW
  wait_focus "$BOX" "\"$1\""
}

# --- The reports -------------------------------------------------------------------

click_house() {
  local x y
  read -r x y <<<"${TESSIVAR_HOUSE_AT[$1]}"
  click_at $((DX + x)) $((DY + y))
}

click_numerology() {
  local x y
  read -r x y <<<"${TESSIVAR_NUMEROLOGY_AT[$1]}"
  click_at $((DX + x)) $((DY + y))
}

# The text box's text against what COMMAND prints.
expect_house_details() { # what command args...
  local x y
  read -r x y <<<"${TESSIVAR_HOUSE_AT[DetailsBox]}"
  copy_box_text $((DX + x)) $((DY + y))
  text_of "${@:2}"
  expect_text "house report: $1" "$TEXT" "$CLIPBOARD"
}

expect_numerology_details() { # what command args...
  local x y
  read -r x y <<<"${TESSIVAR_NUMEROLOGY_AT[DetailsBox]}"
  copy_box_text $((DX + x)) $((DY + y))
  text_of "${@:2}"
  expect_text "numerology report: $1" "$TEXT" "$CLIPBOARD"
}

open_house_report() { # keys... or button:
  if [[ $1 == button:* ]]; then click_main HouseReportButton; else press "$@"; fi
  wait_dialog "$HOUSE_TITLE" "$CX" "$CY"
  expect_house_details "prompt" printf %s "$SECTOR_PROMPT"
}

open_numerology_report() {
  if [[ $1 == button:* ]]; then click_main NumerologyButton; else press "$@"; fi
  wait_dialog "$NUMEROLOGY_TITLE" "$CX" "$CY"
  expect_numerology_details "prompt" printf %s "$NUMBER_PROMPT"
}

# --- The profiles of this session -------------------------------------------------

ZEVO=$(record_hex "Zevo Dodo" Male 5 3 1960 "Zevo Dodo, Male, 5 Mar 1960")
MARY=$(record_hex "Mary Chan" Female 07 8 2000 "Mary Chan, Female, 07 Aug 2000")
JONATHAN=$(record_hex "Jonathan Smith" Male 29 9 1999 "Jonathan Smith, Male, 29 Sep 1999")
# Shortened by an edit: the rest of the old name and list text stay behind the NULs.
JON=$(record_hex "Jon Smith" Male 29 9 1999 "Jon Smith, Male, 29 Sep 1999" "$JONATHAN")

# --- The session ----------------------------------------------------------------------

install_program() {
  log "installing from $build"
  "$cmake" --install "$build" --prefix "$E2E_DIR/prefix" >"$E2E_DIR/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 5 "$E2E_DIR/install.log")"
  PROGRAM=$E2E_DIR/prefix/bin/tessivar
  [[ -x $PROGRAM ]] || fail "the installation has no bin/tessivar (is the program built?)"
  mkdir -p "$E2E_DIR/work"
}

step_first_profile() {
  log "1. no file: create Zevo Dodo through the Profile menu"
  start_program "$PROGRAM" "$E2E_DIR/work"
  wait_main_window
  expect_status "at the start without a file" "$NO_PROFILE_STATUS"
  [[ ! -e $PROFILE_FILE ]] || fail "the program wrote TESSIVAR.DB before any change"
  # Without a session bus, a normal start has nothing to say.
  [[ ! -s $APP_LOG ]] || fail "the window's start wrote to standard error: $(head -n 5 "$APP_LOG")"

  open_profile_dialog alt+p c
  fill_profile "Zevo Dodo" Male 5 3 1960
  press Return
  wait_closed "$DIALOG" "the profile dialog" "$MAIN"
  wait_file_hex "$PROFILE_FILE" "$(profile_file_hex "$ZEVO")" "the first profile"
  expect_status "after the create" "$SELECT_STATUS"
}

step_second_start() {
  log "1a. a second start, in the folder and through a link to it, hands over to the first window"
  ln -s work "$E2E_DIR/work-link"
  local folder way
  folder=$(cd "$E2E_DIR/work" && pwd -P)
  for way in work work-link; do
    cover_window $((CX + 100)) $((CY + 50))
    run_second_start "$PROGRAM" "$E2E_DIR/$way"
    ((SECOND_STATUS == 0)) || fail "the second start through $way ended with status $SECOND_STATUS"
    expect_text "the second start's line on standard error through $way" \
      "TESSIVAR.DB in $folder is already open in another window." "$SECOND_ERROR"
    wait_above "$MAIN" "$COVER" "the main window, brought forward by the second start through $way"
    uncover_window
  done
  give_focus "$MAIN" "the main window"
  local windows
  windows=$(visible_windows "$MAIN_TITLE" | wc -l)
  ((windows == 1)) || fail "$windows windows titled \"$MAIN_TITLE\" after the second starts"
  log "ok: one main window after the second starts"

  log "1b. a second start while the first is stuck: a Data error box, then status 1"
  kill -STOP "$APP_PID"
  start_second "$PROGRAM" "$E2E_DIR/work"
  wait_message_box "Data error"
  press Return
  wait_second_exit
  kill -CONT "$APP_PID"
  ((SECOND_STATUS == 1)) || fail "the second start on a stuck first ended with status $SECOND_STATUS"
  log "ok: the second start on a stuck first ended with status 1"
  give_focus "$MAIN" "the main window"
}

step_two_more_profiles() {
  log "2. two more profiles by the Create Profile button, one refused first"
  open_profile_dialog button:CreateButton
  fill_profile "Mary Chan" Female 32 8 2000
  press Return
  wait_message_box "Data error"
  press Return
  wait_closed "$BOX" "the Data error box" "$DIALOG"
  # The refused day is selected and has the focus: typing replaces it.
  copy_focused
  expect_text "the refused field's selection" "32" "$CLIPBOARD"
  type_text "07"
  press Return
  wait_closed "$DIALOG" "the profile dialog" "$MAIN"
  wait_file_hex "$PROFILE_FILE" "$(profile_file_hex "$MARY" "$ZEVO")" "the second profile"

  open_profile_dialog button:CreateButton
  fill_profile "Jonathan Smith" Male 29 9 1999
  click_profile OkButton
  wait_closed "$DIALOG" "the profile dialog" "$MAIN"
  wait_file_hex "$PROFILE_FILE" "$(profile_file_hex "$JONATHAN" "$MARY" "$ZEVO")" \
    "the third profile"
  expect_status "after the creates" "$SELECT_STATUS"
}

step_changed_behind() {
  log "2a. another program rewrites TESSIVAR.DB; a refused duplicate writes nothing, the next save keeps that version as a backup"
  local other
  other=$(profile_file_hex "$ZEVO")
  write_file_hex "$PROFILE_FILE" "$other"
  # Zevo Dodo is stored already: the create says so and keeps the dialog as typed.
  open_profile_dialog button:CreateButton
  fill_profile "Zevo Dodo" Male 5 3 1960
  press Return
  wait_message_box "Data error"
  press Return
  wait_closed "$BOX" "the duplicate profile's Data error box" "$DIALOG"
  expect_profile_name "the refused duplicate's name, as typed" "Zevo Dodo"
  press Escape
  wait_closed "$DIALOG" "the profile dialog" "$MAIN"
  wait_file_hex "$PROFILE_FILE" "$other" "the other program's version, untouched by the refusal"
}

step_edit() {
  log "3. select Jonathan Smith by the arrows and shorten the name"
  select_row 0
  expect_status "a row selected" "$REPORT_STATUS"
  open_profile_dialog alt+p e
  expect_profile_name "the edited profile's name" "Jonathan Smith"
  click_profile NameEdit
  press Home Right Right Right Delete Delete Delete Delete Delete
  press Return
  wait_window_gone "$DIALOG" "the profile dialog"
  # The file changed behind the window: its save says so and keeps that version.
  wait_message_box "Data error"
  press Return
  wait_closed "$BOX" "the changed file's Data error box" "$MAIN"
  wait_file_hex "$PROFILE_FILE.bak" "$(profile_file_hex "$ZEVO")" \
    "the other program's version in the backup"
  wait_file_hex "$PROFILE_FILE" "$(profile_file_hex "$JON" "$MARY" "$ZEVO")" \
    "the edited profile, old bytes behind its NULs"
  expect_status "after the edit" "$SELECT_STATUS"
}

step_reports() {
  log "4. both readings of Zevo Dodo (menu, button) and of Jon Smith (button, menu)"
  select_row 2
  # View, Reports, Finding your Suitable Home or Office. Kua 4 (Xun).
  open_house_report alt+v Right s
  click_house North
  expect_house_details "North" sector_text Prosperity "Good Sector! The best location." \
    "This sector represents money luck and promotions." \
    "Bedroom, Main Door, Kitchen, beds, working desk."
  click_house NorthWest
  expect_house_details "North West" sector_text Disaster "Bad Sector!" \
    "This sector is would represent Quarrels, Furstrations, Disputes and legal problems." \
    "Storeroom or toilet."
  click_house Centre
  expect_house_details "centre" house_centre_text "Xun (4)" "South East." \
    "Xun (4): East group, element Wood" "South East" North South East \
    "North West" "South West" West "North East"
  click_house OkButton
  wait_closed "$DIALOG" "the house report" "$MAIN"

  open_numerology_report button:
  click_numerology TalentButton
  expect_numerology_details "Talent Number" talent_text 24
  click_numerology LifeButton
  expect_numerology_details "Life Number" life_text 6 \
    "Honesty and helpful, but tend to let others take advantage."
  press Escape
  wait_closed "$DIALOG" "the numerology report" "$MAIN"
  expect_status "the selection stays after the readings" "$REPORT_STATUS"

  # Kua 1 (Kan); Talent Number 48, Life Number 12, read once more as 3.
  select_row 0
  open_house_report button:
  click_house East
  expect_house_details "East" sector_text Health "Good Sector!" \
    "This sector is ideal situation for speedy recovery." \
    "Beds, Doors, Master Bedroom and the dining table."
  click_house Centre
  expect_house_details "centre" house_centre_text "Kan (1)" "North." \
    "Kan (1): East group, element Water" North "South East" East South \
    West "North East" "North West" "South West"
  click_house OkButton
  wait_closed "$DIALOG" "the house report" "$MAIN"

  open_numerology_report alt+v Right n
  click_numerology LifeButton
  expect_numerology_details "Life Number" life_text 12 \
    "Reduced once more, as numerology usually counts, 12 gives 3: Creative and Idealistic."
  click_numerology TalentButton
  expect_numerology_details "Talent Number" talent_text 48
  click_numerology OkButton
  wait_closed "$DIALOG" "the numerology report" "$MAIN"
  wait_file_hex "$PROFILE_FILE" "$(profile_file_hex "$JON" "$MARY" "$ZEVO")" \
    "nothing written by the readings"
}

step_delete_and_quit() {
  log "5. delete Mary Chan (Yes), keep Zevo Dodo (No), quit by File, Exit"
  select_row 1
  click_main DeleteButton
  wait_message_box "Confirm"
  press y
  wait_closed "$BOX" "the Confirm box" "$MAIN"
  wait_file_hex "$PROFILE_FILE" "$(profile_file_hex "$JON" "$ZEVO")" "Mary Chan deleted"
  expect_status "after the delete" "$SELECT_STATUS"

  select_row 1
  press alt+p d
  wait_message_box "Confirm"
  press n
  wait_closed "$BOX" "the Confirm box" "$MAIN"
  expect_status "after No" "$REPORT_STATUS"
  wait_file_hex "$PROFILE_FILE" "$(profile_file_hex "$JON" "$ZEVO")" "nothing deleted on No"

  press alt+f Up Return # the File menu opens on its first item; Exit is the last
  wait_program_exit
  wait_file_hex "$PROFILE_FILE" "$(profile_file_hex "$JON" "$ZEVO")" "nothing written at exit"
}

step_restart() {
  log "6. start again: the list has the same rows"
  start_program "$PROGRAM" "$E2E_DIR/work"
  wait_main_window
  expect_status "at the start with a file" "$SELECT_STATUS"
  # The Edit dialog shows the stored name of the selected row; Down stops at
  # the last row.
  local row names=("Jon Smith" "Zevo Dodo" "Zevo Dodo") opens=("alt+p e" button:EditButton "alt+p e")
  for row in 0 1 2; do
    select_row "$row"
    # shellcheck disable=SC2086 # the keys are words
    open_profile_dialog ${opens[row]}
    expect_profile_name "row $row after the restart" "${names[row]}"
    press Escape
    wait_closed "$DIALOG" "the profile dialog" "$MAIN"
    expect_status "row $row still selected after Cancel" "$REPORT_STATUS"
  done
  press alt+f Up Return # Exit, the last item
  wait_program_exit
  wait_file_hex "$PROFILE_FILE" "$(profile_file_hex "$JON" "$ZEVO")" "nothing written by Cancel"
}

started=$SECONDS
install_program
keep_to_scratch
no_session_bus
start_x
step_first_profile
step_second_start
step_two_more_profiles
step_changed_behind
step_edit
step_reports
step_delete_and_quit
step_restart
log "passed in $((SECONDS - started))s"
