#!/bin/sh
# Runs a command on a headless Weston of its own (GL renderer), as a client
# of Qt's wayland platform, and exits with the command's status. The
# compositor runs with its debugging protocols, which weston-screenshooter
# needs.
#   with-weston.sh [--scale N] COMMAND [ARGS...]
# --scale gives the output that scale, as a HiDPI screen has.
set -eu
scale=1
if [ "${1:-}" = --scale ]; then
  scale=$2
  shift 2
fi
work=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY
weston --backend=headless-backend.so --socket=orvessa-test --width=1400 --height=1000 --scale="$scale" \
  --use-gl --debug --idle-time=0 >"$work/weston.log" 2>&1 &
server=$!
i=0
until [ -e "$XDG_RUNTIME_DIR/orvessa-test" ]; do
  i=$((i + 1))
  if [ "$i" -gt 100 ]; then
    echo "with-weston: Weston did not start" >&2
    cat "$work/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done
WAYLAND_DISPLAY=orvessa-test QT_QPA_PLATFORM=wayland "$@"
