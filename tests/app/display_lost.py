#!/usr/bin/python3
"""The real program on a private Xvfb whose server goes away while a window is up: the program
says so in one line of its own on standard error, naming the display, and ends with status 1.

    display_lost.py PROGRAM
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay, protocol


def start_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"], pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def next_mapped(x, timeout):
    """The next top-level window the server maps, or None after `timeout` seconds."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while x.pending_events():
            event = x.next_event()
            if event.type == X.MapNotify and not event.override:
                return event.window
        time.sleep(0.01)
    return None


def close(x, window):
    """The close request a window manager sends."""
    event = protocol.event.ClientMessage(
        window=window, client_type=x.intern_atom("WM_PROTOCOLS"),
        data=(32, [x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    x.flush()


def end_bus(pid):
    """Ends the session bus, if that process is still the bus: it may have gone with its X
    server, and its number to another process since."""
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            if f.read().split(b"\0")[0].endswith(b"dbus-daemon"):
                os.kill(pid, signal.SIGTERM)
    except (FileNotFoundError, ProcessLookupError):
        pass


def run(program, windows_before_loss, server_signal):
    """Starts the program, waits for that many of its windows to be mapped (closing each one but
    the last), sends the server `server_signal`; returns the display, status and standard error."""
    server, name = start_server()
    runtime = tempfile.mkdtemp(prefix="ikt-display-lost-")
    env = dict(os.environ, DISPLAY=name, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    bus_pid = child = None
    try:
        # A desktop session's bus, so that the toolkit starts none of its own; the bus's own
        # messages stay out of the program's standard error.
        bus = subprocess.run(["dbus-launch", "--sh-syntax"], env=env, check=True, text=True,
                             capture_output=True).stdout
        fields = dict(line.rstrip(";").split("=", 1) for line in bus.splitlines() if "=" in line)
        env["DBUS_SESSION_BUS_ADDRESS"] = fields["DBUS_SESSION_BUS_ADDRESS"].strip("'")
        bus_pid = int(fields["DBUS_SESSION_BUS_PID"])
        x = xdisplay.Display(name)
        x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        x.sync()
        child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE)
        for shown in range(windows_before_loss):
            window = next_mapped(x, 20)
            if window is None:
                return name, None, "window %d was never mapped" % (shown + 1)
            if shown + 1 < windows_before_loss:
                close(x, window)
        time.sleep(0.3)
        x.close()
        server.send_signal(server_signal)
        try:
            _, err = child.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            return name, None, "the program outlived its display"
        return name, child.returncode, err.decode(errors="replace")
    finally:
        if child is not None and child.poll() is None:
            child.kill()
            child.wait()
        if server.poll() is None:
            server.kill()
        server.wait()
        if bus_pid is not None:
            end_bus(bus_pid)
        subprocess.run(["rm", "-rf", runtime])


# While the notice is up, and while the main window is up after the notice was closed; the
# server ended in order and killed outright.
CASES = [
    ("the notice up, the server ended", 1, signal.SIGTERM),
    ("the main window up, the server ended", 2, signal.SIGTERM),
    ("the main window up, the server killed", 2, signal.SIGKILL),
]


def main():
    program = sys.argv[1]
    failures = 0
    for what, windows, server_signal in CASES:
        name, status, err = run(program, windows, server_signal)
        expected = "%s: the connection to the display was lost (DISPLAY=%s)\n" % (
            os.path.basename(program), name)
        if status != 1 or err != expected:
            failures += 1
            print("FAILED, %s: status %s, standard error %r, expected status 1 and %r"
                  % (what, status, err, expected))
        else:
            print("passed, %s" % what)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
