#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader finds in the running program, case by case, while
xdotool types: names, descriptions, relations, where the keyboard focus goes,
and the readings that reach the reader. Run by session.sh with the program's
process id; the program starts on the four sample profiles."""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT_SECONDS = 20
# The main window's title, from the build (window-facts.sh).
MAIN_TITLE = os.environ["TESSIVAR_WINDOW_TITLE"]
KEY_DELAY_MS = "40"
UNAVAILABLE = "Unavailable: select a profile first"
SECTOR_PROMPT = "Click each of the above buttons to view the details for the sector."
NUMBER_PROMPT = "Click each of the above buttons to view the details for the number."
NEW_PROFILE = "Kiri Olu, Male, 7 Apr 1985"
EDITED_PROFILE = "Kiri Ola, Male, 7 Apr 1985"
HOUSEHOLD = "Household Reading"
DIRECTIONS = ["North West", "North", "North East", "West", "Centre: your kua", "East",
              "South West", "South", "South East"]


class Reader:
    """The program's accessibility tree, and the notifications that a screen
    reader speaks as they show."""

    def __init__(self, pid):
        # Each question to the program over the bus waits up to 10 s, not
        # AT-SPI's 0.8 s: on a loaded machine a slower answer is no fault of
        # the program, and a notification whose role came too late was lost.
        Atspi.set_timeout(10000, 30000)
        self.pid = pid
        self.spoken = []  # names of the notifications as they showed
        self.listener = Atspi.EventListener.new(self._shown)
        self.listener.register("object:state-changed:showing")

    def _shown(self, event):
        source = event.source
        try:
            if event.detail1 == 1 and source.get_role_name() == "notification":
                self.spoken.append(source.get_name())
        except (AttributeError, GLib.Error):
            pass  # gone already, or never one

    @staticmethod
    def _has(node, state):
        try:
            return node.get_state_set().contains(state)
        except GLib.Error:
            return False

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def application(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.pid:
                app.clear_cache()
                return app
        return None

    def nodes(self):
        app = self.application()
        stack = [app] if app is not None else []
        while stack:
            node = stack.pop()
            yield node
            try:
                count = node.get_child_count()
            except GLib.Error:
                continue
            stack.extend(node.get_child_at_index(i) for i in reversed(range(count)))

    def focused(self):
        """The innermost focused object: a list is focused with its current row;
        the viewport inside a text box is no object of its own to a reader."""
        found = None
        for node in self.nodes():
            if (node is not None and node.get_role_name() != "filler"
                    and self._has(node, Atspi.StateType.FOCUSED)):
                found = node
        return found

    def find(self, role, name):
        for node in self.nodes():
            if node is not None and node.get_role_name() == role and node.get_name() == name:
                return node
        return None


def describe(node):
    if node is None:
        return "nothing"
    return f"{node.get_role_name()} {node.get_name()!r} ({node.get_description()!r})"


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def window_of(node):
    while node is not None and node.get_role_name() not in ("frame", "dialog", "alert"):
        node = node.get_parent()
    return node


# --- Checks: each takes the reader and returns (passed, what was seen) --------

def focus(role, name=None, description=None, window=None, selected=None):
    def check(reader):
        node = reader.focused()
        if node is None:
            return False, "no focus"
        passed = node.get_role_name() == role
        passed &= name is None or node.get_name() == name
        passed &= description is None or node.get_description() == description
        passed &= window is None or window_of(node).get_name() == window
        if selected is not None:
            passed &= Reader._has(node, Atspi.StateType.SELECTED) == selected
        return passed, describe(node) + f" in {describe(window_of(node))}"
    return check


def named(role, name, description=""):
    def check(reader):
        node = reader.find(role, name)
        return node is not None and node.get_description() == description, describe(node)
    return check


def labelled_by(role, name, label):
    def check(reader):
        node = reader.find(role, name)
        if node is None:
            return False, "no " + role
        labels = [relation.get_target(i).get_name()
                  for relation in node.get_relation_set()
                  if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
                  for i in range(relation.get_n_targets())]
        return label in labels, f"labelled by {labels}"
    return check


def window_described(title, description):
    def check(reader):
        node = window_of(reader.focused())
        if node is None:
            return False, "no window"
        return (node.get_name() == title and node.get_description() == description,
                describe(node))
    return check


def details_text(expected_start):
    def check(reader):
        node = reader.find("text", "Details")
        text = text_of(node) if node is not None else None
        return text is not None and text.startswith(expected_start), repr(text)
    return check


def reading_spoken(expected_start):
    """A notification showing with the reading that the details box now shows,
    which a screen reader speaks while the focus stays where it is."""
    def check(reader):
        spoken = [s for s in reader.spoken if expected_start in s]
        return bool(spoken), f"spoken: {reader.spoken[-2:]!r}"
    return check


def ticked(name, expected):
    """A list item of the household picker, and what a reader is told of its tick."""
    def check(reader):
        node = next((n for n in reader.nodes()
                     if n is not None and n.get_role_name() == "list item"
                     and n.get_name() == name and window_of(n).get_name() == HOUSEHOLD), None)
        if node is None:
            return False, "no list item " + repr(name) + " in " + HOUSEHOLD
        return node.get_description() == ("ticked" if expected else "not ticked"), describe(node)
    return check


def table_headers(name, rows, columns):
    """A table whose rows and columns carry the headers a reader names each cell by."""
    def check(reader):
        node = reader.find("table", name)
        if node is None:
            return False, "no table " + repr(name)
        seen_rows = [Atspi.Table.get_row_description(node, r)
                     for r in range(Atspi.Table.get_n_rows(node))]
        seen_columns = [Atspi.Table.get_column_description(node, c)
                        for c in range(Atspi.Table.get_n_columns(node))]
        return (seen_rows == rows and seen_columns == columns,
                f"rows {seen_rows}, columns {seen_columns}")
    return check


def both(*checks):
    def check(reader):
        results = [c(reader) for c in checks]
        return all(r[0] for r in results), "; ".join(r[1] for r in results)
    return check


def program_ended(process_gone):
    def check(_reader):
        return process_gone(), "program still running"
    return check


class Awaited:
    """A step among a case's keys: the state that the keys after it need, such
    as a window that must hold the keyboard before it is typed into. Keys for
    the window that already has the keyboard need none: the X server hands
    them over in order."""

    def __init__(self, what, check):
        self.what = what
        self.check = check


# --- The cases, in the order a user meets them ----------------------------------
# (what, keys to type first, check). A key "=text" types the text; an Awaited
# among the keys is waited for before the next key goes.

def cases(process_gone):
    table = [
        ("start-up: the main window has the keyboard, on Create Profile", [],
         focus("push button", "Create Profile", window=MAIN_TITLE)),
        ("the list is named by its painted heading", [], named("list", "List of User Profile")),
        ("the status box is named by its painted heading", [], named("text", "Help Menu")),
    ]
    for button in ("Edit Profile", "Delete Profile", "Finding your Suitable Home or Office",
                   "Your Numerology Reading"):
        table.append((f"unavailable {button} says why", [],
                      named("push button", button, UNAVAILABLE)))
    table += [
        ("pressing an unavailable command sends the focus to the list", ["Tab", "space"],
         focus("list item", "Ann Kivu, Female, 1 Jan 1960", selected=False)),
        ("Ctrl+N opens the profile dialog on the named name edit", ["ctrl+n"],
         focus("text", "Name", window="Create a New Profile")),
        ("the Name: label labels the name edit", [], labelled_by("text", "Name", "Name:")),
        ("Male is the Gender choice", ["=Kiri Olu", "Tab"],
         focus("radio button", "Male", "Gender")),
        ("Female is the Gender choice", ["Tab"], focus("radio button", "Female", "Gender")),
        ("the day edit is named", ["Tab"], focus("text", "Birth day")),
        ("the month edit is named", ["=7", "Tab"], focus("text", "Birth month")),
        ("the year edit is named", ["=4", "Tab"], focus("text", "Birth year")),
        ("after Create the new profile is the current row, not selected", ["=1985", "Return"],
         both(focus("list item", NEW_PROFILE, window=MAIN_TITLE, selected=False),
              named("push button", "Edit Profile", UNAVAILABLE))),
        ("Space selects it and the commands say nothing more", ["space"],
         both(focus("list item", NEW_PROFILE, selected=True),
              named("push button", "Edit Profile", ""))),
        ("the house report opens on North West", ["Tab", "Tab", "space"],
         focus("push button", description="North West", window="Finding your Suitable House")),
        ("the house report is described by its profile", [],
         window_described("Finding your Suitable House", NEW_PROFILE)),
    ]
    for direction in DIRECTIONS[1:]:
        table.append((f"Tab goes on to {direction}", ["Tab"],
                      focus("push button", description=direction)))
    table += [
        ("Tab goes on to the details box", ["Tab"], focus("text", "Details")),
        ("Tab leaves the details box for OK, typing nothing", ["Tab"],
         both(focus("push button", "OK"), details_text(SECTOR_PROMPT))),
    ]
    arrows = [("shift+Tab shift+Tab", "South East"), ("Left", "South"), ("Up", "Centre: your kua"),
              ("Up", "North"), ("Up", "North"), ("Left", "North West"), ("Left", "North West"),
              ("Down Down", "South West"), ("Right", "South"), ("Right", "South East"),
              ("Right", "South East"), ("Down", "South East")]
    for keys, direction in arrows:
        table.append((f"{keys} moves in the compass to {direction}", keys.split(),
                      focus("push button", description=direction)))
    table += [
        ("Enter presses the focused sector; its reading is spoken", ["Left", "Return"],
         both(focus("push button", description="South", window="Finding your Suitable House"),
              details_text("This is your "), reading_spoken("This is your "))),
        ("Enter again speaks the reading again", ["Return"], reading_spoken("This is your ")),
        ("Enter on the centre speaks the door's direction", ["Up", "Return"],
         both(details_text("You belong to the "), reading_spoken("main door facing"))),
        ("Escape ends the report; the focus is back on its button", ["Escape"],
         focus("push button", "Finding your Suitable Home or Office",
               window=MAIN_TITLE)),
        ("the numerology report opens on the Talent Number", ["Tab", "space"],
         both(focus("push button", window="Your Numerology Reading"),
              window_described("Your Numerology Reading", NEW_PROFILE))),
        ("Tab goes on to the Life Number", ["Tab"], focus("push button")),
        ("Tab goes on to the details box", ["Tab"], focus("text", "Details")),
        ("Tab leaves the details box for OK, typing nothing", ["Tab"],
         both(focus("push button", "OK"), details_text(NUMBER_PROMPT))),
        ("Enter presses the Life Number; its reading is spoken",
         ["shift+Tab", "shift+Tab", "Return"],
         both(details_text("Life Number: "), reading_spoken("This is your Life Number."))),
        ("Enter in the details box is OK; the focus is back on the report button",
         ["Tab", "Return"],
         focus("push button", "Your Numerology Reading", window=MAIN_TITLE)),
        ("the About box's text takes the focus", ["alt+h", "Return"],
         focus("label", "Tessivar Feng Shui Self Evaluation v1.00", window="About")),
        ("Space closes the About box; the focus is back", ["space"],
         focus("push button", "Your Numerology Reading", window=MAIN_TITLE)),
        ("after Edit the edited profile is the current row, not selected",
         ["Tab", "Tab", "space",
          Awaited("the profile dialog's name edit to have the keyboard",
                  focus("text", "Name", window="Create a New Profile")),
          "ctrl+a", "=Kiri Ola", "Return"],
         focus("list item", EDITED_PROFILE, window=MAIN_TITLE, selected=False)),
        ("Delete on the list asks first", ["space", "Delete"],
         focus("push button", "Yes", window="Confirm")),
        ("after Delete the next profile is the current row, not selected", ["Return"],
         both(focus("list item", "Lusa Meri, Female, 14 Jul 1992", selected=False),
              named("push button", "Delete Profile", UNAVAILABLE))),
        ("the household picker opens on the selected profile, ticked",
         ["space", "alt+v", "h"],
         both(focus("list item", "Lusa Meri, Female, 14 Jul 1992", window=HOUSEHOLD),
              ticked("Lusa Meri, Female, 14 Jul 1992", True),
              ticked("Zevo Dodo, Male, 5 Mar 1960", False))),
        ("Down and Space tick the next profile", ["Down", "space"],
         both(focus("list item", "Zevo Dodo, Male, 5 Mar 1960", window=HOUSEHOLD),
              ticked("Zevo Dodo, Male, 5 Mar 1960", True))),
        ("typing a name's first letters finds it", ["=Bo"],
         both(focus("list item", "Boro Tane, Male, 23 Nov 1984"),
              ticked("Boro Tane, Male, 23 Nov 1984", False))),
        ("Enter is OK: the reading opens on its table's first cell", ["Return"],
         both(focus("table cell", "Disaster (bad)", window=HOUSEHOLD),
              window_described(HOUSEHOLD, "Lusa Meri, Zevo Dodo"))),
        ("the table's rows, round the compass, and columns have headers", [],
         table_headers("Directions", ["North", "North East", "East", "South East", "South",
                                      "South West", "West", "North West"],
                       ["Lusa Meri", "Zevo Dodo"])),
        ("Right goes to the next member's sector", ["Right"],
         focus("table cell", "Prosperity (good)", window=HOUSEHOLD)),
        ("Tab goes on to the household's lines", ["Tab"],
         both(focus("text", "Details", window=HOUSEHOLD), details_text("Good for everyone: "))),
        ("Escape ends the reading; the focus is back on the list", ["Escape"],
         focus("list item", "Lusa Meri, Female, 14 Jul 1992", window=MAIN_TITLE)),
        ("Ctrl+Q ends the program", ["ctrl+q"], program_ended(process_gone)),
    ]
    return table


def wait_for(reader, check):
    """Polls the tree until the check passes or WAIT_SECONDS have gone by;
    (passed, what was seen last)."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        reader.pump()
        try:
            passed, seen = check(reader)
        except GLib.Error as error:
            passed, seen = False, str(error)
        if passed or time.monotonic() > deadline:
            return passed, seen
        time.sleep(0.1)


