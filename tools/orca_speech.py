"""Runs Orca and the program on the accessibility bus of this D-Bus session
and prints what Orca says, phase by phase. Started by tools/orca-speech."""

import datetime
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "accessibility"))
import atspi_reader as reader  # noqa: E402

PACE = 2.5  # seconds between keys: Orca cuts its speech at each key


def now():
    """The clock as Orca stamps each line of its log."""
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


def said(log, start, end):
    """What Orca said from start to end, by the stamps of its log."""
    with open(log, encoding="utf-8", errors="replace") as f:
        text = f.read()
    return [words for stamp, words in re.findall(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?=\{|\s*$)",
                                                 text, re.M)
            if start <= stamp < end]


class Heard:
    """What Orca says from a mark on, read when printed: Orca writes its log
    in blocks, so the words of a moment ago may not be in it yet."""

    def __init__(self, log, start):
        self.log, self.start, self.end = log, start, now()

    def __iter__(self):
        return iter(said(self.log, self.start, self.end))


def speech(log, start):
    return Heard(log, start)


def mark(log):
    """Where a phase starts in the log: its moment, by the log's stamps."""
    del log
    return now()


def flush_orca_log(log, until):
    """Has Orca write out its log up to `until`: each key it hears adds to it."""
    from gi.repository import Atspi
    for _ in range(60):
        with open(log, encoding="utf-8", errors="replace") as f:
            stamps = re.findall(r"^(\d\d:\d\d:\d\d\.\d+) - ", f.read(), re.M)
        if stamps and stamps[-1] >= until:
            return
        Atspi.generate_keyboard_event(0xFFE1, None, Atspi.KeySynthType.SYM)  # Shift
        time.sleep(0.5)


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


