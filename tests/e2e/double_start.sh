#!/usr/bin/env bash
# A second start shows the double-start message, ends, and leaves the first
# program running as it was; so does a start on the same data folder from
# another desktop session (another runtime folder).
source "$(dirname "$0")/lib.sh"
start_display
prepare_home
cd "$work/data"

"$program" >"$work/first.log" 2>&1 &
first=$!
started+=($first)
# The first copy's own words are the only clue when it never shows its title.
wait_window 'ハコロン？--【タイトル】' >/dev/null || { echo "the first program said:"; cat "$work/first.log"; exit 1; }

# Starts another copy, answers its message and checks that it ended by itself.
expect_refused() { # log-name screenshot-name
  "$program" >"$work/$1.log" 2>&1 &
  local other=$!
  started+=($other)
  local message
  message=$(wait_window 'ダブルきどう')
  if [ -n "${SCREENSHOT_DIR:-}" ]; then import -window root "$SCREENSHOT_DIR/$2.png"; fi
  xdotool windowfocus --sync "$message" key Return 2>/dev/null || xdotool key Return
  # A key sent before the message had the focus is lost; it is sent again each
  # second while the message is still there, and only to the message.
  for attempt in $(seq 100); do
    kill -0 "$other" 2>/dev/null || break
    if [ $((attempt % 10)) -eq 0 ] && xdotool search --name 'ダブルきどう' >/dev/null 2>&1; then
      xdotool windowfocus --sync "$message" key Return 2>/dev/null || true
    fi
    sleep 0.1
  done
  if kill -0 "$other" 2>/dev/null; then echo "FAIL: the $1 program did not end"; exit 1; fi
  local code
  wait "$other" && code=0 || code=$?
  [ "$code" -eq 0 ] || { echo "FAIL: the $1 program ended with $code"; exit 1; }
  kill -0 "$first" || { echo "FAIL: the first program is gone"; exit 1; }
  xdotool search --name 'ハコロン？--【タイトル】' >/dev/null || { echo "FAIL: the first title is gone"; exit 1; }
}

expect_refused second double_start
XDG_RUNTIME_DIR="$work/other-runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
expect_refused other-session double_start_other_session
echo "PASS: the second start and the start from another session were refused and the first runs on"
