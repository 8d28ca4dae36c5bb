"""Reads a running program through AT-SPI, as a screen reader does.

Orca and the other Linux screen readers see a program only through the
accessibility bus: a tree of objects with a role, a name, a description,
states, and interfaces for values, text and actions. This module starts that
bus inside a private D-Bus session, starts the program with Qt's bridge
switched on and its settings in a temporary folder, and gives the tree back
as plain Python values, so that a test can check what a listener would hear.

Run the tests that use it on a private X server in a D-Bus session
(`tests/with-xvfb.sh dbus-run-session -- ...`); the module starts the accessibility bus itself. It needs python3-pyatspi and
at-spi2-core (Debian), and must run under the system's python3, where
pyatspi is installed.

As a script it prints the tree of a program:
    tests/with-xvfb.sh dbus-run-session -- /usr/bin/python3 atspi_reader.py PROGRAM [ARGS...]
"""

import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time

BUS_LAUNCHER = os.environ.get("ORVESSA_ATSPI_BUS_LAUNCHER", "/usr/libexec/at-spi-bus-launcher")
DEFAULT_TIMEOUT = 30.0  # seconds: a window's start under Xvfb takes 2-3
POLL_INTERVAL = 0.05  # seconds


class ProgramEnded(Exception):
    pass


def wait_for(condition, timeout=DEFAULT_TIMEOUT, what="a condition"):
    """Polls condition() until it gives a true value, and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = condition()
        except ProgramEnded:
            raise
        except Exception:  # an object that went away while it was read
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError("gave up waiting for " + what)
        time.sleep(POLL_INTERVAL)


class Session:
    """The accessibility bus and one program on it, for a `with` block.

    env: extra environment for the program. The program gets LC_ALL=C unless
    env says otherwise, a private XDG_CONFIG_HOME (settings_dir, which the
    caller may fill before start()) and a private XDG_RUNTIME_DIR.
    """

    def __init__(self, program, args=(), env=None, app_name=None):
        self.program = program
        self.args = list(args)
        self.extra_env = dict(env or {})
        self.app_name = app_name or os.path.basename(program)
        self.folder = tempfile.mkdtemp(prefix="orvessa-atspi-")
        self.settings_dir = os.path.join(self.folder, "config")
        self.runtime_dir = os.path.join(self.folder, "runtime")
        os.makedirs(self.settings_dir)
        os.makedirs(self.runtime_dir, mode=0o700)
        self.bus = None
        self.process = None
        self.pyatspi = None

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        self.start_bus()
        self.start_program()

    def start_bus(self):
        """The accessibility bus alone: a listener registered now hears the
        program from its first event."""
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise RuntimeError("no D-Bus session: run under dbus-run-session")
        self.bus = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(_accessibility_bus_address, what="the accessibility bus")
        # pyatspi finds the bus when it is first imported.
        import pyatspi
        self.pyatspi = pyatspi

    def start_program(self):
        env = dict(os.environ)
        env.update({"LC_ALL": "C", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "XDG_CONFIG_HOME": self.settings_dir, "XDG_RUNTIME_DIR": self.runtime_dir})
        env.update(self.extra_env)
        self.env = env
        self.restarted = False
        self.process = subprocess.Popen([self.program] + self.args, env=env)

    def stop(self):
        for process in (self.process, self.bus):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def application(self, timeout=DEFAULT_TIMEOUT):
        """The program's application object, once it is on the bus."""
        def found():
            if self.process.poll() is not None:
                # Seen a few times in whole-suite runs on two busy cores: the
                # first connection to a fresh private X server refused, the
                # program saying "cannot open the display". A second start
                # has always reached it; a second failure is a failure.
                if self.process.returncode == 1 and not self.restarted:
                    self.restarted = True
                    print("atspi_reader: the program could not start; starting it once more", file=sys.stderr)
                    self.process = subprocess.Popen([self.program] + self.args, env=self.env)
                    return None
                raise ProgramEnded("the program ended with status %d" % self.process.returncode)
            desktop = self.pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.name.lower() == self.app_name.lower():
                    return app
            return None
        return wait_for(found, timeout, "the application " + self.app_name)

    def window(self, name, timeout=DEFAULT_TIMEOUT):
        """The program's top-level window of that name, once it shows."""
        def found():
            for window in self.application(timeout):
                if window is not None and window.name == name and is_showing(window):
                    return window
            return None
        return wait_for(found, timeout, "the window " + name)


