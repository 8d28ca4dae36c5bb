"""The window driven by keys, as a screen-reader user meets it, through AT-SPI.

    tests/with-xvfb.sh dbus-run-session -- /usr/bin/python3 keyboard_test.py ORVESSA

The focus stays where the user put it, from the first frame and through
every walk; Enter presses the focused button; the program's own turn of the
sky tells the Turn slider's value once, the user's keys each step; the sky
view tells its turn when moved and its key help only once; the Reading's
caret moves by the words' own lines, each given whole to a reader however
the window wraps it, and selects by keys; and choosing a period during a
Trace rates the new period and nothing more.
"""

import datetime
import json
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_reader as reader  # noqa: E402

PROGRAM = None  # set from the command line

BARS = ("Luck", "Love", "Money")
WALK_TIMEOUT = 90.0  # seconds: a Submit walk of four months takes about six
VALUE_EVENTS = ("object:property-change:accessible-value", "object:value-changed")


def activate_window(title="^Orvessa$"):
    """Gives a window of the program the keyboard (back), as a window manager
    does when another window closes; there is none here."""
    for command in ("windowactivate", "windowfocus"):
        subprocess.run(["xdotool", "search", "--name", title, command, "--sync"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10, check=False)


def sources(log, kind_ending, predicate=lambda source: True):
    """The (role, name) of each source of the events of that kind, in order."""
    log.pump()
    found = []
    for kind, source, detail in log.events:
        if not kind.endswith(kind_ending):
            continue
        # A busy program may miss one question's time limit: ask again before
        # taking the source for gone.
        for _ in range(3):
            try:
                if predicate(source):
                    found.append((reader.role(source), source.name, detail))
                break
            except Exception:  # gone since, or no answer in time
                continue
    return found


def told(log, kind_ending, predicate, expected):
    """The sources of the events of that kind, once at least `expected` came
    (or a while passed, on a busy machine) and a moment more for any extra."""
    try:
        reader.wait_for(lambda: len(sources(log, kind_ending, predicate)) >= expected, 20,
                        "%d events %s" % (expected, kind_ending))
    except TimeoutError:
        pass
    time.sleep(0.5)
    return sources(log, kind_ending, predicate)


def press_each(log, keys, kind_ending, predicate):
    """Presses the keys one at a time, each once the one before was told (an
    event of that kind came, or a while passed, on a busy machine)."""
    for count, key in enumerate(keys, 1):
        reader.press_key(key)
        try:
            reader.wait_for(lambda: len(sources(log, kind_ending, predicate)) >= count, 20,
                            "the event of key %d, %s" % (count, key))
        except TimeoutError:
            pass


class KeyboardThroughAtSpi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = reader.Session(PROGRAM)
        cls.session.start_bus()
        # From the program's first event: where the keyboard lands at start.
        cls.start_focus = reader.EventLog("object:state-changed:focused")
        cls.session.start_program()
        cls.window = cls.session.window("Orvessa")
        cls.month = reader.find(cls.window, "text", "Birth month")
        cls.submit = reader.find(cls.window, "push button", "Submit")
        reader.wait_for(lambda: not reader.walking(cls.window), WALK_TIMEOUT, "the first walk to end")
        cls.start_focus.pump()
        cls.start_focus.close()

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    def focus(self, obj, window="^Orvessa$"):
        activate_window(window)
        obj.queryComponent().grabFocus()
        reader.wait_for(lambda: "focused" in reader.states(obj), what="the focus on " + obj.name)

    def wait_for_walk(self):
        reader.wait_for(lambda: reader.walking(self.window), what="the walk to start")
        reader.wait_for(lambda: not reader.walking(self.window), WALK_TIMEOUT, "the walk to end")

    def trace_date(self):
        return reader.find_all(self.window, "label", predicate=lambda o: o.name.startswith("Trace date"))[0].name

    def set_birth(self, month, day, year):
        for name, text in (("Birth month", month), ("Birth day", day), ("Birth year", year)):
            reader.set_text(reader.find(self.window, "text", name), str(text))

    def test_1_the_focus_stays_in_birth_month(self):
        gained = [s[:2] for s in sources(self.start_focus, "focused", lambda s: True) if s[2] == 1]
        print("\nFocus at start: %s" % gained)
        self.assertTrue(gained)
        self.assertEqual(set(gained), {("text", "Birth month")})
        self.focus(self.month)
        log = reader.EventLog("object:state-changed:focused")
        try:
            log.clear()
            reader.press_key("Return")
            reader.wait_for(lambda: reader.walking(self.window), what="the walk to start")
            # Keys typed meanwhile go into the field, and Space presses nothing.
            reader.press_key("space")
            reader.press_key("BackSpace")
            reader.wait_for(lambda: not reader.walking(self.window), WALK_TIMEOUT, "the walk to end")
            time.sleep(0.5)
            moves = [s[:2] for s in sources(log, "focused") if s[2] == 1]
            lost = [s[:2] for s in sources(log, "focused") if s[2] == 0]
        finally:
            log.close()
        print("Focus events over the walk: gained %s, lost %s" % (moves, lost))
        self.assertEqual(moves, [])
        self.assertEqual(lost, [])
        self.assertIn("focused", reader.states(self.month))
        self.assertFalse([w for w in self.session.application() if w is not None and w.name.startswith("Forecast")
                          and reader.is_showing(w)])

    def test_6_enter_presses_the_focused_button(self):
        trace = reader.find(self.window, "push button", "Trace")
        self.focus(trace)
        before = self.trace_date()
        reader.press_key("Return")
        # The Trace walk: the trace date runs on, and no Submit walk starts.
        reader.wait_for(lambda: self.trace_date() != before, what="the Trace walk")
        for _ in range(5):
            self.assertFalse(reader.walking(self.window))
            time.sleep(0.1)
        reader.press(self.submit, "Press")  # Submit ends the Trace
        self.wait_for_walk()

        self.focus(reader.find(self.window, "push button", "Forecast"))
        reader.press_key("Return")
        app = self.session.application()
        forecast = reader.wait_for(lambda: next((w for w in app if w is not None and w.name.startswith("Forecast")
                                                 and reader.is_showing(w)), None), what="the Forecast window")
        close = reader.find(forecast, "push button", "Close")
        self.focus(close, "^Forecast")
        reader.press_key("Return")
        reader.wait_for(lambda: not reader.is_showing(forecast), what="Close to close the Forecast")

    def test_2_the_programs_turn_tells_its_value_once(self):
        turn = reader.find(self.window, "slider", "Turn")
        self.focus(turn)
        log = reader.EventLog(*VALUE_EVENTS)
        shown = reader.EventLog("object:state-changed:showing")
        try:
            # A sign across the sky: Sagittarius after Gemini, or back.
            sign = reader.find_all(self.window, "combo box")[0].name
            self.set_birth(12, 10, 1980) if "GEMINI" in sign else self.set_birth(6, 15, 1980)
            log.clear()
            reader.press(self.submit, "Press")
            self.wait_for_walk()
            time.sleep(0.5)
            turned = [s for s in sources(log, "", lambda s: reader.role(s) == "slider")]
            print("\nValue events during the program's turn: %d %s" % (len(turned), turned[:3]))
            self.assertEqual(len([s for s in turned if s[1] == "Turn"]), 1, turned)
            # The final ratings, said once by name.
            notices = [s for s in sources(shown, "showing", lambda s: reader.role(s) == "notification") if s[2] == 1]
            print("Notifications: %s" % notices)
            self.assertEqual(len(notices), 1)
            # The sign and the day rated, with the three ratings.
            self.assertRegex(notices[0][1], r"^\w+, \d+ \w+ \d{4}: Luck \d+, Love \d+, Money \d+\.$")
            log.clear()
            is_turn = lambda s: s.name == "Turn"  # noqa: E731
            press_each(log, ("Right",) * 3, "accessible-value", is_turn)
            steps = told(log, "accessible-value", is_turn, 3)
            self.assertEqual(len(steps), 3, steps)
        finally:
            log.close()
            shown.close()

    def test_3_the_sky_tells_its_turn_when_moved(self):
        sky = reader.find_all(self.window, "image", predicate=lambda o: o.name.startswith("Sky"))[0]
        self.focus(sky)
        log = reader.EventLog("object:property-change:accessible-name", "object:property-change:accessible-description")
        try:
            log.clear()
            is_sky = lambda s: reader.role(s) == "image" and s.name.startswith("Sky")  # noqa: E731
            press_each(log, ("Right", "Right", "Right", "Up"), "accessible-name", is_sky)
            names = told(log, "accessible-name", is_sky, 4)
            descriptions = sources(log, "accessible-description", is_sky)
        finally:
            log.close()
        print("\nThe sky moved by keys: %s" % [n for _, n, _ in names])
        self.assertEqual(len(names), 4)
        self.assertRegex(sky.name, r"^Sky: facing \w+, turn -?\d+°, tilt \d+°$")
        self.assertEqual(descriptions, [])
        self.assertIn("arrow keys", sky.description)

    def test_5_the_reading_is_read_line_by_line(self):
        import pyatspi
        self.focus(self.month)
        reader.press_key("Control+r")
        app = self.session.application()
        window = reader.wait_for(lambda: next((w for w in app if w is not None and w.name == "Reading"
                                               and reader.is_showing(w)), None), what="the Reading")
        text = reader.find(window, "text", "Reading")
        reader.wait_for(lambda: "focused" in reader.states(text), what="the focus in the Reading")
        # Narrow, so that the window wraps the first line of the words.
        subprocess.run(["xdotool", "search", "--name", "^Reading$", "windowsize", "--sync", "480", "500"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10, check=False)
        words = text.queryText()
        lines = [line + "\n" for line in words.getText(0, -1).split("\n")[:-1]]
        reader.wait_for(lambda: words.getCharacterExtents(0, 0)[1]
                        < words.getCharacterExtents(len(lines[0]) - 2, 0)[1], what="the first line wrapped")
        log = reader.EventLog("object:text-caret-moved")
        heard = [words.getTextAtOffset(words.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]]
        try:
            log.clear()
            is_reading = lambda s: s.name == "Reading"  # noqa: E731
            # The line at the caret after each key, as Orca reads it.
            for count, key in enumerate(("Down", "Down", "Down", "Shift+Down"), 1):
                reader.press_key(key)
                reader.wait_for(lambda: len(sources(log, "text-caret-moved", is_reading)) >= count, 20,
                                "the caret moved by key %d" % count)
                heard.append(words.getTextAtOffset(words.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0])
            moved = told(log, "text-caret-moved", is_reading, 4)
        finally:
            log.close()
        caret = words.caretOffset
        print("\nCaret moves in the Reading: %s, caret at %d; lines heard: %s" % ([d for _, _, d in moved], caret,
                                                                                heard))
        self.assertEqual(len(moved), 4)
        # Each line a reader steps to is one of the words' own, whole.
        self.assertEqual(heard, lines[:5])
        self.assertEqual(words.getNSelections(), 1)
        self.assertEqual(words.getSelection(0), (sum(map(len, lines[:3])), sum(map(len, lines[:4]))))
        reader.press_key("Escape")
        reader.wait_for(lambda: not reader.is_showing(window), what="the Reading to close")

    def test_7_typed_fields_read_back_whole(self):
        import pyatspi
        for name, typed in (("Birth month", "6"), ("Birth day", "15"), ("Birth year", "1980")):
            field = reader.find(self.window, "text", name)
            self.focus(field)
            reader.press_key("Control+a")
            for key in typed:
                reader.press_key(key)
            text = field.queryText()
            reader.wait_for(lambda: text.getText(0, -1) == typed, what="%s typed into %s" % (typed, name))
            count = text.characterCount
            # A reader joins the attribute runs (for the language of each) and
            # reads what they cover: every offset lies in its own run.
            runs = [text.getAttributeRun(offset)[1:] for offset in range(count)]
            covered = "".join(typed[offset] for offset in range(count)
                              if runs[offset][0] <= offset < runs[offset][1])
            self.assertEqual(covered, typed, runs)
            # With the caret after the last character, as after typing, every
            # kind of piece is answered, and the line, word and sentence are
            # the whole text.
            self.assertEqual(text.caretOffset, count)
            for boundary in (pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_WORD_START,
                             pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START):
                self.assertEqual(text.getTextAtOffset(count, boundary), (typed, 0, count), (name, boundary))
            self.assertEqual(text.getTextBeforeOffset(count, pyatspi.TEXT_BOUNDARY_CHAR), (typed[-1], count - 1, count))
            self.assertEqual(text.getTextAtOffset(count, pyatspi.TEXT_BOUNDARY_CHAR)[0], "")
            self.assertEqual(text.getTextAfterOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)[0], "")

    def test_8_the_sign_list_and_the_forecast_say_their_chosen_item(self):
        birth = datetime.date(1980, 6, 15)
        self.set_birth(birth.month, birth.day, birth.year)
        reader.press(self.submit, "Press")
        self.wait_for_walk()
        command = subprocess.run([PROGRAM, "horoscope", birth.isoformat(), "--json"], capture_output=True,
                                 text=True, check=True, env=dict(os.environ, LC_ALL="C"))
        label = json.loads(command.stdout)["label"]
        # A reader reads a list's chosen item as its text: the sign's name,
        # not the label the list shows ("GEMINI ").
        combo = reader.find_all(self.window, "combo box")[0]
        self.assertEqual(combo.queryText().getText(0, -1), label.strip().title())

        # The Forecast opens on today, said with its place after the list.
        focus = reader.EventLog("object:state-changed:focused")
        try:
            focus.clear()
            self.focus(reader.find(self.window, "push button", "Forecast"))
            reader.press_key("Return")
            first = focus.wait_for_source(lambda kind, source, detail: detail == 1
                                          and reader.role(source) == "list item", what="a day focused")
            focus.clear()
            reader.press_key("Right")
            second = focus.wait_for_source(lambda kind, source, detail: detail == 1
                                           and reader.role(source) == "list item", what="the next day focused")
            told = [(reader.role(s), s.name) for _, s, d in focus.events if d == 1]
        finally:
            focus.close()
        today = datetime.date.today()
        print("\nForecast opened on %r (%s), then %r (%s)" % (first.name, first.description, second.name,
                                                             second.description))
        self.assertIn("%d %s %d (today)" % (today.day, today.strftime("%B"), today.year), first.name)
        # Nothing else in the window says the day: a reader names a window with
        # its loose labels, and would say the day twice on opening.
        window = next(w for w in self.session.application() if w is not None and w.name.startswith("Forecast")
                      and reader.is_showing(w))
        self.assertEqual([o.name for o in reader.find_all(window, "label", predicate=reader.is_showing)
                          if o.name in (first.name, second.name)], [])
        total = first.parent.childCount
        self.assertEqual(first.description, "Day 1 of %d" % total)
        self.assertEqual(second.description, "Day 2 of %d" % total)
        self.assertEqual(told, [("list item", second.name)])
        reader.press_key("Escape")

    def test_4_a_period_chosen_during_a_trace(self):
        birth = datetime.date(1980, 6, 15)
        self.set_birth(birth.month, birth.day, birth.year)
        today = reader.find(self.window, "radio button", "Today")
        if "checked" not in reader.states(today):
            reader.press(today)
        reader.press(self.submit, "Press")
        self.wait_for_walk()
        reader.press(reader.find(self.window, "push button", "Trace"), "Press")
        started = self.trace_date()
        reader.wait_for(lambda: self.trace_date() != started, what="the Trace walk")
        bars = [reader.find(self.window, "progress bar", name) for name in BARS]
        tomorrow = reader.find(self.window, "radio button", "Tomorrow")
        day = datetime.date.today() + datetime.timedelta(days=1)
        values = reader.EventLog(*VALUE_EVENTS)
        try:
            values.clear()
            reader.press(tomorrow)  # as voice control and switch access choose
            reader.wait_for(lambda: "checked" in reader.states(tomorrow), what="Tomorrow checked")
            reader.wait_for(lambda: not any("busy" in reader.states(bar) for bar in bars), WALK_TIMEOUT,
                            "the bars' sweep")
            heard = {name.lower(): reader.value(bar) for name, bar in zip(BARS, bars)}
            # The Trace walks on: its date keeps moving forward; no Submit walk.
            self.assertFalse(reader.walking(self.window))
            during = self.trace_date()
            reader.wait_for(lambda: self.trace_date() != during, what="the Trace to go on")
            self.assertNotIn("checked", reader.states(today))
            # The checked one again: nothing.
            values.clear()
            reader.press(tomorrow)
            time.sleep(1.0)
            self.assertEqual([s for s in sources(values, "") if s[0] == "progress bar"], [])
        finally:
            values.close()
        command = subprocess.run([PROGRAM, "horoscope", birth.isoformat(), "--on", day.isoformat(), "--json"],
                                 capture_output=True, text=True, check=True, env=dict(os.environ, LC_ALL="C"))
        expected = json.loads(command.stdout)
        print("\nTomorrow during the Trace: %s; the command line gives %s" % (heard, expected))
        self.assertEqual(heard, {name: float(expected[name]) for name in ("luck", "love", "money")})

        # Refused: the message, the former period stays checked, and the
        # field comes back with its text selected, letters too.
        reader.set_text(self.month, "ab")
        week = reader.find(self.window, "radio button", "This Week")
        try:
            reader.press(week)
        except Exception:  # the action's reply waits for the message box, shown meanwhile
            pass
        app = self.session.application()
        alert = reader.wait_for(lambda: next((w for w in app if w is not None and reader.role(w) == "alert"), None),
                                what="the message")
        reader.press(reader.find(alert, "push button", "OK"), "Press")
        reader.wait_for(lambda: not reader.is_showing(alert), what="the message to close")
        self.assertIn("checked", reader.states(tomorrow))
        self.assertNotIn("checked", reader.states(week))
        text = self.month.queryText()
        reader.wait_for(lambda: text.getNSelections() == 1, what="the refused text selected")
        self.assertEqual(text.getSelection(0), (0, 2))
        reader.set_text(self.month, "6")
        reader.press(self.submit, "Press")  # Submit ends the Trace
        self.wait_for_walk()

    def test_9_tab_between_fields_tells_each_field_once(self):
        # Tab selects the text of the field it enters and leaves the field
        # left unselected, but says so only with the focus: a selection or
        # caret event before it makes a reader say "Text unselected." for the
        # field left and the value of the one entered before its name.
        day = reader.find(self.window, "text", "Birth day")
        year = reader.find(self.window, "text", "Birth year")
        self.set_birth(6, 15, 1980)
        self.focus(self.month)
        log = reader.EventLog("object:state-changed:focused", "object:text-selection-changed",
                              "object:text-caret-moved")
        try:
            log.clear()
            for key, entered in (("Tab", day), ("Tab", year), ("Shift+Tab", day)):
                reader.press_key(key)
                reader.wait_for(lambda: "focused" in reader.states(entered), what="the focus on " + entered.name)
            time.sleep(1)
            log.pump()
            told = [(kind.split(":")[-1], source.name, detail) for kind, source, detail in log.events
                    if reader.role(source) == "text"]
        finally:
            log.close()
        print("\nTab, Tab, Shift+Tab from Birth month: %s" % told)
        self.assertEqual(told, [("focused", "Birth month", 0), ("focused", "Birth day", 1),
                          ("focused", "Birth day", 0), ("focused", "Birth year", 1),
                          ("focused", "Birth year", 0), ("focused", "Birth day", 1)])
        self.assertEqual(day.queryText().getSelection(0), (0, 2))

    def test_10_go_to_date_keeps_the_reader_in_its_field(self):
        # Typing changes the date, which the hidden calendar follows: a reader
        # hears nothing of that grid until it is shown, and then the day it
        # opens on as a date. The date is typed month first, as into the form.
        focus = reader.EventLog("object:state-changed:focused")
        try:
            self.focus(self.month)
            reader.press_key("Control+g")
            reader.wait_for(lambda: next((w for w in self.session.application() if w is not None
                                          and w.name == "Go to Date" and reader.is_showing(w)), None),
                            what="Go to Date")
            time.sleep(1)
            focus.clear()
            for key in ("3", "/", "1", "5", "/", "2", "0", "0", "1"):
                reader.press_key(key)
            time.sleep(1)
            focus.pump()
            typing = [(reader.role(s), s.name) for kind, s, detail in focus.events if detail == 1]
            focus.clear()
            reader.press_key("Alt+Down")
            day = focus.wait_for_source(lambda kind, s, detail: detail == 1 and reader.role(s) == "list item",
                                        what="a day of the calendar focused")
        finally:
            focus.close()
        print("\nFocus told while typing: %s; the calendar opened on %r" % (typing, day.name))
        self.assertEqual(typing, [])
        self.assertEqual(day.name, "Thursday 15 March 2001")
        reader.press_key("Escape")
        time.sleep(0.5)
        reader.press_key("Escape")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
