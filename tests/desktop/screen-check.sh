#!/bin/sh
# Starts Orvessa on a display server of its own and checks, in screenshots
# the server itself takes, that the 3-D view shows the sky.
#   screen-check.sh wayland|x11 ORVESSA SCREEN_CHECK
# wayland: a headless Weston with its GL renderer (with-weston.sh), the
#          program on Qt's wayland platform, shots by weston-screenshooter.
# x11:     Xvfb with a white root window, so that only the view is black,
#          the program on Qt's xcb platform, shots of the root window.
# Shots are taken every half second until one passes or 30 s have gone; the
# last is kept in the current folder as sky-PLATFORM.png.
set -eu
platform=$1 orvessa=$2 check=$3
here=$(dirname "$0")
case $platform in
wayland) exec "$here/with-weston.sh" "$0" on-display "$orvessa" "$check" ;;
x11) exec "$here/../with-xvfb.sh" -s "-screen 0 1280x900x24 -wr" env QT_QPA_PLATFORM=xcb "$0" on-display "$orvessa" "$check" ;;
on-display) ;;
*)
  echo "screen-check: wayland or x11, not '$platform'" >&2
  exit 2
  ;;
esac

work=$(mktemp -d)
app=
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  platform=wayland
  shoot() { (cd "$work" && rm -f wayland-screenshot-*.png && weston-screenshooter >/dev/null 2>&1 &&
    mv wayland-screenshot-*.png shot.png); }
else
  platform=x11
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
  # --grab checks too; here only its shot counts.
  shoot() {
    rm -f "$work/shot.png"
    "$check" --grab "$work/shot.png" >/dev/null 2>&1 || [ -e "$work/shot.png" ]
  }
fi
export XDG_CONFIG_HOME="$work/config" LC_ALL=C

"$orvessa" >"$work/app.log" 2>&1 &
app=$!
deadline=$(($(date +%s) + 30))
while :; do
  sleep 0.5
  kill -0 "$app" 2>/dev/null || { echo "screen-check: orvessa ended early" >&2; cat "$work/app.log" >&2; exit 1; }
  if shoot && "$check" "$work/shot.png" >"$work/check.log"; then
    cat "$work/check.log"
    cp "$work/shot.png" "sky-$platform.png"
    exit 0
  fi
  if [ "$(date +%s)" -ge "$deadline" ]; then
    [ ! -e "$work/shot.png" ] || cp "$work/shot.png" "sky-$platform.png"
    cat "$work/check.log" "$work/app.log" >&2 || true
    echo "screen-check: no screenshot showed the sky within 30 s (last one: sky-$platform.png)" >&2
    exit 1
  fi
done
