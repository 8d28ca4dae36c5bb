#!/bin/sh
# Usage: check-windows-installer.sh INSTALLER.exe [LINUX_ORVESSA]
# Installs Orvessa's Windows installer silently (/S) into a fresh Wine prefix,
# as a user who is no administrator would, and checks what Windows will see:
# the files under %LOCALAPPDATA%\Programs\Orvessa, the Start-menu entry, the
# entry of "Installed apps" under HKEY_CURRENT_USER and the folder on the
# user's PATH, and nothing for all users. Runs the installed program, with
# nothing but the installed DLLs to load: the command line (its output the
# Linux build's, when LINUX_ORVESSA is given, and its exit status) and the
# window. Then uninstalls silently and checks that every file, the entry and
# the uninstall key are gone, the PATH is as it was, and the user's settings
# (HKCU\Software\Morvath\Orvessa) are kept.
# Needs wine64 and an X display (xvfb-run) with xdotool; WINE_KEEP=1 keeps
# the prefix and prints where it is.
set -eu
installer=$(realpath "$1")
linux_orvessa=${2:-}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/orvessa-wine.XXXXXX)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's prefix is made in the current user's name (root's on CI).
user=$(id -un)
drive=$WINEPREFIX/drive_c
home=$drive/users/$user
folder=$home/AppData/Local/Programs/Orvessa
entry=$home/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Orvessa.lnk
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvessa'
settings_key='HKCU\Software\Morvath\Orvessa'
windows_folder='C:\users\'$user'\AppData\Local\Programs\Orvessa'

failures=0
fail() {
  printf 'FAIL: %s\n' "$*"
  failures=$((failures + 1))
}
finish() {
  "$wineserver" -k 2>/dev/null || true
  if [ "${WINE_KEEP:-}" = 1 ]; then
    echo "Wine prefix kept: $WINEPREFIX"
  else
    rm -rf "$WINEPREFIX"
  fi
}
trap finish EXIT

# A value of the registry, or nothing when it is absent.
reg_value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}
# Every file and folder a user or the system can see, but Wine's own
# temporary files.
files() {
  (cd "$drive" && find users ProgramData "Program Files" -path 'users/*/Temp' -prune -o -print) | sort
}

"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w
files >"$WINEPREFIX/files-before"
path_before=$(reg_value 'HKCU\Environment' Path)

echo "Installing $(basename "$installer") silently"
"$wine" "$installer" /S || fail "the installer exited with status $?"
"$wineserver" -w

[ -f "$folder/bin/orvessa.exe" ] || fail "no orvessa.exe in %LOCALAPPDATA%\\Programs\\Orvessa\\bin"
[ -f "$folder/bin/orvessa.com" ] || fail "no orvessa.com beside orvessa.exe"
[ -f "$folder/bin/platforms/qwindows.dll" ] || fail "no windows platform plugin"
[ -f "$entry" ] || fail "no Start-menu entry in the user's Start menu"
[ ! -e "$drive/Program Files/Orvessa" ] || fail "files installed for all users, in Program Files"
[ ! -e "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvessa.lnk" ] ||
  fail "a Start-menu entry for all users"
[ "$(reg_value "$uninstall_key" DisplayName)" = Orvessa ] || fail "no uninstall entry under HKEY_CURRENT_USER"
[ "$(reg_value "$uninstall_key" UninstallString)" = "\"$windows_folder\\Uninstall.exe\"" ] ||
  fail "the uninstall entry names $(reg_value "$uninstall_key" UninstallString)"
[ -z "$(reg_value 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvessa' DisplayName)" ] ||
  fail "an uninstall entry for all users, under HKEY_LOCAL_MACHINE"
case ";$(reg_value 'HKCU\Environment' Path);" in
  *";$windows_folder\\bin;"*) ;;
  *) fail "the program's folder is not on the user's PATH" ;;
esac
# Debug information stays out of what users download.
if x86_64-w64-mingw32-objdump -h "$folder/bin/Qt6Core.dll" 2>/dev/null | grep -q '\.debug_info'; then
  fail "Qt6Core.dll has its debug information"
fi

# The installed programs alone: no WINEPATH, so each DLL they load must come
# from the install.
program=$folder/bin/orvessa.com
echo "The command line"
if "$wine" "$program" horoscope 1980-06-15 --on 2002-12-14 --json >"$WINEPREFIX/out.json" 2>"$WINEPREFIX/err"; then
  if [ -n "$linux_orvessa" ]; then
    LC_ALL=C "$linux_orvessa" horoscope 1980-06-15 --on 2002-12-14 --json >"$WINEPREFIX/linux.json"
    tr -d '\r' <"$WINEPREFIX/out.json" | cmp -s - "$WINEPREFIX/linux.json" ||
      fail "horoscope --json differs from the Linux build's: $(head -c 300 "$WINEPREFIX/out.json")"
  elif ! grep -q '{' "$WINEPREFIX/out.json"; then
    fail "horoscope --json printed no JSON: $(head -c 300 "$WINEPREFIX/out.json")"
  fi
else
  fail "horoscope --json exited with status $?: $(head -c 300 "$WINEPREFIX/err")"
fi
if "$wine" "$program" horoscope 1980-13-45 >/dev/null 2>"$WINEPREFIX/err"; then
  fail "horoscope of month 13 exited with status 0"
fi
[ -s "$WINEPREFIX/err" ] || fail "horoscope of month 13 said nothing on the error stream"

echo "The window"
"$wine" "$folder/bin/orvessa.exe" >/dev/null 2>&1 &
window=""
for _ in $(seq 90); do
  window=$(xdotool search --onlyvisible --name '^Orvessa$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 1
done
if [ -n "$window" ]; then
  sleep 3
  [ -n "${WINDOW_PICTURE:-}" ] && import -window root "$WINDOW_PICTURE"
else
  fail "the window did not open within 90 s"
fi
"$wineserver" -k
"$wineserver" -w

# A setting the program keeps, as it keeps the birth date: it outlives the
# uninstall, as Windows programs' settings do.
"$wine" reg add "$settings_key\\user" /v check /d kept /f >/dev/null 2>&1

echo "Uninstalling silently"
uninstall=$(reg_value "$uninstall_key" QuietUninstallString)
[ -n "$uninstall" ] || fail "no QuietUninstallString in the uninstall entry"
"$wine" "$folder/Uninstall.exe" /S || fail "the uninstaller exited with status $?"
# The uninstaller runs on from a copy of itself in Temp.
"$wineserver" -w

[ ! -e "$folder" ] || fail "left behind: $(cd "$folder" && find . -mindepth 1 | head -n 5 | tr '\n' ' ')"
[ ! -e "$entry" ] || fail "the Start-menu entry is left"
[ -z "$(reg_value "$uninstall_key" DisplayName)" ] || fail "the uninstall entry is left"
[ "$(reg_value 'HKCU\Environment' Path)" = "$path_before" ] ||
  fail "the user's PATH is '$(reg_value 'HKCU\Environment' Path)', was '$path_before'"
[ "$(reg_value "$settings_key\\user" check)" = kept ] || fail "the uninstall removed the user's settings"
files >"$WINEPREFIX/files-after"
left=$(comm -13 "$WINEPREFIX/files-before" "$WINEPREFIX/files-after")
[ -z "$left" ] || fail "files left behind: $(echo "$left" | head -n 10 | tr '\n' ' ')"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the Windows installer failed"
  exit 1
fi
echo "The Windows installer installs, runs and uninstalls"
