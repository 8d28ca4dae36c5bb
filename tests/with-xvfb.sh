#!/bin/sh
# with-xvfb.sh [-s "SERVER ARGUMENTS"] COMMAND [ARGS...]: runs COMMAND on a
# private X server (by default "-screen 0 1280x800x24").
# Xvfb chooses a free display number itself (-displayfd) and says it when it
# is ready, so tests started at the same moment never race for a number, as
# `xvfb-run -a` can (the loser then talks to the winner's server with the
# wrong cookie and is refused).
set -eu
server_args="-screen 0 1280x800x24"
if [ "${1:-}" = -s ]; then
  server_args=$2
  shift 2
fi
folder=$(mktemp -d)
# shellcheck disable=SC2086 # the server's arguments are words of their own
Xvfb -displayfd 3 $server_args -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$folder"' EXIT
while [ ! -s "$folder/display" ]; do
  if ! kill -0 $server 2>/dev/null; then
    echo "with-xvfb.sh: Xvfb did not start:" >&2
    cat "$folder/log" >&2
    exit 1
  fi
  sleep 0.05
done
DISPLAY=:$(cat "$folder/display")
export DISPLAY
unset XAUTHORITY
"$@"
