#!/usr/bin/env bash
# Drives the real calculator under a virtual X server as a person would: types an
# expression and presses Enter, clicks painted keys, reads the input line back by
# select-all and copy, and closes the window with Esc. Every wait polls with a timeout.
# Usage: brimlox_e2e.sh path/to/brimlox
set -euo pipefail

binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${BRIMLOX_E2E_INSIDE:-}" ]; then
  export BRIMLOX_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$binary"
fi

export QT_QPA_PLATFORM=xcb
workdir=$(mktemp -d)
"$binary" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$workdir"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the command until it succeeds or the seconds run out.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

line_is() {
  xdotool key --clearmodifiers ctrl+a ctrl+c
  [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

expect_line() {
  wait_for 10 line_is "$1" || fail "expected the line '$1', read '$(xclip -o -selection clipboard 2>/dev/null)'"
  echo "ok: $1"
}

process_ended() { ! kill -0 "$pid" 2>/dev/null; }

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brimlox$' | head -n 1) ||
  fail "the window did not appear"
# No window manager runs here, so the window is given the keyboard focus directly.
xdotool windowfocus --sync "$window"

xdotool type --delay 20 '2*(3+4)'
xdotool key Return
expect_line "2*(3+4) = 14"

# Clearing is checked by the next read: copying an empty line leaves the clipboard as it was.
xdotool key --clearmodifiers ctrl+a BackSpace

xwd -silent -id "$window" -out "$workdir/window.xwd"
mapfile -t keys < <(python3 "$here/find_keys.py" "$workdir/window.xwd")
[ "${#keys[@]}" -eq 24 ] || fail "expected 24 keys in the top strip, found ${#keys[@]}"
# The top strip reads 1 2 3 4 5 6 7 8 9 0 . e + - * / ^ ( ) () , ; = del.
for index in 6 12 1; do
  read -r x y <<<"${keys[$index]}"
  xdotool mousemove --window "$window" "$x" "$y" click 1
done
expect_line "7+2"
xdotool key Return
expect_line "7+2 = 9"

xdotool key Escape
wait_for 10 process_ended || fail "the process did not end after Esc"
wait "$pid" || true
echo "ok: closed with Esc"
