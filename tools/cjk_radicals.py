#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes src/core/files/CjkRadicals.h from Unicode's EquivalentUnifiedIdeograph.txt.

CJK fonts draw a radical (U+2E80 to U+2FDF) and its equivalent ideograph with
one glyph, and Qt's PDF writer names a glyph by the lowest code point that
the font maps to it, so a PDF's text would give "⽣⽓" for 生气. This table
gives each radical its ideograph back. The file comes with Debian's
unicode-data package; run this again for a newer Unicode, then clang-format:

    tools/cjk_radicals.py > src/core/files/CjkRadicals.h
    clang-format -i src/core/files/CjkRadicals.h
"""

import re
import sys

SOURCE = "/usr/share/unicode/EquivalentUnifiedIdeograph.txt"


def pairs(path):
    found = []
    version = "?"
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if match := re.match(r"# EquivalentUnifiedIdeograph-(\S+)\.txt", line):
                version = match.group(1)
            fields = line.split("#")[0].split(";")
            if len(fields) != 2:
                continue
            codes, ideograph = fields[0].strip(), int(fields[1].strip(), 16)
            first, _, last = codes.partition("..")
            for code in range(int(first, 16), int(last or first, 16) + 1):
                found.append((code, ideograph))
    return version, sorted(found)


def main():
    version, table = pairs(sys.argv[1] if len(sys.argv) > 1 else SOURCE)
    print("""// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later
""")
    print(f"// Made by tools/cjk_radicals.py from EquivalentUnifiedIdeograph-{version}; do not edit.")
    print()
    print("#pragma once")
    print()
    print("namespace tessivar::unicode {")
    print()
    print("struct TRadicalIdeograph {")
    print("    char32_t Radical, Ideograph;")
    print("};")
    print()
    print("// By radical.")
    print("inline constexpr TRadicalIdeograph RadicalIdeographs[] = {")
    print(", ".join(f"{{0x{radical:X}, 0x{ideograph:X}}}" for radical, ideograph in table))
    print("};")
    print()
    print("} // namespace tessivar::unicode")


if __name__ == "__main__":
    main()
