#!/usr/bin/env bash
# Drives the real calculator under a virtual X server as a person would: types an
# expression and presses Enter, clicks and right-clicks painted keys, reads the input line
# back by select-all and copy, and closes the window with Esc. Every wait polls with a
# timeout.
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

# Byte for byte: the shell's $(...) would drop a NUL unseen.
line_is() {
  xdotool key --clearmodifiers ctrl+a ctrl+c
  xclip -o -selection clipboard 2>/dev/null | cmp -s - <(printf '%s' "$1")
}

expect_line() {
  wait_for 10 line_is "$1" ||
    fail "expected the line '$1', read '$(xclip -o -selection clipboard 2>/dev/null | sed 's/\x0/<NUL>/g')'"
  echo "ok: $1"
}

process_ended() { ! kill -0 "$pid" 2>/dev/null; }

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brimlox$' | head -n 1) ||
  fail "the window did not appear"
# No window manager runs here, so the window is given the keyboard focus directly.
xdotool windowfocus --sync "$window"

process_alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended: $*"; }

# Nothing has been copied yet, so neither the clipboard nor the primary selection has an
# owner: every way of pasting into either field inserts nothing and the program goes on.
# The points lie inside the variables box and the input line.
for point in "20 80" "20 14"; do
  read -r x y <<<"$point"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  xdotool key ctrl+v shift+Insert
  xdotool click 2
  sleep 0.5
  process_alive "pasting nothing at $point"
done
echo "ok: pasting nothing"

xdotool type --delay 20 '2*(3+4)'
xdotool key Return
expect_line "2*(3+4) = 14"
xdotool key --clearmodifiers ctrl+a BackSpace

# Tab, Tab and Return on "Enter" evaluates and leaves the variables box as it was.
xdotool key Tab
xdotool type --delay 20 'a=5'
xdotool key Return
xdotool type --delay 20 'b=7'
xdotool key shift+Tab
xdotool type --delay 20 'a*b'
xdotool key Tab Tab Return
expect_line "a*b = 35"
xdotool key Tab
expect_line "$(printf 'a=5\nb=7')"
xdotool key shift+Tab
xdotool key --clearmodifiers ctrl+a BackSpace

# A note line between two definitions is passed over: b keeps its value.
xdotool key Tab
xdotool key --clearmodifiers ctrl+Home End Return
xdotool type --delay 20 'prices in euro'
xdotool key shift+Tab
xdotool type --delay 20 'a+b'
xdotool key Return
expect_line "a+b = 12"
xdotool key Tab
expect_line "$(printf 'a=5\nprices in euro\nb=7')"
xdotool key shift+Tab
xdotool key --clearmodifiers ctrl+a BackSpace

# Characters beyond Latin-1 survive editing and evaluation. They come in through the
# clipboard: xdotool types such characters by remapping a key for a moment, which races
# with the program reading the key.
paste_text() {
  printf '%s' "$1" | xclip -selection clipboard
  xdotool key --clearmodifiers ctrl+v
}
line_starts_with() {
  xdotool key --clearmodifiers ctrl+a ctrl+c
  case "$(xclip -o -selection clipboard 2>/dev/null)" in "$1"*) return 0 ;; *) return 1 ;; esac
}
paste_text '2×3+€'
xdotool key Return
wait_for 10 line_starts_with "2×3+€ = " || fail "the typed characters changed: '$(xclip -o -selection clipboard 2>/dev/null)'"
echo "ok: $(xclip -o -selection clipboard)"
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

click_key() {
  read -r x y <<<"${keys[$1]}"
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

# A right click on a key neither presses it nor opens a menu, which would take the keys
# typed next.
read -r x y <<<"${keys[0]}"
xdotool mousemove --window "$window" "$x" "$y" click 3
xdotool key End
xdotool type --delay 20 '+4'
expect_line "7+2 = 9+4"

# A key click at the start of a line that holds characters beyond Latin-1 keeps them.
xdotool key --clearmodifiers ctrl+a BackSpace
paste_text '5+日本'
xdotool key Home
click_key 0
expect_line "15+日本"

# Tab selects all of the variables box; on "Enter" that selection is hidden, and a clicked
# key goes in after it instead of replacing it.
xdotool key Tab Tab
click_key 12
xdotool key shift+Tab
expect_line "$(printf 'a=5\nprices in euro\nb=7+')"

# A NUL in a pasted text is dropped where it stands, and nothing after it is lost. The
# variables box has the focus, its text selected; \000 is a NUL to printf.
printf 'a=5\000\nb=7' | xclip -selection clipboard
xdotool key --clearmodifiers ctrl+v
expect_line "$(printf 'a=5\nb=7')"
xdotool key shift+Tab
printf '1+\0002' | xclip -selection clipboard
xdotool key --clearmodifiers ctrl+v
expect_line "1+2"
xdotool key Return
expect_line "1+2 = 3"
xdotool key --clearmodifiers ctrl+a BackSpace
printf '7*\0006' | xclip -selection primary
xdotool mousemove --window "$window" 20 14 click 2
expect_line "7*6"
xdotool key --clearmodifiers ctrl+a BackSpace
xdotool type --delay 20 'a*b'
xdotool key Return
expect_line "a*b = 35"

xdotool key Escape
wait_for 10 process_ended || fail "the process did not end after Esc"
wait "$pid" || true
echo "ok: closed with Esc"
