#!/usr/bin/python3
"""End-to-end tests of the real ikt-kviz on a private X server.

Each test starts its own Xvfb (no window manager), starts the program, drives it with real input
events (xdotool), watches the X server's own view of its windows and reads the screen pixel by
pixel. A failure saves a screenshot under the build tree and prints its path.

    quiz_e2e.py --binary ikt-kviz --bank-export bank-export --failures DIR TEST
"""
import argparse
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display as xdisplay, protocol

# Where the windows are laid out: their outer top-left corners on the screen.
NOTICE_DESIGNED = (293, 269)
MAIN_DESIGNED = (110, 77)
# Where their client areas are on the screen, read off the X server as each window comes up: with
# no window manager, the toolkit's windows have no frame and stand at the designed corner; Wine
# puts the client area inside the frame it would draw.
NOTICE_ORIGIN = NOTICE_DESIGNED
MAIN_ORIGIN = MAIN_DESIGNED
MAIN_TITLE = "ZELK IKT alapismeretek"
LIME, RED, WHITE, SKY_BLUE = (0, 255, 0), (255, 0, 0), (255, 255, 255), (166, 202, 240)
ANSWER_MEMOS = [(57, 119, 608, 75), (57, 200, 608, 75), (57, 281, 608, 75), (57, 363, 608, 75)]
TICK_BOXES = [(19, 143, 21, 10), (19, 218, 17, 17), (19, 302, 17, 17), (20, 380, 17, 17)]
SHARED_BUTTON = (765, 503, 75, 25)
START_BUTTON = (715, 102, 100, 55)
LABEL8 = (708, 199, 80, 19)


# The processes Wine runs beside a program, which are Wine's and not the program's.
WINE_SYSTEM_PROCESSES = {"explorer.exe", "services.exe", "winedevice.exe", "plugplay.exe",
                         "svchost.exe", "rpcss.exe", "wineserver", "conhost.exe"}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def centre(rect, origin=None):
    origin = origin or MAIN_ORIGIN
    x, y, w, h = rect
    return origin[0] + x + w // 2, origin[1] + y + h // 2