def press(reader, keys):
    """Sends the keys, each without a pause after it: the X server has taken a
    key when xdotool ends. None when every Awaited came, else what did not."""
    for key in keys:
        if isinstance(key, Awaited):
            passed, seen = wait_for(reader, key.check)
            if not passed:
                return f"waited {WAIT_SECONDS} s for {key.what}; saw {seen}"
        elif key.startswith("="):
            subprocess.run(["xdotool", "type", "--delay", KEY_DELAY_MS, "--", key[1:]], check=True)
        else:
            subprocess.run(["xdotool", "key", "--delay", KEY_DELAY_MS, key], check=True)
    return None


def main():
    pid = int(sys.argv[1])

    def process_gone():
        try:
            with open(f"/proc/{pid}/stat") as stat:
                return stat.read().split()[2] == "Z"
        except FileNotFoundError:
            return True

    reader = Reader(pid)
    deadline = time.monotonic() + WAIT_SECONDS
    while reader.application() is None:
        if time.monotonic() > deadline:
            print("FAILED: the program never appeared on the AT-SPI bus")
            return 1
        time.sleep(0.2)
    failures = 0
    for what, keys, check in cases(process_gone):
        reader.pump()  # what the last case's keys made known is not this one's
        reader.spoken.clear()
        missed = press(reader, keys)
        if missed is None:
            passed, seen = wait_for(reader, check)
            seen = f"saw {seen}"
        else:
            passed, seen = False, missed
        print(("ok: " if passed else "FAILED: ") + what + ("" if passed else f" -- {seen}"))
        if not passed:
            failures += 1
            break  # the cases build on each other
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
