#!/usr/bin/env python3
"""Checks make-window-icon against ImageMagick's reading of the same pictures: the header holds
each PNG's pixels, every picture of the icon file reads back as its PNG, and a PNG that cannot be
read is refused with its name, leaving the outputs as they were.

    make_window_icon_test.py CONVERT PNG..."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-window-icon")
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def rgba(convert, picture):
    return subprocess.run([convert, picture, "-depth", "8", "rgba:-"], check=True,
                          capture_output=True).stdout


def side_of(png):
    return int(re.search(r"-(\d+)\.png$", png).group(1))


def header_pictures(text):
    found = {}
    for side, body in re.findall(r"WindowIcon(\d+)\[\] = \{(.*?)\};", text, re.S):
        found[int(side)] = bytes(int(b, 16) for b in re.findall(r"0x([0-9a-f]{2})", body))
    return found


def run_tool(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


def main(convert, pngs):
    pngs = sorted(pngs, key=side_of)
    expected = {side_of(png): rgba(convert, png) for png in pngs}
    with tempfile.TemporaryDirectory() as work:
        header, ico = os.path.join(work, "window_icon.h"), os.path.join(work, "icon.ico")
        made = run_tool("--header", header, "--ico", ico, *pngs)
        check(made.returncode == 0, "the tool failed on the project's PNGs: " + made.stderr)
        if made.returncode != 0:
            return

        with open(header) as f:
            text = f.read()
        pictures = header_pictures(text)
        check(sorted(pictures) == [16, 32, 48], "header pictures: %s" % sorted(pictures))
        for side, pixels in pictures.items():
            check(pixels == expected[side], "header: the %d px pixels differ from the PNG" % side)
            check("{%d, WindowIcon%d}" % (side, side) in text, "header: %d px not listed" % side)

        for index, png in enumerate(pngs):
            check(rgba(convert, "%s[%d]" % (ico, index)) == expected[side_of(png)],
                  "icon file: picture %d does not read back as %s" % (index, png))

        # Each damage is refused by name, before either output is touched.
        with open(pngs[0], "rb") as f:
            good = f.read()
        idat = good.index(b"IDAT") + 4
        damages = {
            "a changed image byte": good[:idat] + bytes([good[idat] ^ 1]) + good[idat + 1:],
            "a cut-off file": good[:len(good) // 2],
            "not a PNG": b"GIF89a" + good[6:],
        }
        before = {path: open(path, "rb").read() for path in (header, ico)}
        for name, data in damages.items():
            bad = os.path.join(work, "bad-16.png")
            with open(bad, "wb") as f:
                f.write(data)
            refused = run_tool("--header", header, "--ico", ico, bad, *pngs[1:])
            check(refused.returncode != 0, name + ": accepted")
            check(bad in refused.stderr, name + ": the message does not name the file: "
                  + refused.stderr)
            for path, content in before.items():
                check(open(path, "rb").read() == content, name + ": %s was changed" % path)


if __name__ == "__main__":
    if len(sys.argv) < 3 or shutil.which(sys.argv[1]) is None:
        sys.exit("usage: make_window_icon_test.py CONVERT PNG...; ImageMagick's convert is needed")
    main(sys.argv[1], sys.argv[2:])
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)
