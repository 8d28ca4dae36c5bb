#!/bin/sh
# Usage: command-help.sh ORVESSA OUTPUT
# Writes a help2man include file with one subsection per command, made from
# 'ORVESSA COMMAND --help'. The commands themselves are read from
# 'ORVESSA --help', so a new command reaches the manual page by itself.
set -eu
program=$1
output=$2

export LC_ALL=C QT_QPA_PLATFORM=offscreen

# The overview lists each command as "  NAME ARGS..." under "Commands:".
commands=$("$program" --help | awk '
  /^Commands:$/ { inside = 1; next }
  inside && /^$/ { exit }
  inside && /^  [a-z]/ { print $1 }')
if [ -z "$commands" ]; then
  echo "command-help.sh: no commands in '$program --help'" >&2
  exit 1
fi

tmp=$output.tmp
{
  echo "[COMMAND OPTIONS]"
  printf '%s\n' 'Every command also takes \fB\-h\fR and \fB\-\-help\fR.'
  for command in $commands; do
    "$program" "$command" --help | awk -v command="$command" '
      # roff: backslashes and hyphens are escaped; a leading dot or quote
      # would be read as a request.
      function roff(text) {
        gsub(/\\/, "\\e", text)
        gsub(/-/, "\\-", text)
        sub(/^[.\047]/, "\\\\\\&&", text)
        return text
      }
      function flush() {
        # Every command has these; the section says so once.
        if (term == "-h, --help") term = ""
        if (term != "") { print ".TP"; print "\\fB" roff(term) "\\fR"; print roff(text) }
        term = ""; text = ""
      }
      NR == 1 {
        # "Usage: /path/to/orvessa horoscope [options] BIRTH"
        sub(/^Usage: [^ ]+ /, "")
        print ".SS \"orvessa " roff($0) "\""
        next
      }
      /^$/ { flush(); next }
      /^[A-Za-z][A-Za-z ]*:$/ { flush(); print ".PP"; print roff($0); next }
      # "  --on <DATE>  The sky of DATE ..." starts an entry; a line that
      # begins with a run of spaces continues its description.
      /^  [^ ]/ {
        flush()
        line = substr($0, 3)
        split_at = match(line, /  +/)
        if (split_at == 0) { term = line; text = ""; next }
        term = substr(line, 1, split_at - 1)
        text = substr(line, split_at + RLENGTH)
        next
      }
      /^   +[^ ]/ {
        if (term != "") { sub(/^ +/, ""); text = text " " $0; next }
      }
      { flush(); print roff($0) }
      END { flush() }'
  done
} > "$tmp"
mv "$tmp" "$output"
