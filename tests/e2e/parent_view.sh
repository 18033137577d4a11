#!/usr/bin/env bash
# Journey (e): a new child answers a made question wrong with the number of
# cubes that show (7 of a 2 x 2 x 2 block's 8: the back bottom cube is hidden).
# A parent opens おうちのかたへ, passes the gate and sees the answer; the CSV
# export holds it with its kind.
source "$(dirname "$0")/lib.sh"
gate_questions="$2"
mkdir -p "$work/data"
write_block_set "$work/data/katamari.qes"
open_title
add_child "$title" Taro

answer_made_set "$title" 7

# The gate asks a product of two numbers from 6 to 9; which one is read off
# the screen by comparing its question with each question the gate can ask.
# The title's menu bar: おうちのかたへ(&P) is its third item.
pass_title_gate "$title" 221 "$gate_questions" parent_view_gate parent_view_gate_help

view=$(wait_window 'おうちのかたへ】')
sleep 1
shoot parent_view_summary
open_help "$view" 'おうちのかたへ' parent_view_help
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
expected = {'名前': 'Taro', 'テスト': '作った問題', '答え': '7', '正しい数': '8',
            '間違いの種類': '見えているブロックだけ'}
for column, value in expected.items():
    if row.get(column) != value:
        sys.exit(f'FAIL: {column} is {row.get(column)!r}, not {value!r}')
if not row['日時'].startswith(datetime.date.today().strftime('%Y/%m/%d ')):
    sys.exit('FAIL: the answer is not dated today')
PY
echo "PASS: the answer with the cubes that show is in the parent's view and in its CSV; F1 opens the view's help"