class Session:
    """A private X server and session bus with the program running on it, possibly under
    libfaketime and with its accessibility tree on the bus."""

    def __init__(self, args, speed=None, accessibility=False, program_args=()):
        self.args = args
        self.tmp = tempfile.mkdtemp(prefix="ikt-e2e-")
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            check(chunk, "Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip(),
                        XDG_RUNTIME_DIR=self.tmp, QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        # A desktop session always has a session bus; without one, the toolkit's D-Bus client
        # would start a bus of its own that outlives the program.
        self.bus_pid = None
        out = subprocess.run(["dbus-launch", "--sh-syntax"], env=self.env, check=True,
                             capture_output=True, text=True).stdout
        for line in out.splitlines():
            if line.startswith("DBUS_SESSION_BUS_ADDRESS="):
                self.env["DBUS_SESSION_BUS_ADDRESS"] = line.split("=", 1)[1].strip("';")
            if line.startswith("DBUS_SESSION_BUS_PID="):
                self.bus_pid = int(line.split("=", 1)[1].strip(";"))
        if accessibility:
            self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.x = xdisplay.Display(self.env["DISPLAY"])
        self.root = self.x.screen().root
        command = [args.binary] + list(program_args)
        if args.wine:  # a Windows build, run under Wine in the build tree's prefix
            command = ["env"] + args.wine.split() + ["wine"] + command
        if speed:
            command = ["faketime", "-f", "+0 x%d" % speed] + command
            # A sanitizer build wants its runtime loaded first; libfaketime is preloaded before it.
            options = self.env.get("ASAN_OPTIONS", "")
            self.env["ASAN_OPTIONS"] = (options + ":" if options else "") + \
                "verify_asan_link_order=0"
        self.started = time.monotonic()
        self.program = subprocess.Popen(command, env=self.env, start_new_session=True,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    # --- what the X server shows -------------------------------------------------------------
    def windows(self):
        """The program's top-level windows that the server has mapped, as (window, title)."""
        found = []
        pid_atom = self.x.intern_atom("_NET_WM_PID")
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                pid = window.get_full_property(pid_atom, Xatom.CARDINAL)
                # The program may run under a wrapper (faketime): its session is ours.
                if pid is None or os.getsid(pid.value[0]) != self.program.pid:
                    continue
                name = window.get_full_property(self.x.intern_atom("_NET_WM_NAME"), 0)
                title = name.value.decode("utf-8") if name else ""
                found.append((window, title))
                self.note_origin(window, title)
            except Exception:  # a window going away while we look
                continue
        return found

    def note_origin(self, window, title):
        """Keeps where the window's client area stands, for the clicks and pixels read in it."""
        global MAIN_ORIGIN, NOTICE_ORIGIN
        corner = window.translate_coords(self.root, 0, 0)
        if title == MAIN_TITLE:
            MAIN_ORIGIN = (-corner.x, -corner.y)
        else:
            NOTICE_ORIGIN = (-corner.x, -corner.y)

    def titles(self):
        return sorted(title for _, title in self.windows())

    def wait_for(self, condition, timeout, what):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.01)
        raise Failure("timed out waiting for " + what)

    def pixel(self, x, y):
        data = self.root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
        return data[2], data[1], data[0]

    def region(self, rect, origin=None):
        origin = origin or MAIN_ORIGIN
        x, y, w, h = rect
        return self.root.get_image(origin[0] + x, origin[1] + y, w, h, X.ZPixmap, 0xFFFFFFFF).data

    def share(self, rect, colour, origin=None):
        """Fraction of a rectangle's pixels in a colour."""
        data = self.region(rect, origin)
        pixels = [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]
        return sum(p == colour for p in pixels) / len(pixels)

    # --- the user's side --------------------------------------------------------------------
    def keys(self, *names):
        """Real key presses, to whichever window has the focus. With no window manager, Wine
        leaves the X server's focus where it was: the test gives it to the program's frontmost
        window, as a window manager would for the window the user works in."""
        if self.args.wine:
            shown = self.windows()
            front = next((w for w, t in shown if t != MAIN_TITLE), shown[0][0] if shown else None)
            if front is not None:
                front.set_input_focus(X.RevertToParent, X.CurrentTime)
                self.x.sync()
        subprocess.run(["xdotool", "key", "--delay", "40"] + list(names), env=self.env, check=True)
        time.sleep(0.15)

    def click(self, x, y):
        """A real click, then the pointer moves off the window so that no hover shows."""
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1",
                        "mousemove", "1270", "1010"], env=self.env, check=True)
        time.sleep(0.15)

    def close(self, window):
        """The close request a window manager sends for the close box or Alt+F4."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.x.flush()

    def main_window(self):
        return next((w for w, t in self.windows() if t == MAIN_TITLE), None)

    def notice_window(self):
        return next((w for w, t in self.windows() if t != MAIN_TITLE), None)

    def transient_for(self, window):
        """The window that `window` is transient for (its owner), or None."""
        owner = window.get_full_property(Xatom.WM_TRANSIENT_FOR, Xatom.WINDOW)
        return owner.value[0] if owner and len(owner.value) and owner.value[0] else None

    def dismiss_first_notice(self):
        self.wait_for(lambda: len(self.windows()) == 1, 10, "the notice")
        self.click(*centre((136, 112, 137, 25), NOTICE_ORIGIN))
        self.wait_for(self.main_window, 10, "the main window")
        time.sleep(0.3)

    def screenshot(self, name):
        os.makedirs(self.args.failures, exist_ok=True)
        path = os.path.join(self.args.failures, name + ".png")
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False)
        return path

    def finish(self):
        if self.program.poll() is None:
            os.killpg(self.program.pid, signal.SIGKILL)
            self.program.wait()
        # The bus may have ended by itself, with its X server, and its number gone to another
        # process since: only a process that is still this session's bus is ended.
        if self.bus_pid:
            try:
                with open("/proc/%d/cmdline" % self.bus_pid, "rb") as f:
                    if f.read().split(b"\0")[0].endswith(b"dbus-daemon"):
                        os.kill(self.bus_pid, signal.SIGTERM)
            except (FileNotFoundError, ProcessLookupError):
                pass
        self.xvfb.terminate()
        self.xvfb.wait()
        subprocess.run(["rm", "-rf", self.tmp])


def slot_one_flags(args):
    command = [args.bank_export]
    if args.wine:
        command = ["env"] + args.wine.split() + ["wine"] + command
    line = subprocess.run(command, check=True, capture_output=True,
                          text=True).stdout.splitlines()[0].rstrip("\r").split("\t")
    return [flag == "True" for flag in line[7:11]]


# --- the tests ----------------------------------------------------------------------------------

def test_notice_first(session):
    """The notice is the first and only mapped window of the process until OK dismisses it."""
    first = session.wait_for(session.titles, 10, "a first window")
    check(len(first) == 1 and first[0] != MAIN_TITLE, "first mapped windows: %r" % first)
    # Alone on screen, it belongs to no other window.
    owner = session.transient_for(session.notice_window())
    check(owner is None, "the first notice is transient for window 0x%x" % (owner or 0))
    end = time.monotonic() + 0.5
    while time.monotonic() < end:
        check(session.titles() == first, "while the notice is up: %r" % session.titles())
    session.click(*centre((136, 112, 137, 25), NOTICE_ORIGIN))
    main = session.wait_for(session.main_window, 10, "the main window")
    session.wait_for(lambda: session.titles() == [MAIN_TITLE], 5, "the notice to go")
    icon = main.get_full_property(session.x.intern_atom("_NET_WM_ICON"), 0)
    check(icon is not None and len(icon.value) > 2, "the main window carries no icon")


def test_evaluate_colours(session):
    """START, a tick and Értékel colour the answers at their rectangles; Next brings Értékel back."""
    flags = slot_one_flags(session.args)
    session.dismiss_first_notice()
    session.click(*centre(START_BUTTON))
    evaluate_face = session.region(SHARED_BUTTON)
    session.click(*centre(TICK_BOXES[0]))
    session.click(*centre(SHARED_BUTTON))
    ticks = [True, False, False, False]
    for column, rect in enumerate(ANSWER_MEMOS):
        expected = LIME if ticks[column] == flags[column] else RED
        check(session.share(rect, expected) > 0.8,
              "answer %s is not %s" % ("abcd"[column], expected))
    check(session.share((57, 8, 608, 105), WHITE) > 0.8, "the question memo was recoloured")
    next_face = session.region(SHARED_BUTTON)
    check(next_face != evaluate_face, "Értékel still covers Következő after the evaluation")
    session.click(*centre(SHARED_BUTTON))
    check(session.region(SHARED_BUTTON) == evaluate_face, "Next did not bring Értékel back")
    for rect in ANSWER_MEMOS:
        check(session.share(rect, WHITE) > 0.8, "an answer memo kept its colour after Next")


def test_close_ends_process(session):
    """Closing the main window ends the process with 0 and leaves nothing running."""
    session.dismiss_first_notice()
    session.close(session.main_window())
    try:
        code = session.program.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end")
    check(code == 0, "exit code %d" % code)
    left = subprocess.run(["ps", "-o", "pid=,comm=", "-g", str(session.program.pid)],
                          capture_output=True, text=True).stdout.splitlines()
    # Under Wine, Wine's own desktop and service processes, started for the program's display,
    # end by themselves a while later; none of the program's may stay.
    if session.args.wine:
        left = [line for line in left if line.split()[-1] not in WINE_SYSTEM_PROCESSES]
    check(not left, "still running: %s" % "; ".join(line.strip() for line in left))


def test_clock_limit(session):
    """Under time sped up a hundredfold, 45 minutes pass in about 27 seconds: the caption turns
    red, and the clock stops showing 45 minutes and 0 seconds."""
    minutes, seconds = (715, 231, 22, 19), (715, 256, 22, 19)  # left of "perc"
    session.dismiss_first_notice()
    zero = session.region(seconds)  # the layout's "0", before the first tick
    session.click(*centre(START_BUTTON))
    started = time.monotonic()
    # Meanwhile bring up question 45, so that Label3, in the clock's face and size, shows what
    # "45" looks like. The notice comes back every six real seconds and takes the clicks while
    # it is up, so each click is judged by what the shared button shows before and after it.
    evaluate_face = session.region(SHARED_BUTTON)
    moves = 0
    while moves < 44:
        if len(session.windows()) > 1:
            session.click(*centre((136, 112, 137, 25), NOTICE_ORIGIN))
            continue
        before = session.region(SHARED_BUTTON)
        session.click(*centre(SHARED_BUTTON))
        moves += before != evaluate_face and session.region(SHARED_BUTTON) == evaluate_face
        check(time.monotonic() - started < 60, "could not bring up question 45")
    forty_five = session.region((19, 24, 22, 19))
    session.wait_for(lambda: session.share(LABEL8, RED) > 0.3, 90, "Letelt az idő on red")
    took = time.monotonic() - started
    check(15 < took < 60, "the allowance ran out after %.1f real seconds" % took)
    time.sleep(0.2)
    shown = (session.region(minutes), session.region(seconds))
    check(shown[1] == zero, "the seconds do not read 0 at the limit")
    check(shown[0] == forty_five, "the minutes do not read 45 at the limit")
    time.sleep(2)  # 200 seconds of quiz time
    check((session.region(minutes), session.region(seconds)) == shown, "the clock went on")
    check(session.share(LABEL8, RED) > 0.3, "the caption lost its red")


def test_notice_cycle(session):
    """Under time sped up a hundredfold, the notice comes back ten minutes (six real seconds)
    after each dismissal, and stays open until dismissed."""
    session.dismiss_first_notice()
    for _ in range(2):
        dismissed = time.monotonic()
        session.wait_for(lambda: len(session.windows()) == 2, 30, "the notice to come back")
        took = time.monotonic() - dismissed
        check(3 < took < 15, "the notice came back after %.1f real seconds" % took)
        # In front of the main window it is owned by it: kept above it, no taskbar entry.
        main, notice = session.main_window(), session.notice_window()
        check(session.transient_for(notice) == main.id,
              "a later notice is transient for %r, not the main window 0x%x"
              % (session.transient_for(notice), main.id))
        time.sleep(1)
        check(len(session.windows()) == 2, "the notice closed by itself")
        session.click(*centre((136, 112, 137, 25), NOTICE_ORIGIN))
        session.wait_for(lambda: len(session.windows()) == 1, 5, "the notice to go")
    # The main window is active again: the keyboard reaches it without a click.
    start_face = session.region(START_BUTTON)
    session.keys(*(["Tab"] * 9), "Return")  # from the question memo to START
    check(session.region(START_BUTTON) != start_face,
          "the keyboard does not reach the main window after a notice")


def accessible_nodes(session):
    """Every node of the program's accessibility tree, as a screen reader finds it through the
    bus: role, name, description, checked, focused, modal, the text of the memos, and its
    parent's name and role with its place among that parent's children."""
    script = r'''
import json, pyatspi
found = []
def walk(node, depth=0):
    if node is None or depth > 12:
        return
    try:
        role = node.getRoleName()
        states = node.getState()
        text = None
        if node.name in ("Kérdés", "a) válasz", "b) válasz", "c) válasz", "d) válasz"):
            text = node.queryText().getText(0, -1)
        parent = node.parent
        found.append({"role": role, "name": node.name, "description": node.description,
                      "checked": states.contains(pyatspi.STATE_CHECKED),
                      "focused": states.contains(pyatspi.STATE_FOCUSED),
                      "modal": states.contains(pyatspi.STATE_MODAL), "text": text,
                      "parent": parent.name if parent else None,
                      "parent_role": parent.getRoleName() if parent else None,
                      "index": node.getIndexInParent(),
                      "siblings": parent.childCount if parent else 0})
    except Exception:
        pass
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "ikt-kviz":
        walk(app)
print(json.dumps(found))
'''
    out = subprocess.run(["/usr/bin/python3", "-c", script], env=session.env,
                         capture_output=True, text=True, timeout=30).stdout
    return json.loads(out or "[]")


def accessible_texts(session):
    """What a screen reader reads: the value labels by what they mean, the clock's caption, and
    the question's and answers' texts with their descriptions."""
    texts = {}
    for node in accessible_nodes(session):
        if node["role"] == "label":
            key = {"Eltelt perc": "Label10", "Eltelt másodperc": "Label6",
                   "Kérdések száma": "Label4", "Helyes válaszok száma": "Label2",
                   "A kérdés sorszáma": "Label3"}.get(node["description"])
            if key:
                texts[key] = node["name"]
            if node["name"] in ("Eltelt idő", "Letelt az idő"):
                texts["Label8"] = node["name"]
        if node["text"] is not None:
            texts[node["name"]] = [node["text"], node["description"]]
    return texts


def test_screen_reader(session):
    """A screen reader reads the question, a counter and an evaluated answer's description."""
    flags = slot_one_flags(session.args)
    session.dismiss_first_notice()
    session.click(*centre(START_BUTTON))
    session.click(*centre(SHARED_BUTTON))  # Értékel with nothing ticked
    texts = session.wait_for(lambda: (lambda t: t if "Kérdés" in t else None)(
        accessible_texts(session)), 20, "the accessibility tree")
    question = subprocess.run([session.args.bank_export], capture_output=True,
                              text=True).stdout.splitlines()[0].split("\t")[2]
    check(texts["Kérdés"][0].strip() == question, "the question reads %r" % texts["Kérdés"][0])
    check(texts.get("Label4") == "1", "the asked counter reads %r" % texts.get("Label4"))
    expected = "hibás jelölés" if flags[0] else "helyes jelölés"
    check(texts["a) válasz"][1] == expected, "answer a) is described %r" % texts["a) válasz"][1])


