#!/usr/bin/python3
"""The real program as a blind user hears it: Orca reads it aloud while the keyboard alone
drives it, and each step's utterances are matched against what that step must say.

Everything the screen reader needs is private to the run, in one temporary folder: its home and
preferences, a Hungarian locale, the accessibility bus, and a speech server whose output module
appends each utterance to a file instead of sounding it (with a null sound device). The X
server, the session bus, the keys and the program's process come from quiz_e2e's session.

    screen_reader_e2e.py --binary ikt-kviz --bank-export bank-export --failures DIR
                         [--window-manager] [--transcript FILE]

A failure keeps the utterances and Orca's debug log under DIR. --transcript writes every step's
utterances to FILE and goes on past a step that did not say what it should, so that one run
shows them all.
"""
import argparse
import gettext
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import quiz_e2e  # noqa: E402
from quiz_e2e import Failure, check  # noqa: E402

ORCA = "/usr/bin/orca"
ORCA_WORDS = "/usr/share/locale/hu/LC_MESSAGES/orca.mo"
# Orca takes the names of roles from the accessibility toolkit's translation, not its own.
ROLE_WORDS = "/usr/share/locale/hu/LC_MESSAGES/at-spi2-core.mo"

# The speech server's output module: each utterance on a line of its own, its line breaks made
# spaces. The module would split a text at its full stops; no text holds U+0001.
OUTPUT_MODULE = """\
GenericExecuteSynth "printf '%%s' \\'$DATA\\' | tr '\\\\n' ' ' >> %(spoken)s; echo >> %(spoken)s"
GenericMaxChunkLength 1000000
GenericDelimiters "\x01"
AddVoice "hu" "male1" "hu"
DefaultVoice "hu"
GenericLanguage "hu" "hu" "utf-8"
"""
SPEECH_SERVER = """\
LogLevel 3
LogDir "%(logs)s"
AudioOutputMethod "alsa"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "hu"
"""
NULL_SOUND = "pcm.!default { type null }\n"

# Orca as its command line starts it, less the check that refuses to run beside another Orca of
# the same user: every run here has buses and speech of its own, and runs overlap.
ORCA_START = r"""
import sys
from orca import debug, orca
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w", buffering=1)
manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

# Speech only, and the position of an item in its group ("3 of 7"), which Orca says only when
# the user has asked for it.
ORCA_PREFERENCES = {"enableSpeech": True, "enableBraille": False, "enableBrailleMonitor": False,
                    "enableSound": False, "enablePositionSpeaking": True}

# How long a step may take to say what it must, and how long the speech must then stay quiet
# before the step's utterances are taken as complete.
HEAR_TIMEOUT = 8.0
QUIET = 0.5


class Words:
    """Orca's Hungarian words, read from the translations it speaks from."""

    def __init__(self):
        with open(ORCA_WORDS, "rb") as f:
            orca = gettext.GNUTranslations(f)
        with open(ROLE_WORDS, "rb") as f:
            roles = gettext.GNUTranslations(f)
        self.radio_button = roles.gettext("radio button")
        self.check_box = roles.gettext("check box")
        self.push_button = roles.gettext("push button")
        self.dialog = roles.gettext("dialog")
        self.text = roles.gettext("text")
        self.selected = orca.pgettext("radiobutton", "selected")
        self.ticked = orca.pgettext("checkbox", "checked")
        self.unticked = orca.pgettext("checkbox", "not checked")
        self.screen_reader_on = orca.gettext("Screen reader on.")
        self.position = orca.gettext("%(index)d of %(total)d")


