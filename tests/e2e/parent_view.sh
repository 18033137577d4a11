#!/usr/bin/env bash
# Journey (e): a new child answers a made question wrong with the number of
# cubes that show (7 of a 2 x 2 x 2 block's 8: the back bottom cube is hidden).
# A parent opens おうちのかたへ, passes the gate and sees the answer; the CSV
# export holds it with its kind.
source "$(dirname "$0")/lib.sh"
gate_questions="$2"
mkdir -p "$work/data"
python3 - "$work/data/katamari.qes" <<'PY'
import struct, sys
grid = [0] * 64
for x in (1, 2):
    for y in (1, 2):
        for z in (1, 2):
            grid[16 * (x - 1) + 4 * (y - 1) + (z - 1)] = 1
open(sys.argv[1], 'wb').write(struct.pack('<h', 1) + struct.pack('<64h', *grid))
PY
open_title
add_child "$title" Taro

click_title_button "$title" 1
wait_window 'もんだい せんたく' >/dev/null
xdotool key Return
test_screen=$(wait_window 'つくったもんだいによるテスト')
sleep 0.5
xdotool type 7; xdotool key Return
wait_window '^おわり$' >/dev/null
xdotool key Return
sleep 0.3
click_at "$test_screen" 640 710 609          # おわり(&X)
wait_window 'ハコロン？--【タイトル】' >/dev/null
sleep 0.5

# The gate asks a product of two numbers from 6 to 9; which one is read off
# the screen by comparing its question with each question the gate can ask.
# The title's menu bar: おうちのかたへ(&P) is its third item.
eval "$(xdotool getwindowgeometry --shell "$title")"
xdotool mousemove $((X + 221)) $((Y + 9)) click 1
gate=$(wait_window '^おうちのかたへ$')
sleep 0.5
mkdir -p "$work/questions"
read -r qx qy qw qh < <("$gate_questions" "$work/questions")
eval "$(xdotool getwindowgeometry --shell "$gate")"
import -window root "$work/gate.png"
# Both are cut down to the question's own pixels: the label centres its text,
# and the dialog around it differs a little from the one the tool shows.
convert "$work/gate.png" -crop "${qw}x${qh}+$((X + qx))+$((Y + qy))" +repage -fuzz 10% -trim +repage "$work/asked.png"
product=""
for candidate in "$work"/questions/*.png; do
  convert "$candidate" -fuzz 10% -trim +repage "$work/candidate.png"
  differing=$(compare -metric AE -fuzz 10% "$work/asked.png" "$work/candidate.png" null: 2>&1 || true)
  if [ "$differing" = "0" ]; then
    factors=$(basename "$candidate" .png)
    product=$(( ${factors%x*} * ${factors#*x} ))
  fi
done
[ -n "$product" ] || { echo "FAIL: the gate's question is none of the products of 6 to 9"; exit 1; }
shoot parent_view_gate
xdotool type "$product"; xdotool key Return

view=$(wait_window 'おうちのかたへ】')
sleep 1
shoot parent_view_summary
eval "$(xdotool getwindowgeometry --shell "$view")"
xdotool mousemove $((X + 121)) $((Y + 55)) click 1    # the tab 間違えた問題
sleep 0.5
xdotool key Tab Down
sleep 0.5
shoot parent_view_wrong_answers

# この子の記録をCSVで書き出す… at the bottom left of the view.
xdotool mousemove $((X + 118)) $((Y + HEIGHT - 23)) click 1
wait_window '^CSVで書き出す$' >/dev/null
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$work/data/record.csv"
xdotool key Return
for _ in $(seq 50); do [ -s "$work/data/record.csv" ] && break; sleep 0.1; done
[ -s "$work/data/record.csv" ] || { echo "FAIL: no CSV was written"; exit 1; }

python3 - "$work/data/record.csv" <<'PY' || exit 1
import csv, io, sys, datetime
text = open(sys.argv[1], encoding='utf-8').read()
if not text.startswith('\ufeff'):
    sys.exit('FAIL: the CSV has no byte-order mark')
rows = list(csv.DictReader(io.StringIO(text[1:])))
if len(rows) != 1:
    sys.exit(f'FAIL: {len(rows)} rows instead of the one answer')
row = rows[0]
expected = {'child': 'Taro', 'mode': 'question-set', 'typed_answer': '7', 'right_count': '8',
            'kind': 'only-cubes-that-show'}
for column, value in expected.items():
    if row.get(column) != value:
        sys.exit(f'FAIL: {column} is {row.get(column)!r}, not {value!r}')
if not any(datetime.date.today().isoformat() in value for value in row.values()):
    sys.exit('FAIL: the answer is not dated today')
PY
echo "PASS: the answer with the cubes that show is in the parent's view and in its CSV"