# Prints each notification that comes up, one JSON line each, for as many seconds as the
# argument says: what assistive tools are told without a focus change. It follows name changes
# as a screen reader does, which keeps the names its client library holds up to date.
LISTEN_SCRIPT = r'''
import json, sys, threading, pyatspi
def heard(event):
    try:
        if event.detail1 and event.source.getRoleName() == "notification":
            # Its name as the program holds it now: the cached one is stale where the program
            # had not yet learnt that name changes are listened for.
            event.source.clear_cache()
            print(json.dumps({"name": event.source.name}), flush=True)
    except Exception:
        pass
pyatspi.Registry.registerEventListener(heard, "object:state-changed:showing")
pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")
print("listening", flush=True)
threading.Timer(float(sys.argv[1]), pyatspi.Registry.stop).start()
pyatspi.Registry.start()
'''


def test_accessible_roles(session):
    """What a screen reader is told of the notice and the selectors: the notice is a modal
    dialog; the nine selectors are radio buttons with their state, each the child of a named
    group of its own (Témakör, Sorrend), at its place in that group."""
    nodes = session.wait_for(lambda: (lambda n: n if any(x["role"] == "dialog" for x in n)
                                      else None)(accessible_nodes(session)), 20, "the notice")
    dialogs = [n for n in nodes if n["role"] == "dialog"]
    check(len(dialogs) == 1 and dialogs[0]["modal"], "the notice is told as %r" %
          [(n["role"], n["name"], n["modal"]) for n in nodes if n["parent_role"] == "application"])
    session.dismiss_first_notice()
    nodes = session.wait_for(lambda: (lambda n: n if any(x["name"] == "mind" for x in n)
                                      else None)(accessible_nodes(session)), 20, "the tree")
    radios = {n["name"]: n for n in nodes if n["name"] in TOPICS + ["Sorban", "Véletlen"]}
    groups = [("Témakör", TOPICS, "mind"), ("Sorrend", ["Véletlen", "Sorban"], "Sorban")]
    for group, members, checked in groups:
        for index, name in enumerate(members):
            node = radios.get(name)
            check(node is not None, "no selector %r in the tree" % name)
            told = (node["role"], node["checked"], node["parent"], node["parent_role"],
                    node["index"], node["siblings"])
            want = ("radio button", name == checked, group, "panel", index, len(members))
            check(told == want, "%r is told as %r, not %r" % (name, told, want))


