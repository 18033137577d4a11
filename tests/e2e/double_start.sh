#!/usr/bin/env bash
# A second start shows the double-start message, ends, and leaves the first
# program running as it was.
source "$(dirname "$0")/lib.sh"
start_display
prepare_home
cd "$work/data"

"$program" >"$work/first.log" 2>&1 &
first=$!
started+=($first)
wait_window 'ハコロン？--【タイトル】' >/dev/null

"$program" >"$work/second.log" 2>&1 &
second=$!
started+=($second)
message=$(wait_window 'ダブルきどう')
if [ -n "${SCREENSHOT_DIR:-}" ]; then import -window root "$SCREENSHOT_DIR/double_start.png"; fi
xdotool windowactivate --sync "$message" key --window "$message" Return 2>/dev/null || xdotool key Return

for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$second" 2>/dev/null; then echo "FAIL: the second program did not end"; exit 1; fi
wait "$second" && code=0 || code=$?
[ "$code" -eq 0 ] || { echo "FAIL: the second program ended with $code"; exit 1; }
kill -0 "$first" || { echo "FAIL: the first program is gone"; exit 1; }
xdotool search --name 'ハコロン？--【タイトル】' >/dev/null || { echo "FAIL: the first title is gone"; exit 1; }
echo "PASS: the second start was refused and the first runs on"
