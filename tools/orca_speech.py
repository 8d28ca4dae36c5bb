"""Runs Orca and the program on the accessibility bus of this D-Bus session
and prints what Orca says, phase by phase. Started by tools/orca-speech."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "accessibility"))
import atspi_reader as reader  # noqa: E402

PACE = 2.5  # seconds between keys: Orca cuts its speech at each key


def speech(log, start):
    with open(log, encoding="utf-8", errors="replace") as f:
        f.seek(start)
        text = f.read()
    return re.findall(r"SPEECH OUTPUT: '(.*?)'(?=\{|\s*$)", text, re.M)


def mark(log):
    return os.path.getsize(log) if os.path.exists(log) else 0


def keys(*combinations):
    for combination in combinations:
        reader.press_key(combination)
        time.sleep(PACE)


def walk_over(submit, month):
    """Waits for the walk to end: the fields take typing and Submit acts."""
    time.sleep(PACE)
    reader.wait_for(lambda: "enabled" in reader.states(submit) and "read only" not in reader.states(month),
                    300, "the walk")
    time.sleep(3)


def main(program, log):
    bus = subprocess.Popen([reader.BUS_LAUNCHER, "--launch-immediately"])
    reader.wait_for(reader._accessibility_bus_address, what="the accessibility bus")
    env = dict(os.environ, GSETTINGS_BACKEND="dconf")
    subprocess.run(["gsettings", "set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled", "true"],
                   env=env, check=False)
    spd = subprocess.Popen(["speech-dispatcher", "--spawn", "--timeout", "0"], env=env)
    orca = subprocess.Popen(["/usr/bin/orca", "--debug-file", log], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    reader.wait_for(lambda: "SPEECH OUTPUT" in open(log, errors="replace").read() if os.path.exists(log) else False,
                    60, "Orca to speak")
    time.sleep(2)
    settings = os.path.join(os.environ["XDG_CONFIG_HOME"], "orvessa-settings")
    os.makedirs(settings, exist_ok=True)
    at = mark(log)
    app = subprocess.Popen([program], env=dict(os.environ, LC_ALL="C", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                XDG_CONFIG_HOME=settings))
    phases = []
    try:
        import pyatspi  # noqa: F401
        session = reader.Session(program)
        session.process = app
        session.pyatspi = pyatspi
        try:
            window = session.window("Orvessa", 400)
        except TimeoutError:
            desktop = pyatspi.Registry.getDesktop(0)
            print("on the bus:", [(a.name, [w.name for w in a]) for a in desktop if a is not None], file=sys.stderr)
            raise
        submit = reader.find(window, "push button", "Submit")
        month = reader.find(window, "text", "Birth month")
        walk_over(submit, month)
        phases.append(("The start, up to the end of the first walk", speech(log, at)))

        at = mark(log)
        month.queryComponent().grabFocus()
        time.sleep(PACE)
        keys("Control+a", "6", "Tab", "1", "5", "Tab", "1", "9", "8", "0", "Shift+Tab", "Shift+Tab")
        phases.append(("Typing 6, 15, 1980 and back to Birth month", speech(log, at)))
        at = mark(log)
        reader.find(window, "text", "Birth year").queryComponent().grabFocus()
        time.sleep(PACE)
        reader.find_all(window, "combo box")[0].queryComponent().grabFocus()
        time.sleep(PACE)
        month.queryComponent().grabFocus()
        time.sleep(PACE)
        phases.append(("Birth year, the sign list and Birth month focused in turn", speech(log, at)))
        at = mark(log)
        keys("Return")
        walk_over(submit, month)
        phases.append(("Enter in Birth month, up to 3 s after the walk", speech(log, at)))

        at = mark(log)
        keys("Control+r", "Down", "Down", "Down", "Down", "Down")
        phases.append(("Ctrl+R, then Down five times", speech(log, at)))
        keys("Escape")

        # Without a window manager, nothing gives the main window the
        # keyboard back: the Forecast button's action opens and activates
        # the Forecast window itself.
        at = mark(log)
        reader.press(reader.find(window, "push button", "Forecast"))
        time.sleep(PACE)
        keys("Right", "Right", "Right")
        time.sleep(PACE)
        phases.append(("The Forecast button's action, then Right three times", speech(log, at)))
        keys("Escape")
    finally:
        for name, lines in phases:
            print("== " + name)
            for line in lines:
                print("   " + line)
        for process in (app, orca, spd, bus):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
