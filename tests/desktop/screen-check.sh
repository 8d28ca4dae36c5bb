#!/bin/sh
# Starts Orvessa on a display server of its own and checks, in screenshots
# the server itself takes, that the 3-D view shows the sky.
#   screen-check.sh wayland|x11 ORVESSA SCREEN_CHECK
# wayland: a headless Weston with its GL renderer, the program on Qt's
#          wayland platform, shots by weston-screenshooter.
# x11:     Xvfb (white root, so only the view is black), the program on Qt's xcb platform, shots of the root window.
# Shots are taken every half second until one passes or 30 s have gone; the
# last is kept in the test's folder as sky-PLATFORM.png.
set -eu
platform=$1 orvessa=$2 check=$3
work=$(mktemp -d)
server= app=
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" LC_ALL=C
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

wait_for() { # FILE: up to 10 s
  i=0
  while [ ! -e "$1" ]; do
    i=$((i + 1))
    [ "$i" -le 100 ] || { echo "screen-check: $1 never appeared" >&2; return 1; }
    sleep 0.1
  done
}

case $platform in
wayland)
  weston --backend=headless-backend.so --socket=orvessa-check --width=1280 --height=900 \
    --use-gl --debug --idle-time=0 >"$work/server.log" 2>&1 &
  server=$!
  wait_for "$XDG_RUNTIME_DIR/orvessa-check" || { cat "$work/server.log" >&2; exit 1; }
  export WAYLAND_DISPLAY=orvessa-check QT_QPA_PLATFORM=wayland
  shoot() { (cd "$work" && rm -f wayland-screenshot-*.png && weston-screenshooter >/dev/null 2>&1 &&
    mv wayland-screenshot-*.png shot.png); }
  ;;
x11)
  for n in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  Xvfb ":$n" -screen 0 1280x900x24 -wr -nolisten tcp >"$work/server.log" 2>&1 &
  server=$!
  wait_for "/tmp/.X11-unix/X$n" || { cat "$work/server.log" >&2; exit 1; }
  export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
  shoot() { "$check" --grab "$work/shot.png" >/dev/null 2>&1; }
  ;;
*)
  echo "screen-check: wayland or x11, not '$platform'" >&2
  exit 2
  ;;
esac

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
