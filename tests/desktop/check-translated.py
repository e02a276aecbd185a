#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop file and the metainfo speak every language the program does:
# each text the desktop shows has its translation for each of translations/,
# and none is left empty or English.
#   check-translated.py DESKTOP_FILE METAINFO TRANSLATIONS_FOLDER
import pathlib
import sys
import xml.etree.ElementTree as ET

desktop, metainfo, folder = sys.argv[1:4]
languages = sorted(p.stem.removeprefix("tessivar_")
                   for p in pathlib.Path(folder).glob("tessivar_*.ts"))
failures = []
if not languages:
    failures.append(f"no translations in {folder}")

# Texts a desktop shows; the program's name is a name, the same in each.
entries = {}
for line in pathlib.Path(desktop).read_text(encoding="utf-8").splitlines():
    if "=" in line and not line.startswith("#"):
        key, value = line.split("=", 1)
        entries[key] = value
for key in ("GenericName", "Comment", "Keywords"):
    if key not in entries:
        continue
    for language in languages:
        value = entries.get(f"{key}[{language}]", "")
        if not value:
            failures.append(f"desktop file: no {key}[{language}]")
        elif value == entries[key]:
            failures.append(f"desktop file: {key}[{language}] is the English text")

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The component's summary and description; the releases' notes stay English.
root = ET.parse(metainfo).getroot()
description = root.find("description")
parents = [root] + ([description] + list(description.iter("ul")) if description is not None else [])
for parent in parents:
    for tag in ("summary", "p", "li"):
        english = [e for e in parent if e.tag == tag and LANG not in e.attrib]
        if not english:
            continue
        for language in languages:
            texts = [e for e in parent if e.tag == tag and e.get(LANG) == language]
            if len(texts) != len(english):
                failures.append(f"metainfo: <{parent.tag}> has {len(english)} <{tag}> in English, "
                                f"{len(texts)} in {language}")
            for e in texts:
                if not "".join(e.itertext()).strip():
                    failures.append(f"metainfo: an empty <{tag} xml:lang=\"{language}\">")

for failure in failures:
    print("FAILED:", failure, file=sys.stderr)
print(f"{len(languages)} languages: {' '.join(languages)}")
sys.exit(1 if failures else 0)