def test_spoken_results(session):
    """Results told as notifications, nothing on screen changed for it: START's new caption with
    the first question, each question brought up by Következő and Vissza with its number, and an
    evaluation as one sentence of how many markings are right and wrong."""
    flags = slot_one_flags(session.args)
    questions = [line.split("\t")[2] for line in subprocess.run(
        [session.args.bank_export], capture_output=True, text=True).stdout.splitlines()[:2]]
    session.dismiss_first_notice()
    listener = subprocess.Popen(["/usr/bin/python3", "-c", LISTEN_SCRIPT, "8"], env=session.env,
                                stdout=subprocess.PIPE, text=True)
    check(listener.stdout.readline().strip() == "listening", "the listener did not start")
    time.sleep(0.5)
    session.keys(*(["Tab"] * 9), "space")  # START, from the question memo
    time.sleep(0.5)
    session.keys("shift+Tab", "shift+Tab", "shift+Tab", "space")  # Értékel, nothing ticked
    time.sleep(0.5)
    session.keys("space")  # Következő, which took the focus from Értékel as it went
    time.sleep(0.5)
    session.keys("Tab", "space")  # Vissza, past the Értékel that came back over Következő
    heard = [json.loads(line) for line in listener.communicate(timeout=20)[0].splitlines()]
    told = [h["name"] for h in heard]
    right = sum(not f for f in flags)
    want = ["Nulláz. 1. kérdés: " + questions[0],
            "%d jelölés helyes, %d hibás." % (right, 4 - right),
            "2. kérdés: " + questions[1], "1. kérdés: " + questions[0]]
    check(told == want, "told %r, not %r" % (told, want))