def _accessibility_bus_address():
    """The bus's address once our launcher owns its name (asking earlier
    would have D-Bus start a second launcher)."""
    def call(*args):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply=literal"] + list(args),
                               capture_output=True, text=True)
        return reply.stdout.strip() if reply.returncode == 0 else ""
    owned = call("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.a11y.Bus")
    if not owned.endswith("true"):
        return ""
    return call("--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")


# What one object says -------------------------------------------------------

def role(obj):
    return obj.getRoleName()


def states(obj):
    import pyatspi
    return {pyatspi.stateToString(state) for state in obj.getState().getStates()}


def is_showing(obj):
    return "showing" in states(obj)


def is_focusable(obj):
    found = states(obj)
    return "focusable" in found and "showing" in found


def value(obj):
    """The current value of a slider or a bar, or None."""
    try:
        return obj.queryValue().currentValue
    except NotImplementedError:
        return None


def value_range(obj):
    try:
        interface = obj.queryValue()
    except NotImplementedError:
        return None
    return interface.minimumValue, interface.maximumValue


def text(obj):
    """The text of a field or a label, or None."""
    try:
        interface = obj.queryText()
    except NotImplementedError:
        return None
    return interface.getText(0, -1)


def labelled_by(obj):
    """The names of the labels that name the object (a list box's caption)."""
    import pyatspi
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def heard_name(obj):
    """The name a reader announces: its label's, where a label names it (a
    list box's own name is its value), else its own."""
    return " ".join(name for name in labelled_by(obj) if name) or obj.name


def actions(obj):
    try:
        interface = obj.queryAction()
    except NotImplementedError:
        return []
    return [interface.getName(i) for i in range(interface.nActions)]


def keys(obj):
    """The access keys and shortcuts the object's actions announce."""
    try:
        interface = obj.queryAction()
    except NotImplementedError:
        return []
    return [k for k in (interface.getKeyBinding(i) for i in range(interface.nActions)) if k]


def press(obj, action=None):
    """Runs the object's action of that name (the first one by default)."""
    interface = obj.queryAction()
    names = [interface.getName(i) for i in range(interface.nActions)]
    index = names.index(action) if action else 0
    if not interface.doAction(index):
        raise RuntimeError("%s refused %s" % (describe(obj), names[index]))


def set_text(obj, new_text):
    if not obj.queryEditableText().setTextContents(new_text):
        raise RuntimeError("%s refused the text %r" % (describe(obj), new_text))


# The keyboard ------------------------------------------------------------------

# X keysyms of the keys the tests press, and the modifier masks.
KEYSYMS = {"Tab": 0xFF09, "BackSpace": 0xFF08, "Return": 0xFF0D, "Escape": 0xFF1B, "Menu": 0xFF67, "F1": 0xFFBE, "F4": 0xFFC1,
           "F10": 0xFFC7, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "space": 0x20,
           "Home": 0xFF50, "End": 0xFF57, "KP_Enter": 0xFF8D}
MODIFIERS = {"Shift": 1 << 0, "Control": 1 << 2, "Alt": 1 << 3}


def press_key(combination):
    """Presses and releases a key through the accessibility bus's own device
    controller (XTest under X11), as an assistive technology would:
    "Tab", "Shift+Tab", "Control+r", "Alt+s"."""
    from gi.repository import Atspi
    *modifiers, key = combination.split("+")
    mask = 0
    for modifier in modifiers:
        mask |= MODIFIERS[modifier]
    keysym = KEYSYMS[key] if key in KEYSYMS else ord(key)
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    try:
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    finally:
        if mask:
            Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def focused(root):
    """The object that has the keyboard, or None."""
    found = find_all(root, predicate=lambda obj: "focused" in states(obj))
    return found[-1] if found else None


