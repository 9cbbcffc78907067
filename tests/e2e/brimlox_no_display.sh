#!/usr/bin/env bash
# Starts the real program where no display can be opened: it must say so in one line and
# end with status 1. Toolkit options on the command line are not read, so -platform
# offscreen must not give it a display of its own either.
# Usage: brimlox_no_display.sh path/to/brimlox
set -uo pipefail

binary=$1
expected="brimlox: cannot open the display"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for args in "" "-platform offscreen" "-reverse"; do
  # shellcheck disable=SC2086 # the options are meant to split
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$binary" $args 2>&1)
  status=$?
  [ "$status" -eq 1 ] || fail "'brimlox $args' ended with status $status, output: $output"
  [ "$output" = "$expected" ] || fail "'brimlox $args' printed: $output"
  echo "ok: brimlox $args"
done
