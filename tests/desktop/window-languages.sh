#!/bin/sh
# Usage: window-languages.sh ORVESSA
# In each shipped language (and C), with LC_ALL and LANGUAGE set to match:
# the window's controls as a screen reader reads them carry that language's
# words, and `orvessa --help` is translated (under C, the English text).
# Locales are compiled into a folder of the test's own; needs xvfb-run,
# dbus-run-session, at-spi2-core and python3-pyatspi.
set -eu
orvessa=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The first line of --help, as each language says "Usage".
usage_word() {
  case $1 in
  de) echo Aufruf ;; fr) echo Utilisation ;; es | it | pt_BR) echo Uso ;; ru) echo Использование ;; C) echo Usage ;;
  esac
}

for lang in C de fr es it pt_BR ru; do
  case $lang in
  C) locale=C ;;
  pt_BR) locale=pt_BR.UTF-8 ;;
  *) locale=$(echo "${lang}_$(echo "$lang" | tr a-z A-Z).UTF-8") ;;
  esac
  if [ "$locale" != C ]; then
    localedef -i "${locale%.UTF-8}" -f UTF-8 "$work/$locale" 2>/dev/null || [ -d "$work/$locale" ]
  fi
  first=$(LOCPATH=$work LC_ALL=$locale LANGUAGE=$lang "$orvessa" --help | head -n 1)
  case $first in
  "$(usage_word "$lang")"*) ;;
  *) echo "FAIL: $lang: orvessa --help begins '$first'"; failures=$((failures + 1)) ;;
  esac
  if ! LOCPATH=$work LC_ALL=$locale LANGUAGE=$lang XDG_CONFIG_HOME=$work/config \
    xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- sh -c '
      /usr/libexec/at-spi-bus-launcher --launch-immediately &
      launcher=$!
      QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" &
      app=$!
      sleep 4
      /usr/bin/python3 "$2" "$3"
      status=$?
      kill $app $launcher 2>/dev/null
      wait $app 2>/dev/null
      exit $status' sh "$orvessa" "$here/window_languages.py" "$lang"; then
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "window languages: all passed"
exit "$failures"
