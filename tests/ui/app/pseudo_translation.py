#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# pseudo_translation.py SOURCE_TS PSEUDO_TS
# Writes a translation of every text SOURCE_TS holds that is 40 % longer than
# the English and stands in brackets, "[Cancel xx]", so that a test sees any
# text the layout would cut. Placeholders (%1) and mnemonics (&) stay usable;
# a text of several lines is lengthened line by line.
import math
import sys
import xml.etree.ElementTree as ET


def lengthened(line):
    if not line:
        return line
    padding = math.ceil(0.4 * len(line))
    return line + " " + "x" * max(1, padding - 1)


def pseudo(text):
    return "[" + "\n".join(lengthened(line) for line in text.split("\n")) + "]"


source, target = sys.argv[1:3]
tree = ET.parse(source)
root = tree.getroot()
root.set("language", "pseudo")
for message in root.iter("message"):
    text = message.findtext("source") or ""
    translation = message.find("translation")
    translation.attrib.clear()
    translation.text = pseudo(text)
tree.write(target, encoding="utf-8", xml_declaration=True)
