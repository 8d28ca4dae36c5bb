"""Reads the running Orvessa window as a screen reader does (AT-SPI) and
checks that its controls carry the words of one language.

    window_languages.py LANGUAGE

LANGUAGE is de, fr, es, it, pt_BR, ru or C (English)."""

import sys
import time

import pyatspi

# Words a person hears for the buttons and the period choices.
WORDS = {
    "C": ["Submit", "Trace", "Forecast", "Today", "Tomorrow", "This Week", "This Month"],
    "de": ["Berechnen", "Verfolgen", "Vorhersage", "Heute", "Morgen", "Diese Woche", "Diesen Monat"],
    "fr": ["Valider", "Suivre", "Prévisions", "Aujourd'hui", "Demain", "Cette semaine", "Ce mois-ci"],
    "es": ["Enviar", "Seguir", "Pronóstico", "Hoy", "Mañana", "Esta semana", "Este mes"],
    "it": ["Invia", "Segui", "Previsione", "Oggi", "Domani", "Questa settimana", "Questo mese"],
    "pt_BR": ["Enviar", "Seguir", "Previsão", "Hoje", "Amanhã", "Esta semana", "Este mês"],
    "ru": ["Рассчитать", "Следить", "Прогноз", "Сегодня", "Завтра", "Эта неделя", "Этот месяц"],
}
# English words that must not be heard in another language.
ENGLISH = set(WORDS["C"])


def find_application(name, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name:
                return app
        time.sleep(0.5)
    return None


def names(node, found):
    try:
        if node.name:
            found.append(node.name)
    except Exception:
        return
    for child in node:
        if child is not None:
            names(child, found)


def main():
    language = sys.argv[1]
    app = find_application("orvessa")
    if app is None:
        print("FAIL: no Orvessa on the accessibility bus")
        return 1
    heard = []
    names(app, heard)
    failures = [word for word in WORDS[language] if word not in heard]
    if language != "C":
        failures += ["English '%s'" % word for word in ENGLISH & set(heard) if word not in WORDS[language]]
    print("%s: heard %s" % (language, ", ".join(heard)))
    for failure in failures:
        print("FAIL: %s: missing %s" % (language, failure))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
