"""The main window as a screen reader reads it, through AT-SPI.

    tests/with-xvfb.sh dbus-run-session -- /usr/bin/python3 main_window_test.py ORVESSA

Every focusable control has a name a listener understands; the period
buttons are radio buttons of one group; Tab walks the form as it reads; the
window's menu opens on the Menu key and shows each command's key; a refused
field's message reaches the reader; and a birth date is rated the way a
screen-reader user rates it: the fields found by their names, their text set,
Submit pressed by its action, the bars' values read once the sweep is over,
equal to what `orvessa horoscope BIRTH --json` gives for the same day. The
Reading window's wheel reads as a list of the five bodies, each with its
angle, aspect, term and ratings, and its arrow keys step through them.
"""

import datetime
import json
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_reader as reader  # noqa: E402

PROGRAM = None  # set from the command line

FIELDS = ("Birth month", "Birth day", "Birth year")
PERIODS = ("Today", "Tomorrow", "This Week", "This Month")
BARS = ("Luck", "Love", "Money")
# As the form reads, then round to its first field again.
TAB_ORDER = [("text", "Birth month"), ("text", "Birth day"), ("text", "Birth year"), ("push button", "Submit"),
             ("push button", "Trace"), ("push button", "Forecast"), ("push button", "Sky at Birth"),
             ("combo box", "Sign"),
             ("radio button", "Today"), ("radio button", "Tomorrow"), ("radio button", "This Week"),
             ("radio button", "This Month"), ("slider", "Turn"), ("slider", "Tilt"), ("image", "Sky"),
             ("text", "Birth month")]
# The window's menu: each command with its underlined letter and the key that
# runs it, in the form readers speak ("mnemonic;path;shortcut").
MENU_KEYS = {"Forecast...": "F;;Ctrl+F", "Reading...": "R;;Ctrl+R", "Sky at Birth": "B;;Ctrl+B",
             "Go to Date...": "G;;Ctrl+G", "Save Sky Picture...": "S;;Ctrl+S",
             "Copy Sky Picture": "C;;Ctrl+C", "About Orvessa...": "A;;F1"}
WALK_TIMEOUT = 60.0  # seconds: a Submit walk of four months takes about six


def enabled(obj):
    return "enabled" in reader.states(obj)