def activate_window(title="^Orvessa$"):
    """Gives a window the keyboard back, as a window manager would."""
    for command in ("windowactivate", "windowfocus"):
        subprocess.run(["xdotool", "search", "--name", title, command, "--sync"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10, check=False)


def phases_of(log, phases):
    """A step of a pass: its keys (or calls) in turn, then what Orca said
    from its first key on, kept under its name."""
    def phase(name, *steps):
        at = mark(log)
        for step in steps:
            if callable(step):
                step()
            else:
                keys(step)
        phases.append((name, speech(log, at)))
    return phase


def focus(obj):
    activate_window()
    obj.queryComponent().grabFocus()
    time.sleep(PACE)


def language_environment(language):
    """LC_ALL and LANGUAGE for one of the shipped languages, its locale
    compiled into the scratch folder (the base image has only C)."""
    if not language or language == "C":
        return {"LC_ALL": "C"}
    locales = {"de": "de_DE", "fr": "fr_FR", "es": "es_ES", "it": "it_IT", "pt_BR": "pt_BR", "ru": "ru_RU",
               "ja": "ja_JP", "zh_CN": "zh_CN", "ar": "ar_EG"}
    folder = os.path.join(os.environ["XDG_CACHE_HOME"], "locales")
    os.makedirs(folder, exist_ok=True)
    name = locales[language] + ".UTF-8"
    subprocess.run(["localedef", "-i", locales[language], "-f", "UTF-8", os.path.join(folder, name)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return {"LOCPATH": folder, "LC_ALL": name, "LANG": name, "LANGUAGE": language}


def own_processes():
    """A command's prefix that runs it among processes of its own, where it
    can: Orca quits at once when it sees another Orca of the same user, such
    as another run of this script on the same machine."""
    command = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    try:
        subprocess.run(command + ["true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10,
                       check=True)
    except (OSError, subprocess.SubprocessError):
        return []
    return command


def main(program, log, scenario="tour"):
    bus = subprocess.Popen([reader.BUS_LAUNCHER, "--launch-immediately"])
    reader.wait_for(reader._accessibility_bus_address, what="the accessibility bus")
    env = dict(os.environ, GSETTINGS_BACKEND="dconf")
    subprocess.run(["gsettings", "set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled", "true"],
                   env=env, check=False)
    spd = subprocess.Popen(["speech-dispatcher", "--spawn", "--timeout", "0"], env=env)
    # Orca finds no server until its socket is there, and then refuses to
    # start another: on a busy machine it would stay silent.
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    reader.wait_for(lambda: os.path.exists(socket), 120, "speech-dispatcher")
    orca = subprocess.Popen(own_processes() + ["/usr/bin/orca", "--debug-file", log], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    reader.wait_for(lambda: "SPEECH OUTPUT" in open(log, errors="replace").read() if os.path.exists(log) else False,
                    180, "Orca to speak")
    time.sleep(2)
    settings = os.path.join(os.environ["XDG_CONFIG_HOME"], "orvessa-settings")
    os.makedirs(settings, exist_ok=True)
    at = mark(log)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=settings)
    env.update(language_environment(os.environ.get("ORVESSA_ORCA_LANGUAGE")))
    app = subprocess.Popen([program], env=env)
    phases = []
    try:
        import pyatspi  # noqa: F401
        session = reader.Session(program)
        session.process = app
        session.pyatspi = pyatspi
        try:
            window = reader.wait_for(lambda: next((w for w in session.application(400) if w is not None
                                                   and reader.role(w) == "frame" and reader.is_showing(w)), None),
                                     400, "the window")
        except TimeoutError:
            desktop = pyatspi.Registry.getDesktop(0)
            print("on the bus:", [(a.name, [w.name for w in a]) for a in desktop if a is not None], file=sys.stderr)
            raise
        buttons = reader.find_all(window, "push button", predicate=reader.is_showing)
        submit = buttons[0]
        # The birth fields, read-only while the first walk runs.
        fields = reader.find_all(window, "text", predicate=reader.is_focusable)
        # Month, day and year as the form reads them, from its leading edge.
        fields.sort(key=lambda o: o.queryComponent().getExtents(0).x,
                    reverse=os.environ.get("ORVESSA_ORCA_LANGUAGE") == "ar")
        month = fields[0]
        walk_over(submit, month)
        phases.append(("The start, up to the end of the first walk", speech(log, at)))
        if scenario == "results":
            results(log, session, window, fields, buttons, phases)
            return
        if scenario == "lines":
            menu_and_reading(log, month, phases)
            return
        if scenario == "once":
            once(log, window, fields, buttons, phases)
            return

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
        try:
            flush_orca_log(log, now())
        except Exception as error:  # the session may be gone: print what there is
            print("Orca's log may lack its last words: %s" % error, file=sys.stderr)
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
        stop_speech_server()


def stop_speech_server():
    """The server speech-dispatcher --spawn left running on its own."""
    pid_file = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        with open(pid_file, encoding="ascii") as f:
            os.kill(int(f.read().split()[0]), signal.SIGTERM)
    except (OSError, ValueError, IndexError):
        pass


def results(log, session, window, fields, buttons, phases):
    """What each command and move tells: Submit, Trace, Sky at Birth, Go to
    Date and its calendar, the sign list, the sky, the menu, a refused
    field, Tab out of a field and a period key."""
    month, day, year = fields
    submit = buttons[0]
    trace_name = {"de": "Abspielen", "ar": "تقدّم"}.get(os.environ.get("ORVESSA_ORCA_LANGUAGE"), "Trace")
    trace = next(button for button in buttons if button.name == trace_name)

    phase = phases_of(log, phases)

    for field, typed in zip(fields, ("6", "15", "1980")):
        reader.set_text(field, typed)
    phase("Enter in Birth month, up to 3 s after the walk", lambda: focus(month), "Return",
          lambda: walk_over(submit, month))
    phase("Trace by Enter, then Submit by Enter", lambda: focus(trace), "Return", lambda: time.sleep(3),
          lambda: focus(submit), "Return", lambda: walk_over(submit, month))
    phase("Ctrl+B in Birth month", lambda: focus(month), "Control+b", lambda: walk_over(submit, month))
    phase("Ctrl+G, the calendar (Alt+Down, Right, Down, Escape)", lambda: focus(month), "Control+g", "Alt+Down",
          "Right", "Down", "Escape")
    phase("Typing 3, 15, 2001 into the date field and Enter", "Control+a", "3", "Right", "1", "5", "Right",
          "2", "0", "0", "1", "Return", lambda: activate_window(), lambda: walk_over(submit, month))
    combo = reader.find_all(window, "combo box")[0]
    phase("The sign list: Down, Down, Up", lambda: focus(combo), "Down", "Down", "Up")
    sky = [o for o in reader.find_all(window, "image") if "focusable" in reader.states(o)][0]
    phase("The sky: Right, Right, Up", lambda: focus(sky), "Right", "Right", "Up")
    phase("Shift+F10 in Birth month, Down, Down, Escape", lambda: focus(month), "Shift+F10", "Down", "Down",
          "Escape")
    reader.set_text(day, "ab")
    phase("Enter with ab in Birth day, Enter on the message, then 1", lambda: focus(day), "Return", "Return",
          lambda: activate_window(), "1")
    reader.set_text(day, "15")
    phase("Tab out of Birth month twice, then Alt+O", lambda: focus(month), "Tab", "Tab", "Alt+o")


def menu_and_reading(log, month, phases):
    """The window's menu item by item, each with its key, and the Reading
    line by line, each line whole."""
    phase = phases_of(log, phases)

    def focus_month():
        focus(month)

    def settle():
        time.sleep(2 * PACE)  # Orca may still be speaking the last key's words

    phase("Shift+F10 in Birth month, Down, Down, Escape", focus_month, "Shift+F10", "Down", "Down", "Escape", settle)
    phase("Ctrl+R in Birth month, then Down nine times", focus_month, "Control+r", *("Down",) * 9, settle)
    phase("Up twice", "Up", "Up", settle)
    keys("Escape")



def once(log, window, fields, buttons, phases):
    """What must be said once and is easily said twice or wrong: Tab between
    the birth fields, the Forecast on opening and at its last day, Go to
    Date's field typed in the form's order and its calendar, and the period
    keys from several places."""
    month, day, year = fields
    submit = buttons[0]

    phase = phases_of(log, phases)

    for field, typed in zip(fields, ("6", "15", "1980")):
        reader.set_text(field, typed)
    phase("Enter in Birth month, up to 3 s after the walk", lambda: focus(month), "Return",
          lambda: walk_over(submit, month))
    phase("Tab, Tab, Shift+Tab from Birth month", lambda: focus(month), "Tab", "Tab", "Shift+Tab")
    phase("Ctrl+F, Right, End, where am I (KP_Enter), Escape", lambda: focus(month), "Control+f", "Right",
          "End", "KP_Enter", "Escape")
    phase("Ctrl+G, typing 3, 15, 2001 as the form takes it and Enter", lambda: focus(month), "Control+g",
          "3", "/", "1", "5", "/", "2", "0", "0", "1", "Return", lambda: activate_window(),
          lambda: walk_over(submit, month))
    phase("Ctrl+G, the calendar (Alt+Down, Right, Down, Escape), Escape", lambda: focus(month), "Control+g",
          "Alt+Down", "Right", "Down", "Escape", "Escape")
    combo = reader.find_all(window, "combo box")[0]
    sky = [o for o in reader.find_all(window, "image") if "focusable" in reader.states(o)][0]
    # The period buttons' keys: Today, Tomorrow, This Week, This Month.
    today, tomorrow, week, month_key = {"de": "uown"}.get(os.environ.get("ORVESSA_ORCA_LANGUAGE"), "orwn")
    phase("Alt+ Tomorrow's key, then Today's, in Birth month", lambda: focus(month), "Alt+" + tomorrow,
          "Alt+" + today)
    phase("Alt+ This Week's key on Submit, This Month's in the sign list, Today's in the sky",
          lambda: focus(submit), "Alt+" + week, lambda: focus(combo), "Alt+" + month_key, lambda: focus(sky),
          "Alt+" + today)


if __name__ == "__main__":
    main(*sys.argv[1:])