def tab_walk(root, steps, key="Tab"):
    """Presses key steps times and yields, after each press, the object that
    then has the keyboard (once the focus has moved)."""
    current = focused(root)
    for _ in range(steps):
        before = current
        press_key(key)
        current = wait_for(lambda: _moved_from(before, focused(root)), what="the focus to move")
        yield current


def _moved_from(before, now):
    return now if now is not None and now != before else None


class EventLog:
    """Events of some kinds (e.g. "object:state-changed:showing"), for what
    is not in the tree: a popup menu hangs under no window, and a reader
    hears of it only by its events."""

    def __init__(self, *kinds):
        import pyatspi
        from gi.repository import GLib
        self._registry = pyatspi.Registry
        self._context = GLib.MainContext.default()
        self._kinds = kinds
        self.events = []  # (type, source, detail1)
        self._registry.registerEventListener(self._on_event, *kinds)

    def _on_event(self, event):
        self.events.append((event.type, event.source, event.detail1))

    def pump(self):
        while self._context.pending():
            self._context.iteration(False)

    def clear(self):
        self.pump()
        self.events.clear()

    def wait_for_source(self, predicate, timeout=DEFAULT_TIMEOUT, what="an event"):
        """The source of the first event since the last clear() for which
        predicate(type, source, detail1) holds."""
        def found():
            self.pump()
            return next((source for kind, source, detail in self.events if predicate(kind, source, detail)), None)
        return wait_for(found, timeout, what)

    def close(self):
        self._registry.deregisterEventListener(self._on_event, *self._kinds)


# The tree -------------------------------------------------------------------

def walk(root, depth=0):
    """Every object under root, depth first, with its depth."""
    yield depth, root
    for child in root:
        if child is not None:
            yield from walk(child, depth + 1)


def find_all(root, role_name=None, name=None, predicate=None):
    return [obj for _, obj in walk(root)
            if (role_name is None or role(obj) == role_name) and (name is None or obj.name == name)
            and (predicate is None or predicate(obj))]


def find(root, role_name=None, name=None):
    """The one showing object of that role and name."""
    found = find_all(root, role_name, name, is_showing)
    if len(found) != 1:
        raise LookupError("%d showing objects with role %r and name %r" % (len(found), role_name, name))
    return found[0]


def focusable(root):
    return find_all(root, predicate=is_focusable)


def describe(obj):
    """One line, as a listener would hear the object: role, name, value or
    text, description, and the states that matter."""
    parts = [role(obj), repr(obj.name)]
    shown_value = value(obj)
    if shown_value is not None:
        parts.append("value=%g" % shown_value)
    elif role(obj) in ("text", "label", "static", "entry"):
        shown_text = text(obj)
        if shown_text and shown_text != obj.name:
            parts.append("text=%r" % shown_text)
    labels = labelled_by(obj)
    if labels:
        parts.append("labelled-by=%r" % labels)
    if obj.description:
        parts.append("description=%r" % obj.description)
    bindings = keys(obj)
    if bindings:
        parts.append("keys=%r" % bindings)
    notable = sorted(states(obj) & {"focusable", "focused", "checked", "busy", "editable"})
    if notable:
        parts.append("[" + " ".join(notable) + "]")
    if not is_showing(obj):
        parts.append("(hidden)")
    return " ".join(parts)


def tree_text(root, only_showing=True):
    lines = []
    for depth, obj in walk(root):
        if only_showing and depth > 0 and not is_showing(obj):
            continue
        lines.append("  " * depth + describe(obj))
    return "\n".join(lines)


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(argv[1])
    with Session(program, argv[2:]) as session:
        app = session.application()
        window = wait_for(lambda: next((w for w in app if w is not None and is_showing(w)), None),
                          what="a window")
        time.sleep(float(os.environ.get("ATSPI_READER_SETTLE", "0")))
        print(tree_text(window))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))


def walking(window):
    """A Submit walk runs: the trace date plays the months before today (a
    Trace walks from today on)."""
    name = find_all(window, "label", predicate=lambda o: o.name.startswith("Trace date"))[0].name
    try:
        shown = datetime.datetime.strptime(name.split(": ", 1)[1], "%A, %d %B %Y").date()
    except (IndexError, ValueError):  # none yet: the start's walk is to come
        return True
    return shown < datetime.date.today()
