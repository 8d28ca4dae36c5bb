"""The window and `orvessa --help` in one language, as a screen reader reads
the window through AT-SPI.

    tests/with-xvfb.sh dbus-run-session -- /usr/bin/python3 window_language_test.py ORVESSA LANGUAGE

LANGUAGE is one of the shipped languages (de, fr, es, it, pt_BR, ru, ja, zh_CN, ar) or C.
The program runs with LC_ALL and LANGUAGE set to match, its locale compiled
with localedef into a folder of the test's own (Debian's base image has only
C), so the test never depends on what locales the machine carries.
"""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_reader as reader  # noqa: E402

PROGRAM = None
LANGUAGE = None

# What a listener hears for the buttons and the period choices, and the first
# word of --help.
WORDS = {
    "C": ["Submit", "Trace", "Forecast", "Today", "Tomorrow", "This Week", "This Month"],
    "de": ["Berechnen", "Abspielen", "Vorhersage", "Heute", "Morgen", "Diese Woche", "Dieser Monat"],
    "fr": ["Valider", "Défiler", "Prévisions", "Aujourd’hui", "Demain", "Cette semaine", "Ce mois-ci"],
    "es": ["Calcular", "Avanzar", "Pronóstico", "Hoy", "Mañana", "Esta semana", "Este mes"],
    "it": ["Calcola", "Avanza", "Previsione", "Oggi", "Domani", "Questa settimana", "Questo mese"],
    "pt_BR": ["Calcular", "Avançar", "Previsão", "Hoje", "Amanhã", "Esta semana", "Este mês"],
    "ru": ["Рассчитать", "Вперёд", "Прогноз", "Сегодня", "Завтра", "Эта неделя", "Этот месяц"],
    "ja": ["計算(S)", "再生(T)", "予報(F)", "今日(O)", "明日(R)", "今週(W)", "今月(N)"],
    # Qt reads a label without its '&' only: the access key written in
    # parentheses after the word, as Chinese and Japanese desktops write it, is heard.
    "zh_CN": ["计算(S)", "播放(T)", "预测(F)", "今天(O)", "明天(R)", "本周(W)", "本月(N)"],
    "ar": ["حساب", "تقدّم", "التوقعات", "اليوم", "غدًا", "هذا الأسبوع", "الشهر الجاري"],
}
USAGE = {"C": "Usage", "de": "Aufruf", "fr": "Utilisation", "es": "Uso", "it": "Uso", "pt_BR": "Uso",
         "ru": "Использование", "ja": "使い方", "zh_CN": "用法", "ar": "الاستخدام"}
LOCALES = {"C": "C", "de": "de_DE", "fr": "fr_FR", "es": "es_ES", "it": "it_IT", "pt_BR": "pt_BR", "ru": "ru_RU",
           "ja": "ja_JP", "zh_CN": "zh_CN", "ar": "ar_EG"}


def heard_names(node, found):
    try:
        if node.name:
            found.append(node.name)
        children = list(node)
    except Exception:  # an object that went away while it was read
        return found
    for child in children:
        if child is not None:
            heard_names(child, found)
    return found


class WindowLanguage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="orvessa-locales-")
        cls.env = {"LANGUAGE": LANGUAGE, "LOCPATH": cls.folder.name}
        if LANGUAGE == "C":
            cls.env["LC_ALL"] = "C"
        else:
            name = LOCALES[LANGUAGE] + ".UTF-8"
            subprocess.run(["localedef", "-i", LOCALES[LANGUAGE], "-f", "UTF-8",
                            os.path.join(cls.folder.name, name)], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            cls.env["LC_ALL"] = name

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_help_speaks_the_language(self):
        env = dict(os.environ, **self.env)
        first = subprocess.run([PROGRAM, "--help"], env=env, capture_output=True, text=True,
                               check=True).stdout.splitlines()[0]
        self.assertTrue(first.startswith(USAGE[LANGUAGE]), first)

    def test_controls_carry_the_language_s_words(self):
        with reader.Session(PROGRAM, env=self.env) as session:
            window = session.window("Orvessa")
            expected = WORDS[LANGUAGE]
            heard = reader.wait_for(lambda: (lambda names: names if set(expected) <= set(names) else None)(
                heard_names(window, [])), what="the language's words")
            if LANGUAGE != "C":
                english = set(WORDS["C"]) - set(expected)
                self.assertEqual(english & set(heard), set(), "English words heard")


if __name__ == "__main__":
    PROGRAM, LANGUAGE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