class MainWindowThroughAtSpi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = reader.Session(PROGRAM)
        cls.session.start()
        cls.window = cls.session.window("Orvessa")
        cls.submit = reader.find(cls.window, "push button", "Submit")
        # The walk that rates the stored date at start ends with Submit back.
        reader.wait_for(lambda: not reader.walking(cls.window), WALK_TIMEOUT, "the first walk to end")

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    def field(self, name):
        return reader.find(self.window, "text", name)

    def press_submit_and_wait_for_the_sweep(self):
        reader.press(self.submit, "Press")
        reader.wait_for(lambda: reader.walking(self.window), what="the walk to start")
        bars = [reader.find(self.window, "progress bar", name) for name in BARS]
        reader.wait_for(lambda: not any("busy" in reader.states(bar) for bar in bars), WALK_TIMEOUT,
                        "the bars' sweep to end")
        reader.wait_for(lambda: not reader.walking(self.window), WALK_TIMEOUT, "the walk to end")
        return {name.lower(): reader.value(bar) for name, bar in zip(BARS, bars)}

    def changes_told(self, log):
        """How many changes of each kind each object told: (role, name, kind)."""
        log.pump()
        told = {}
        for kind, source, _ in log.events:
            try:
                key = (reader.role(source), source.name, kind.split(":")[-1])
            except Exception:  # gone since
                continue
            told[key] = told.get(key, 0) + 1
        return told

    def test_1_every_control_is_named(self):
        controls = reader.focusable(self.window)
        self.assertGreaterEqual(len(controls), len(TAB_ORDER) - 1)
        for control in controls:
            with self.subTest(control=reader.describe(control)):
                self.assertTrue(reader.heard_name(control).strip())
        # Pictures and labels: named, or left out as decoration; no bare numbers.
        for obj in reader.find_all(self.window, predicate=lambda o: reader.role(o) in ("image", "label")
                                   and reader.is_showing(o)):
            with self.subTest(obj=reader.describe(obj)):
                self.assertTrue(obj.name.strip())
                self.assertFalse(obj.name.strip().isdigit())
        for name in FIELDS:
            self.assertRegex(self.field(name).description, r"\d+ to \d+")
        self.assertIn("Trace date", reader.find_all(self.window, "label",
                                                    predicate=lambda o: o.name.startswith("Trace date"))[0].name)
        sky = reader.find_all(self.window, "image", predicate=lambda o: o.name.startswith("Sky:"))[0]
        self.assertIn("arrow keys", sky.description)

    def test_2_period_buttons_are_radio_buttons_of_one_group(self):
        buttons = [reader.find(self.window, "radio button", name) for name in PERIODS]
        checked = [b.name for b in buttons if "checked" in reader.states(b)]
        self.assertEqual(checked, ["Today"])

    def test_3_tab_walks_the_form(self):
        month = self.field("Birth month")
        month.queryComponent().grabFocus()
        reader.wait_for(lambda: "focused" in reader.states(month), what="the focus on the month")
        print("\nTab from the Birth month field:")
        for (role, name), heard in zip(TAB_ORDER[1:], reader.tab_walk(self.window, len(TAB_ORDER) - 1)):
            print("  " + reader.describe(heard))
            # The sky's name goes on with where it faces: "Sky: facing ...".
            self.assertEqual((reader.role(heard), reader.heard_name(heard).split(":")[0]), (role, name))

    def test_4_menu_key_opens_the_menu_with_its_keys(self):
        trace = reader.find(self.window, "push button", "Trace")
        trace.queryComponent().grabFocus()
        reader.wait_for(lambda: "focused" in reader.states(trace), what="the focus on Trace")
        shown = reader.EventLog("object:state-changed:showing")
        try:
            for key in ("Menu", "Shift+F10"):
                with self.subTest(key=key):
                    shown.clear()
                    reader.press_key(key)
                    menu = shown.wait_for_source(lambda kind, source, showing: showing == 1
                                                 and reader.role(source) == "popup menu", what="the window's menu")
                    try:
                        items = reader.wait_for(lambda: {item.name: " ".join(reader.keys(item))
                                                         for item in reader.find_all(menu, "menu item")},
                                                what="the menu's items")
                    finally:
                        reader.press_key("Escape")
                    # Trace keeps its focused state while the menu is open, so
                    # wait for the menu itself: a key pressed before it has gone
                    # reaches the open menu, not the window.
                    reader.wait_for(lambda: not reader.is_showing(menu) and "focused" in reader.states(trace),
                                    what="the menu to close")
                    self.assertEqual(items, MENU_KEYS)
        finally:
            shown.close()

    # Before the refused field's message: the window is active until a
    # message box has come and gone (Xvfb has no window manager to give it
    # back), and the focus can be grabbed only in an active window.
    def test_4a_reading_wheel_is_a_list_stepped_by_keys(self):
        month = self.field("Birth month")
        month.queryComponent().grabFocus()
        reader.wait_for(lambda: "focused" in reader.states(month), what="the focus on the month")
        reader.press_key("Control+r")
        reading = self.session.window("Reading")
        wheel = reader.wait_for(lambda: reader.find(reading, "list", "Wheel of the reading"), what="the wheel")
        self.assertIn("arrow keys", wheel.description)
        items = reader.wait_for(lambda: [item for item in wheel if item is not None] if wheel.childCount == 5
                                else None, what="the wheel's five bodies")
        names = [item.name for item in items]
        print("\nThe wheel's bodies, as read:\n  " + "\n  ".join(names))
        self.assertEqual(sorted(name.split(":")[0] for name in names),
                         ["Jupiter", "Mars", "Mercury", "Sun", "Venus"])
        for name in names:
            self.assertRegex(name, r"degrees (east|west) of the centre of \w+; the [a-z-]+ \(\d+ degrees\) "
                                   r"decides its factor; term ([+-]\d+ (helps|hurts)|0 leaves) (Luck|Love|Money)")

        def selected():
            chosen = [i for i, item in enumerate(wheel) if "selected" in reader.states(item)]
            return chosen[0] if len(chosen) == 1 else None

        wheel.queryComponent().grabFocus()
        reader.wait_for(lambda: "focused" in reader.states(wheel) or selected() is not None, what="the wheel's focus")
        for key, expected in (("Home", 0), ("Right", 1), ("Down", 2), ("End", 4), ("Left", 3), ("Home", 0)):
            with self.subTest(key=key):
                reader.press_key(key)
                reader.wait_for(lambda: selected() == expected, what="body %d after %s" % (expected, key))
                self.assertIn("focused", reader.states(wheel[expected]))
        reader.press_key("Escape")
        reader.wait_for(lambda: not reader.is_showing(reading), what="the Reading window to close")

    def test_5_refused_field_is_told(self):
        reader.set_text(self.field("Birth month"), "13")
        reader.press(self.submit, "Press")
        app = self.session.application()
        alert = reader.wait_for(lambda: next((w for w in app if w is not None and reader.role(w) == "alert"), None),
                                what="the message")
        words = " ".join(o.name for _, o in reader.walk(alert))
        self.assertIn("between 1 and 12", words)
        reader.press(reader.find(alert, "push button", "OK"), "Press")
        reader.wait_for(lambda: not reader.is_showing(alert), what="the message to close")

    def test_6_a_birth_date_rated_as_a_listener_rates_it(self):
        birth = datetime.date(1980, 6, 15)
        changes = reader.EventLog("object:property-change:accessible-value",
                                  "object:property-change:accessible-description",
                                  "object:property-change:accessible-name")
        try:
            for _ in range(2):  # once more if the day changed meanwhile
                today = datetime.date.today()
                for name, text in zip(FIELDS, (str(birth.month), str(birth.day), str(birth.year))):
                    reader.set_text(self.field(name), text)
                changes.clear()
                heard = self.press_submit_and_wait_for_the_sweep()
                if datetime.date.today() == today:
                    break
            told = self.changes_told(changes)
            print("\nChanges told during the Submit: %s" % told)
        finally:
            changes.close()
        # Not at each of the sweep's ~60 steps, nor at its end: a reader
        # speaks a progress bar's value change without the bar's name, and
        # the window's notice says the three by name (the keyboard test
        # counts it); the view's day and the trace date not at each of the
        # ~120 days.
        for name in BARS:
            self.assertEqual(told.get(("progress bar", name, "accessible-value"), 0), 0, name)
        self.assertLessEqual(sum(n for (role, name, kind), n in told.items()
                                 if role == "image" and name.startswith("Sky") and kind == "accessible-description"), 3)
        self.assertEqual([key for key in told if key[0] == "label" and key[2] == "accessible-name"], [])
        command = subprocess.run([PROGRAM, "horoscope", birth.isoformat(), "--on", today.isoformat(), "--json"],
                                 capture_output=True, text=True, check=True, env=dict(os.environ, LC_ALL="C"))
        expected = json.loads(command.stdout)
        print("\nHeard %s; the command line gives %s" % (heard, expected))
        self.assertEqual(heard, {name: float(expected[name]) for name in ("luck", "love", "money")})
        # The list shows the label ("GEMINI "); a reader hears the name.
        combo = reader.find(self.window, "combo box", expected["label"].strip().title())
        self.assertEqual(reader.heard_name(combo), "Sign")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