def accessible_buttons(session):
    """The tick boxes, radio buttons and push buttons: name -> {"checked", "focused"}."""
    return {node["name"]: node for node in accessible_nodes(session)
            if node["role"] in ("radio button", "check box", "push button")}


TOPICS = ["M1.1 Hardver", "M1.2 Szoftver", "M1.3 Információs hálózatok",
          "M1.4 Az IKT a mindennapokban", "M1.5 Biztonság", "M1.6 A szerzői jog és a törvény",
          "mind"]
TOPIC_RECTS = {"M1.2 Szoftver": (102, 473, 113, 17), "mind": (530, 473, 82, 17)}


def checked_selectors(session):
    states = session.wait_for(lambda: (lambda b: b if "mind" in b else None)(
        accessible_buttons(session)), 20, "the accessibility tree")
    return ([name for name in TOPICS if states[name]["checked"]],
            [name for name in ("Sorban", "Véletlen") if states[name]["checked"]], states)


def test_radio_groups(session):
    """Real clicks right of the captions and the arrow keys: each group keeps exactly one
    selector checked, a checked selector clicked again stays checked, and the arrows never
    leave a group."""
    session.dismiss_first_notice()
    steps = [("click", "M1.2 Szoftver", ["M1.2 Szoftver"]),
             ("click", "mind", ["mind"]),
             ("click", "mind", ["mind"]),
             ("key", "Right", ["M1.1 Hardver"]),
             ("key", "Up", ["mind"]),
             ("key", "Down", ["M1.1 Hardver"]),
             ("key", "Left", ["mind"])]
    for kind, what, expected in steps:
        if kind == "click":
            x, y, w, h = TOPIC_RECTS[what]
            session.click(MAIN_ORIGIN[0] + x + w - 4, MAIN_ORIGIN[1] + y + h // 2)
        else:
            session.keys(what)
        topics, order, states = checked_selectors(session)
        check(topics == expected, "after %s %s the topics checked are %r" % (kind, what, topics))
        check(order == ["Sorban"], "after %s %s the order checked is %r" % (kind, what, order))
        if kind == "key":
            check(states[expected[0]]["focused"], "the focus did not follow %s" % what)
    session.keys("shift+Tab")
    topics, order, states = checked_selectors(session)
    check(states["Sorban"]["focused"], "Shift+Tab from the topics did not reach Sorban")
    session.keys("Down")
    topics, order, states = checked_selectors(session)
    check(order == ["Véletlen"] and topics == ["mind"],
          "Down in the panel left %r and %r checked" % (order, topics))


def test_keyboard_only(session):
    """The notice is dismissed by Tab and Enter, and START is pressed by Tab and Enter."""
    session.wait_for(lambda: len(session.windows()) == 1, 10, "the notice")
    session.keys("Return")
    time.sleep(0.3)
    check(len(session.windows()) == 1 and session.main_window() is None,
          "Enter in the notice's memo dismissed it")
    session.keys("Tab", "Return")
    session.wait_for(session.main_window, 10, "the main window after Enter on OK")
    time.sleep(0.3)
    session.keys(*(["Tab"] * 9), "Return")  # from the question memo to START
    texts = session.wait_for(lambda: (lambda t: t if t.get("Label4") == "1" else None)(
        accessible_texts(session)), 20, "START pressed from the keyboard")
    check(texts.get("Label3") == "1", "question %r after START" % texts.get("Label3"))


def test_command_line(session):
    """The toolkit's own options on the command line change nothing."""
    session.wait_for(lambda: len(session.windows()) == 1, 10, "the notice on the X server")
    notice = session.windows()[0][0]
    geometry = notice.get_geometry()
    origin = notice.translate_coords(session.root, 0, 0)
    check((-origin.x, -origin.y, geometry.width, geometry.height) == NOTICE_DESIGNED + (440, 144),
          "the notice stands at %r" % ((-origin.x, -origin.y, geometry.width, geometry.height),))
    session.dismiss_first_notice()
    indicator = session.share((530, 475, 16, 13), SKY_BLUE)
    right_end = session.share((596, 473, 16, 17), SKY_BLUE)
    check(indicator < 0.9 and right_end == 1.0,
          "the radio buttons are mirrored (%.2f, %.2f)" % (indicator, right_end))


def test_no_display(args):
    """Without a display the program says so in one line and ends with status 1."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    run = subprocess.run([args.binary], env=env, capture_output=True, text=True, timeout=30)
    lines = run.stderr.splitlines()
    check(run.returncode == 1, "exit status %d" % run.returncode)
    check(len(lines) == 1 and "DISPLAY" in lines[0] and "WAYLAND_DISPLAY" in lines[0],
          "standard error: %r" % run.stderr)


def test_display_lost(session):
    """When the X server goes away the program ends with status 1, not by a signal."""
    session.dismiss_first_notice()
    session.xvfb.terminate()
    try:
        code = session.program.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program outlived its display")
    check(code == 1, "exit status %d" % code)


# The radio buttons' rectangles, and whether one shows checked: its dot, dark, in the middle of
# the indicator at the left of the rectangle, as both toolkits draw it.
SELECTORS = {"M1.1 Hardver": (102, 441, 113, 17), "M1.2 Szoftver": (102, 473, 113, 17),
             "M1.3 Információs hálózatok": (102, 511, 180, 17),
             "M1.4 Az IKT a mindennapokban": (352, 441, 209, 17),
             "M1.5 Biztonság": (352, 473, 113, 17),
             "M1.6 A szerzői jog és a törvény": (352, 512, 210, 17),
             "mind": (530, 473, 82, 17)}
ORDER = {"Sorban": (731, 389, 65, 17), "Véletlen": (731, 428, 73, 17)}


def shown_checked(session, rect):
    data = session.region((rect[0] + 5, rect[1] + 7, 3, 3))
    grey = sum(data[i] + data[i + 1] + data[i + 2] for i in range(0, len(data), 4)) / 27
    return grey < 110


def checked_shown(session):
    return ([name for name, rect in SELECTORS.items() if shown_checked(session, rect)],
            [name for name, rect in ORDER.items() if shown_checked(session, rect)])


def test_radio_groups_seen(session):
    """Real clicks right of the captions, read off the screen: each group shows exactly one
    selector checked, and the arrow keys never leave a group."""
    session.dismiss_first_notice()
    steps = [("click", "M1.2 Szoftver", ["M1.2 Szoftver"], ["Sorban"]),
             ("click", "mind", ["mind"], ["Sorban"]),
             ("click", "mind", ["mind"], ["Sorban"]),
             ("key", "Right", ["M1.1 Hardver"], ["Sorban"]),
             ("key", "Left", ["mind"], ["Sorban"]),
             ("click", "Véletlen", ["mind"], ["Véletlen"]),
             ("key", "Down", ["mind"], ["Sorban"]),
             ("click", "M1.6 A szerzői jog és a törvény", ["M1.6 A szerzői jog és a törvény"],
              ["Sorban"])]
    for kind, what, topics, order in steps:
        if kind == "click":
            x, y, w, h = SELECTORS.get(what) or ORDER[what]
            session.click(MAIN_ORIGIN[0] + x + w - 4, MAIN_ORIGIN[1] + y + h // 2)
        else:
            session.keys(what)
        seen = checked_shown(session)
        check(seen == (topics, order), "after %s %s the screen shows %r" % (kind, what, seen))


def test_main_place(session):
    """The main window comes after the notice, its client area 853 by 541 just inside the frame
    whose outer corner is at the designed place."""
    session.dismiss_first_notice()
    main = session.main_window()
    geometry = main.get_geometry()
    check((geometry.width, geometry.height) == (853, 541),
          "the client area is %d by %d" % (geometry.width, geometry.height))
    dx, dy = MAIN_ORIGIN[0] - MAIN_DESIGNED[0], MAIN_ORIGIN[1] - MAIN_DESIGNED[1]
    check(0 <= dx <= 12 and 0 <= dy <= 40, "the client area is off by (%d, %d)" % (dx, dy))


def test_keyboard_seen(session):
    """Keys alone, judged by the screen: Enter in the notice's memo leaves it, Tab and Enter
    dismiss it, and Tab nine times and Enter press START."""
    session.wait_for(lambda: len(session.windows()) == 1, 10, "the notice")
    session.keys("Return")
    time.sleep(0.3)
    check(session.main_window() is None, "Enter in the notice's memo dismissed it")
    session.keys("Tab", "Return")
    session.wait_for(session.main_window, 10, "the main window after Enter on OK")
    time.sleep(0.3)
    start_face, shared_face = session.region(START_BUTTON), session.region(SHARED_BUTTON)
    session.keys(*(["Tab"] * 9), "Return")
    check(session.region(START_BUTTON) != start_face, "START was not pressed from the keyboard")
    check(session.region(SHARED_BUTTON) != shared_face, "Értékel did not come up over Következő")


TESTS = {
    "notice_first": (test_notice_first, {}),
    "evaluate_colours": (test_evaluate_colours, {}),
    "close_ends_process": (test_close_ends_process, {}),
    "clock_limit": (test_clock_limit, {"speed": 100, "accessibility": True}),
    "notice_cycle": (test_notice_cycle, {"speed": 100}),
    "screen_reader": (test_screen_reader, {"accessibility": True}),
    "radio_groups": (test_radio_groups, {"accessibility": True}),
    "keyboard_only": (test_keyboard_only, {"accessibility": True}),
    "accessible_roles": (test_accessible_roles, {"accessibility": True}),
    "spoken_results": (test_spoken_results, {"accessibility": True}),
    "command_line": (test_command_line,
                     {"program_args": ["-geometry", "300x200+5+5", "-reverse",
                                       "-platform", "offscreen"]}),
    "no_display": (test_no_display, None),
    "display_lost": (test_display_lost, {}),
    "radio_groups_seen": (test_radio_groups_seen, {}),
    "main_place": (test_main_place, {}),
    "keyboard_seen": (test_keyboard_seen, {}),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--bank-export", required=True)
    parser.add_argument("--failures", required=True)
    parser.add_argument("--wine", default="",
                        help="run the binary, a Windows program, under Wine with these settings")
    parser.add_argument("test", choices=sorted(TESTS))
    args = parser.parse_args()
    test, options = TESTS[args.test]
    if options is None:  # a test of the program without a display of its own
        try:
            test(args)
        except Failure as failure:
            print("FAILED %s: %s" % (args.test, failure))
            return 1
        print("passed", args.test)
        return 0
    session = Session(args, **options)
    try:
        test(session)
    except Failure as failure:
        path = session.screenshot(args.test)
        print("FAILED %s: %s\nscreenshot: %s" % (args.test, failure, path))
        return 1
    finally:
        session.finish()
    print("passed", args.test)
    return 0


if __name__ == "__main__":
    sys.exit(main())
