#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""How often a name stored in Windows-1252 would be read back as UTF-8.

A record's name is read as UTF-8 when its bytes are valid UTF-8 with at least
one multi-byte sequence, else as Windows-1252. This counts, over the given
and family names of every language that Debian's python3-fake-factory ships
(Faker's person lists), the names Windows-1252 can hold, those of them with
a byte above 0x7F, and those whose Windows-1252 bytes would pass for UTF-8.
A full name joins such parts with blanks, so it passes only if every part
with an accent does: the parts' figure bounds the full names' from above.

    tools/name_encoding_survey.py
"""

import importlib
import pkgutil

import faker.providers.person


def person_names():
    names, languages = set(), 0
    for module in pkgutil.iter_modules(faker.providers.person.__path__):
        languages += 1
        provider = importlib.import_module(f"{faker.providers.person.__name__}.{module.name}")
        lists = getattr(provider, "Provider", None)
        for attribute in dir(lists):
            if attribute.startswith(("first_names", "last_names")):
                value = getattr(lists, attribute)
                names.update(name for name in value if isinstance(name, str))
    return names, languages


def windows_bytes(name):
    try:
        return name.encode("cp1252")
    except UnicodeEncodeError:
        return None


def passes_for_utf8(data):
    try:
        data.decode("utf-8")
    except UnicodeDecodeError:
        return False
    return any(byte > 0x7F for byte in data)


def main():
    names, languages = person_names()
    stored = {name: windows_bytes(name) for name in names}
    windows = {name: data for name, data in stored.items() if data is not None}
    accented = {name: data for name, data in windows.items() if any(b > 0x7F for b in data)}
    misread = sorted(name for name, data in accented.items() if passes_for_utf8(data))
    print(f"names: {len(names)}, from {languages} languages and countries")
    print(f"held by Windows-1252: {len(windows)}")
    print(f"of those with a byte above 0x7F: {len(accented)}")
    print(f"of those read back as UTF-8: {len(misread)}", *misread)


if __name__ == "__main__":
    main()
