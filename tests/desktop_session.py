"""A desktop session of a test's own for the screen-reader tests: an X server and a D-Bus session
bus that no other test shares, and the accessible application found on it."""
import os
import subprocess
import sys
import time

SESSION_MARK = "VITKOR_DESKTOP_SESSION"


def in_own_session(script, argv):
    """Whether this process already runs in its own session; if not, runs `script` with `argv`
    again inside a fresh D-Bus session, on an X server of its own that keeps running between its
    clients (-noreset), and returns its status.

    Xvfb writes the display number it chose to the pipe it is given (-displayfd), so two servers
    started at once never race for one number."""
    if os.environ.get(SESSION_MARK) == "1":
        return None
    name = os.path.splitext(os.path.basename(script))[0]
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp"], pass_fds=(write_end,),
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as display_pipe:
            display = display_pipe.readline().strip()
        if not display:
            print(f"{name}: Xvfb did not start", file=sys.stderr)
            return 1
        env = dict(os.environ, DISPLAY=":" + display, **{SESSION_MARK: "1"})
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(script)] + argv
        return subprocess.call(command, env=env)
    finally:
        xvfb.terminate()
        xvfb.wait()


def wait_for_application(pyatspi, name, seconds):
    """The application of this name on the accessibility bus, once it is there; None after
    `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None
