#!/usr/bin/env bash
# Journey (b): a question set of two questions is made in the editor and
# saved, then the child Hana plays it in the test with made questions,
# answers both right and is told the test is over with full marks.
# It starts beside two unfinished saves of an earlier run and a parent's old
# backup: the old unfinished save is gone once the title is up, the young one
# and the backup are left.
source "$(dirname "$0")/lib.sh"
mkdir -p "$work/data"
touch -d '2 minutes ago' "$work/data/.hakoron-unfinished-LURtav" "$work/data/kazu.qes.backup"
touch "$work/data/.hakoron-unfinished-ABCdef"
open_title
[ ! -e .hakoron-unfinished-LURtav ] || { echo "FAIL: the old unfinished save is still there"; exit 1; }
[ -e .hakoron-unfinished-ABCdef ] || { echo "FAIL: the young unfinished save was removed"; exit 1; }
[ -e kazu.qes.backup ] || { echo "FAIL: the parent's backup was removed"; exit 1; }
add_child "$title" Hana

# The title's menu bar: 問題をつくる(&M) is its second item.
eval "$(xdotool getwindowgeometry --shell "$title")"
xdotool mousemove $((X + 108)) $((Y + 9)) click 1
wait_window '問題ファイル名登録' >/dev/null
xdotool type --delay 40 kazu
xdotool key Return
wait_window '問題ファイル名選択' >/dev/null
xdotool key Return
editor=$(wait_window '問題作成')
sleep 0.3

# The placing board: 101 x 101 at (416, 60) of the editor's 558 x 440 client
# area, squares of 25, row 1 at the bottom.
EDITOR_HEIGHT=440
square() { # column row
  click_at "$editor" "$EDITOR_HEIGHT" $((416 + 25 * ($1 - 1) + 12)) $((60 + 25 * (4 - $2) + 12))
}
square 1 1; square 1 1; square 2 1           # question 1: three cubes
click_at "$editor" "$EDITOR_HEIGHT" 73 416    # 新しい問題(&A)
square 3 2                                   # question 2: one cube
shoot made_questions_editor
click_at "$editor" "$EDITOR_HEIGHT" 464 376   # 問題ファイルセーブ(&X)
wait_window 'ハコロン？--【タイトル】' >/dev/null

expected=$(python3 - <<'PY'
import struct
def record(cells):
    grid = [0] * 64
    for x, y, z in cells:
        grid[16 * (x - 1) + 4 * (y - 1) + (z - 1)] = 1
    return struct.pack('<64h', *grid)
print((struct.pack('<h', 2) + record([(1, 1, 1), (1, 2, 1), (2, 1, 1)]) + record([(3, 1, 2)])).hex())
PY
)
[ "$(od -An -tx1 -v kazu.qes | tr -d ' \n')" = "$expected" ] || { echo "FAIL: kazu.qes is not the two questions made"; exit 1; }

sleep 0.3
click_title_button "$title" 1
wait_window 'もんだい せんたく' >/dev/null
xdotool key Return
test_screen=$(wait_window 'つくったもんだいによるテスト')
sleep 0.5
xdotool type 3; xdotool key Return
sleep 0.3
click_at "$test_screen" 640 92 609          # もんだい(&Q)
sleep 0.3
xdotool type 1; xdotool key Return
wait_window '^おわり$' >/dev/null
shoot made_questions_score
echo "PASS: the set made in the editor was saved and played to full marks"
