#!/usr/bin/python3
"""Where the Qt back end takes Tahoma from: the program's own font folder (share/<program>/fonts
beside the program's folder) where it holds both faces, fonts-wine's files where it does not.
Each case copies the probe into a folder of its own making, with or without such a font folder,
and reads what the probe reports.

    font_folder.py PROBE
"""
import os
import shutil
import subprocess
import sys
import tempfile

WINE = "/usr/share/wine/fonts"
FACES = ["tahoma.ttf", "tahomabd.ttf"]

# What the font folder holds (a link for each name, to where it points; None: no folder) and
# where both faces are to come from.
CASES = [
    ("both faces", {face: os.path.join(WINE, face) for face in FACES}, "folder"),
    ("the regular face alone", {"tahoma.ttf": os.path.join(WINE, "tahoma.ttf")}, WINE),
    ("links to files that are not there",
     {face: os.path.join("/nonexistent", face) for face in FACES}, WINE),
    ("an empty folder", {}, WINE),
    ("no folder", None, WINE),
]


def probe(program, links):
    """Runs a copy of the probe as root/bin/<name> beside root/share/<name>/fonts; returns its
    report and the font folder."""
    root = tempfile.mkdtemp(prefix="ikt-font-folder-")
    name = os.path.basename(program)
    folder = os.path.join(root, "share", name, "fonts")
    try:
        os.makedirs(os.path.join(root, "bin"))
        shutil.copy2(program, os.path.join(root, "bin", name))
        if links is not None:
            os.makedirs(folder)
            for face, target in links.items():
                os.symlink(target, os.path.join(folder, face))
        run = subprocess.run([os.path.join(root, "bin", name)], capture_output=True, text=True,
                             timeout=60, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        report = {"status": run.returncode, "files": set()}
        for line in run.stdout.splitlines():
            key, _, value = line.partition("=")
            if key == "file":
                report["files"].add(value)
            else:
                report[key] = value
        return report, folder
    finally:
        shutil.rmtree(root)
        # fontconfig drops what it cached of a folder that is gone.
        if links is not None:
            subprocess.run(["fc-cache", folder], check=False)


def main():
    if not all(os.path.isfile(os.path.join(WINE, face)) for face in FACES):
        print("skipped: fonts-wine is not installed")
        return 77
    failures = 0
    for what, links, source in CASES:
        report, folder = probe(sys.argv[1], links)
        expected_folder = folder if source == "folder" else source
        expected = {"status": 0, "family": "Tahoma", "bold_twice": "1",
                    "files": {os.path.join(expected_folder, face) for face in FACES}}
        if report != expected:
            failures += 1
            print("FAILED, %s: %r, expected %r" % (what, report, expected))
        else:
            print("passed, %s" % what)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