class SpokenSession(quiz_e2e.Session):
    """quiz_e2e's session with Orca and its speech server listening before the program starts."""

    def __init__(self, args, window_manager=False):
        self.work = tempfile.mkdtemp(prefix="ikt-orca-")
        self.spoken = os.path.join(self.work, "spoken.txt")
        self.orca_log = os.path.join(self.work, "orca-debug.txt")
        self.helpers = []
        self.read = 0
        home = self.folder("home")
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write(NULL_SOUND)
        private = {"HOME": home, "XDG_CONFIG_HOME": self.folder("config"),
                   "XDG_DATA_HOME": self.folder("data"), "XDG_CACHE_HOME": self.folder("cache"),
                   "LOCPATH": self.folder("locale"), "LANG": "hu_HU.UTF-8",
                   "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(self.work, "speech.sock")}
        built = subprocess.run(["localedef", "-i", "hu_HU", "-f", "UTF-8",
                                os.path.join(private["LOCPATH"], "hu_HU.UTF-8")],
                               capture_output=True, text=True)
        if built.returncode != 0:
            shutil.rmtree(self.work, ignore_errors=True)
            raise Failure("could not build the hu_HU.UTF-8 locale: " + built.stderr.strip())
        for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "GTK_MODULES", "NO_AT_BRIDGE"):
            os.environ.pop(name, None)
        os.environ.update(private)
        # The program waits for the go-ahead file, so that its first window is read too.
        self.go = os.path.join(self.work, "go")
        waiting = argparse.Namespace(**vars(args))
        waiting.binary = "/bin/sh"
        try:
            super().__init__(waiting, accessibility=True, program_args=[
                "-c", 'while [ ! -e "$1" ]; do sleep 0.02; done; exec "$0"', args.binary, self.go])
        except BaseException:
            shutil.rmtree(self.work, ignore_errors=True)
            raise
        self.args = args
        try:
            self.start_helpers(window_manager)
        except BaseException:
            self.keep("orca_start")
            self.finish()
            raise

    def folder(self, name):
        path = os.path.join(self.work, name)
        os.makedirs(path, exist_ok=True)
        return path

    def helper(self, command, log):
        with open(os.path.join(self.work, log), "w") as output:
            process = subprocess.Popen(command, env=self.env, start_new_session=True,
                                       stdin=subprocess.DEVNULL, stdout=output, stderr=output)
        self.helpers.append(process)
        return process

    def start_helpers(self, window_manager):
        self.helper(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "bus.txt")
        speech = self.folder("speech")
        os.makedirs(os.path.join(speech, "modules"))
        with open(os.path.join(speech, "speechd.conf"), "w") as f:
            f.write(SPEECH_SERVER % {"logs": speech})
        with open(os.path.join(speech, "modules", "file.conf"), "w") as f:
            f.write(OUTPUT_MODULE % {"spoken": self.spoken})
        self.helper(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speech,
                     "--communication-method", "unix_socket", "--socket-path",
                     self.env["SPEECHD_ADDRESS"].split(":", 1)[1]], "speech-server.txt")
        if window_manager:
            self.helper(["openbox", "--sm-disable"], "openbox.txt")
        preferences = self.folder("orca")
        with open(os.path.join(preferences, "user-settings.conf"), "w") as f:
            json.dump({"general": ORCA_PREFERENCES, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": {"profile": ["Default", "default"]}}}, f)
        self.orca = self.helper(["/usr/bin/python3", "-c", ORCA_START, preferences,
                                 self.orca_log], "orca.txt")
        greeting = Words().screen_reader_on
        end = time.monotonic() + 30
        while greeting not in self.utterances():
            check(self.orca.poll() is None, "Orca ended at start (see orca.txt)")
            check(time.monotonic() < end, "Orca did not speak its greeting within 30 s")
            time.sleep(0.05)
        self.read = len(self.utterances())

    def start_program(self):
        open(self.go, "w").close()

    def utterances(self):
        try:
            with open(self.spoken, encoding="utf-8", errors="replace") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def hear(self, phrases):
        """The utterances since the last call: once every phrase has been said and the speech
        has been quiet for a moment, or when the time is up."""
        end = time.monotonic() + HEAR_TIMEOUT
        heard, quiet_since = None, time.monotonic()
        while time.monotonic() < end:
            check(self.orca.poll() is None, "Orca ended (see orca.txt)")
            fresh = self.utterances()[self.read:]
            if fresh != heard:
                heard, quiet_since = fresh, time.monotonic()
            elif time.monotonic() - quiet_since >= QUIET and not missing(phrases, heard):
                break
            time.sleep(0.05)
        self.read += len(heard)
        return heard

    def keep(self, name):
        """Copies the utterances and the logs (Orca's, the speech server's, the helpers' output)
        under the failures folder."""
        folder = os.path.join(self.args.failures, name)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        for place in (self.work, os.path.join(self.work, "speech")):
            for file in os.listdir(place):
                if file.endswith((".txt", ".log")):
                    shutil.copy(os.path.join(place, file), folder)
        return folder

    def finish(self):
        for process in reversed(self.helpers):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
        super().finish()
        shutil.rmtree(self.work, ignore_errors=True)


def missing(phrases, utterances):
    """The phrases (regular expressions) that the utterances, taken together, do not contain."""
    said = " ".join(utterances)
    return [phrase for phrase in phrases if not re.search(phrase, said)]


def spoken(text):
    """A text as a pattern of what Orca says for it: Orca names an ellipsis in words."""
    return ".*?".join(re.escape(part) for part in text.split("…"))


def radio(words, caption, index, total):
    """A checked radio button as Orca says it on the focus: caption, state, role, position."""
    return r"%s\W.*?%s %s\W.*?%s" % (re.escape(caption), words.selected, words.radio_button,
                                     re.escape(words.position % {"index": index, "total": total}))


def question(bank, number):
    return spoken("%d. kérdés: %s" % (number, bank[number - 1][2]))


def steps(words, bank):
    """What the user does and what must be said, in order: (what, keys, phrases)."""
    flags = [flag == "True" for flag in bank[0][7:11]]
    ticks = [True, False, False, False]
    right = sum(tick == flag for tick, flag in zip(ticks, flags))
    return [
        ("the notice comes up, its memo focused", None, [words.dialog, "Készítette"]),
        ("Tab to OK", ["Tab"], [r"OK\W+" + words.push_button]),
        ("Space on OK: the main window, the question memo", ["space"],
         ["ZELK IKT alapismeretek", "Kérdés.*?" + words.text]),
        ("Tab eight times, to the last tick box", ["Tab"] * 8,
         [r"d\) válasz megjelölése\W+%s\W+%s" % (words.check_box, words.unticked)]),
        ("Tab to START", ["Tab"], ["START.*?" + words.push_button]),
        ("Tab into the order group", ["Tab"], ["Sorrend", radio(words, "Sorban", 2, 2)]),
        ("Down in the order group", ["Down"], [radio(words, "Véletlen", 1, 2)]),
        ("Up in the order group", ["Up"], [radio(words, "Sorban", 2, 2)]),
        ("Tab into the topic group", ["Tab"], ["Témakör", radio(words, "mind", 7, 7)]),
        ("Right in the topic group", ["Right"], [radio(words, "M1.1 Hardver", 1, 7)]),
        ("Left in the topic group", ["Left"], [radio(words, "mind", 7, 7)]),
        ("Tab round to the question memo", ["Tab"], ["Kérdés"]),
        ("Tab nine times, to START", ["Tab"] * 9, [r"(?i)\bstart\W+" + words.push_button]),
        ("Space on START", ["space"], ["Nulláz", question(bank, 1)]),
        ("Shift+Tab seven times, to the first tick box", ["shift+Tab"] * 7,
         [r"a\) válasz megjelölése\W+" + words.check_box]),
        ("Space ticks it", ["space"],
         ["(?<!%s)%s" % (words.unticked.replace(words.ticked, ""), words.ticked)]),
        ("Tab four times, to Értékel", ["Tab"] * 4, [r"Értékel\W+" + words.push_button]),
        ("Space on Értékel", ["space"],
         [re.escape("%d jelölés helyes, %d hibás." % (right, 4 - right)), "Következő"]),
        ("Space on Következő", ["space"], [question(bank, 2)]),
        ("Tab to Vissza", ["Tab"], [r"Vissza\W+" + words.push_button]),
        ("Space on Vissza", ["space"], [question(bank, 1)]),
    ]


def notice_on_the_bus(session):
    """The role and states of the program's showing window that is not the main one."""
    script = r'''
import json, pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "ikt-kviz":
        for window in app:
            states = window.getState()
            if states.contains(pyatspi.STATE_SHOWING) and window.name != %r:
                print(json.dumps([window.getRoleName(), states.contains(pyatspi.STATE_MODAL)]))
''' % quiz_e2e.MAIN_TITLE
    out = subprocess.run(["/usr/bin/python3", "-c", script], env=session.env,
                         capture_output=True, text=True, timeout=30).stdout.splitlines()
    return json.loads(out[0]) if out else None


def run(session, table, transcript):
    """Plays the table; returns the failures (all of them, or up to the first without a
    transcript) and the transcript's lines."""
    failures, lines = [], []
    for number, (what, keys, phrases) in enumerate(table):
        if keys is None:
            session.start_program()
        else:
            session.keys(*keys)
        try:
            heard = session.hear(phrases)
        except Failure as failure:
            failures.append("step %d (%s): %s" % (number, what, failure))
            break
        step = "%d. %s [%s]" % (number, what, " ".join(keys or ["start"]))
        lines.extend("%s: %s" % (step, utterance) for utterance in heard or ["(nothing)"])
        absent = missing(phrases, heard)
        if number == 0:
            notice = notice_on_the_bus(session)
            if notice != ["dialog", True]:
                absent.append("(on the accessibility bus: a modal dialog; it is %r)" % (notice,))
        if absent:
            failures.append("step %d (%s): not said %s; said %r" % (number, what, absent, heard))
            if not transcript:
                break
    return failures, lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--bank-export", required=True)
    parser.add_argument("--failures", required=True)
    parser.add_argument("--window-manager", action="store_true")
    parser.add_argument("--transcript")
    args = parser.parse_args()
    args.wine = ""
    if not os.path.exists(ORCA):
        print("SKIPPED: Orca is not installed (%s); scripts/test installs it" % ORCA)
        return 77
    name = "orca_openbox" if args.window_manager else "orca"
    export = subprocess.run([args.bank_export], capture_output=True, text=True)
    if export.returncode != 0:
        print("FAILED %s: %s ended with %d: %s" % (name, args.bank_export, export.returncode,
                                                   export.stderr.strip()))
        return 1
    bank = [line.split("\t") for line in export.stdout.splitlines()]
    try:
        session = SpokenSession(args, args.window_manager)
    except Failure as failure:
        print("FAILED %s: %s" % (name, failure))
        return 1
    try:
        failures, lines = run(session, steps(Words(), bank), args.transcript)
        if args.transcript:
            with open(args.transcript, "w", encoding="utf-8") as f:
                f.write("\n".join(lines) + "\n")
        if failures:
            kept = session.keep(name)
            print("FAILED %s:\n%s\nutterances and Orca's log: %s" % (
                name, "\n".join(failures), kept))
            return 1
    finally:
        session.finish()
    print("passed", name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
