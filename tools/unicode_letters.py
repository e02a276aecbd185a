#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes src/core/rules/UnicodeTables.h from Python's Unicode database.

The core has no Qt and no ICU, so the two facts a name's rules need of every
character (is it a letter, a mark or a digit; what is its capital) are tables
made here. Run it again when a newer Python brings a newer Unicode, then
clang-format the file:

    tools/unicode_letters.py > src/core/rules/UnicodeTables.h
    clang-format -i src/core/rules/UnicodeTables.h
"""

import sys
import unicodedata

LAST_CODE_POINT = 0x10FFFF


def is_name_letter(code):
    category = unicodedata.category(chr(code))
    return category[0] in "LM" or category == "Nd"


def letter_ranges():
    ranges, first = [], None
    for code in range(LAST_CODE_POINT + 2):
        inside = code <= LAST_CODE_POINT and is_name_letter(code)
        if inside and first is None:
            first = code
        elif not inside and first is not None:
            ranges.append((first, code - 1))
            first = None
    return ranges


def capital_runs():
    """Runs of characters whose capital lies the same distance away, every
    character or every second one (as Latin Extended-A alternates them)."""
    runs = []
    for code in range(LAST_CODE_POINT + 1):
        capital = chr(code).upper()
        if len(capital) != 1 or ord(capital) == code:
            continue
        delta = ord(capital) - code
        if runs:
            first, last, run_delta, step = runs[-1]
            gap = code - last
            if run_delta == delta and (step == gap or (first == last and gap in (1, 2))):
                runs[-1] = (first, code, delta, gap)
                continue
        runs.append((code, code, delta, 1))
    return runs


def main():
    out = sys.stdout
    out.write(f"""// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Made by tools/unicode_letters.py from Unicode {unicodedata.unidata_version}; do not edit.

#pragma once

namespace tessivar::unicode {{

struct TCodeRange {{
    char32_t First, Last;
}};

// Letters, marks and decimal digits (general categories L, M and Nd).
inline constexpr TCodeRange LetterRanges[] = {{
""")
    out.write("".join(f"TCodeRange{{0x{a:X}, 0x{b:X}}}," for a, b in letter_ranges()))
    out.write("""
};

// From First to Last, every Step-th character has its capital Delta away.
struct TCapitalRun {
    char32_t First, Last;
    int Delta;
    char32_t Step;
};

inline constexpr TCapitalRun CapitalRuns[] = {
""")
    out.write("".join(f"TCapitalRun{{0x{a:X}, 0x{b:X}, {d}, {s}}}," for a, b, d, s in capital_runs()))
    out.write("""
};

} // namespace tessivar::unicode
""")


if __name__ == "__main__":
    main()
