#!/usr/bin/env bash
# Journey (practice): a child answers three heaps of a made set with the
# number of cubes that show (7 of a 2 x 2 x 2 block's 8). The parent's view
# names that mistake with its evidence; practice starts from it; the first
# practice heap has a hidden cube; a wrong answer shows the tier-by-tier
# help; the answer is recorded with mode "practice", and the child's record
# (level, blocks) is as it was.
source "$(dirname "$0")/lib.sh"
gate_questions="$2"
heap_counts="$3"
mkdir -p "$work/data"
python3 - "$work/data/katamari.qes" <<'PY'
import struct, sys
grid = [0] * 64
for x in (1, 2):
    for y in (1, 2):
        for z in (1, 2):
            grid[16 * (x - 1) + 4 * (y - 1) + (z - 1)] = 1
open(sys.argv[1], 'wb').write(struct.pack('<h', 3) + struct.pack('<64h', *grid) * 3)
PY
open_title
add_child "$title" Taro

# The made set's three questions, each answered with the cubes that show.
click_title_button "$title" 1
wait_focused 'もんだい せんたく' >/dev/null
xdotool key Return
quiz=$(wait_focused 'つくったもんだいによるテスト')
sleep 0.5
for question in 1 2 3; do
  xdotool type 7; xdotool key Return
  sleep 0.3
  [ "$question" = 3 ] || { click_at "$quiz" 640 92 609; sleep 0.3; }   # もんだい(&Q)
done
close_box '^おわり$'
sleep 0.3
click_at "$quiz" 640 710 609                 # おわり(&X)
wait_window 'ハコロン？--【タイトル】' >/dev/null
sleep 0.5
cp Taro.dat "$work/record-before.dat"

pass_title_gate "$title" 221 "$gate_questions"
view=$(wait_window 'おうちのかたへ】')
sleep 1
open_diagnosis_page "$view"
shoot practice_diagnosis
# このまちがいの れんしゅう of the first kind: only the cubes that show.
xdotool mousemove $((X + 897)) $((Y + 128)) click 1
practice=$(wait_window 'れんしゅう】')
sleep 1
shoot practice_first_heap
xdotool type 99; xdotool key Return
sleep 1.6
shoot practice_tier_help

python3 - "$heap_counts" <<'PY' || exit 1
import sqlite3, subprocess, sys
rows = sqlite3.connect('hakoron-history.sqlite').execute(
    "SELECT mode, set_name, typed_answer, heap, kind FROM answers ORDER BY id").fetchall()
if [row[0] for row in rows] != ['question-set'] * 3 + ['practice']:
    sys.exit(f'FAIL: the record holds {[row[0] for row in rows]}')
if any(row[4] != 'only-cubes-that-show' for row in rows[:3]):
    sys.exit('FAIL: the three answers are not of the cubes that show')
mode, aimed, typed, heap, kind = rows[3]
if aimed != 'only-cubes-that-show' or typed != '99':
    sys.exit(f'FAIL: the practice answer is {rows[3]}')
counts = subprocess.run([sys.argv[1], heap], capture_output=True, text=True, check=True).stdout.split()
cubes, showing = int(counts[1]), int(counts[3])
if showing >= cubes:
    sys.exit(f'FAIL: the first practice heap hides no cube ({showing} of {cubes} show)')
print(f'the first practice heap: {cubes} cubes, {showing} show')
PY

# The help counts the heap away, a cube a second, おわり(&X) waiting until
# it has; then the practice ends.
for _ in $(seq 30); do
  xdotool search --name 'れんしゅう】' >/dev/null 2>&1 || break
  click_at "$practice" 640 710 609
  sleep 1
done
wait_window 'ハコロン？--【タイトル】' >/dev/null
sleep 0.5
cmp -s Taro.dat "$work/record-before.dat" || { echo "FAIL: practice changed the child's record"; exit 1; }
kill -0 "$pid" || { echo "FAIL: the program ended"; exit 1; }
echo "PASS: the diagnosis named the cubes that show, practice started from it with a hidden cube,"\
  "the wrong answer showed the tier-by-tier help and was recorded as practice"
