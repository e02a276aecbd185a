#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Whether a name that rename(2) replaces is ever missing for an open(2) meanwhile.

Nothing of the program runs here: one process renames a new file over FILE again
and again, another opens FILE as fast as it can and counts the opens that fail
with ENOENT ("No such file or directory"). A rename over an existing name is one
step on a local file system, so no open should ever miss it. It runs on a fresh
folder and on a bindfs mirror of it, with the renames and the opens each on
either path, and prints one line per pairing.

    sudo tools/bindfs_rename_race.py [RENAMES]     (root, bindfs, /dev/fuse)
"""

import errno
import multiprocessing
import os
import subprocess
import sys
import tempfile


def opens_while_renaming(rename_dir, open_dir, renames):
    name, staged = os.path.join(rename_dir, "FILE"), os.path.join(rename_dir, "FILE.new")
    with open(name, "w") as first:
        first.write("0")
    stop = multiprocessing.Event()
    counts = multiprocessing.Array("q", 2)

    def open_again_and_again():
        opened = missing = 0
        target = os.path.join(open_dir, "FILE")
        while not stop.is_set():
            try:
                os.close(os.open(target, os.O_RDONLY))
            except OSError as error:
                if error.errno != errno.ENOENT:
                    raise
                missing += 1
            opened += 1
        counts[0], counts[1] = opened, missing

    reader = multiprocessing.Process(target=open_again_and_again)
    reader.start()
    for i in range(renames):
        with open(staged, "w") as new:
            new.write(str(i))
        os.rename(staged, name)
    stop.set()
    reader.join()
    return counts[0], counts[1]


def main():
    renames = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
    with tempfile.TemporaryDirectory() as top:
        real, mirror = os.path.join(top, "real"), os.path.join(top, "mirror")
        os.mkdir(real)
        os.mkdir(mirror)
        subprocess.run(["bindfs", real, mirror], check=True)
        try:
            for rename_side, open_side in [(real, real), (mirror, mirror), (mirror, real),
                                           (real, mirror)]:
                opened, missing = opens_while_renaming(rename_side, open_side, renames)
                print(f"renames through {os.path.basename(rename_side):6}, "
                      f"opens through {os.path.basename(open_side):6}: {renames} renames, "
                      f"{opened} opens, {missing} of them found no file")
        finally:
            subprocess.run(["fusermount3", "-u", "-z", mirror], check=False)


if __name__ == "__main__":
    main()
