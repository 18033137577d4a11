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
click_menu_bar "$title" 108
wait_window '問題ファイル名登録' >/dev/null
xdotool type --delay 40 kazu
xdotool key Return
wait_window '問題ファイル名選択' >/dev/null
xdotool key Return
editor=$(wait_window '問題作成')
sleep 0.3

for place in "1 1" "1 1" "2 1"; do            # question 1: three cubes
  editor_square "$editor" $place
done
click_at "$editor" "$EDITOR_HEIGHT" 73 416    # 新しい問題(&A)
editor_square "$editor" 3 2                   # question 2: one cube
shoot made_questions_editor
click_at "$editor" "$EDITOR_HEIGHT" 464 376   # 問題ファイルセーブ(&X)
wait_window 'ハコロン？--【タイトル】' >/dev/null

expected=$(question_set_hex "1,1,1 1,2,1 2,1,1" "3,1,2")
[ "$(file_hex kazu.qes)" = "$expected" ] || { echo "FAIL: kazu.qes is not the two questions made"; exit 1; }

sleep 0.3
click_title_button "$title" 1
wait_focused 'もんだい せんたく' >/dev/null
xdotool key Return
test_screen=$(wait_focused 'つくったもんだいによるテスト')
sleep 0.5
xdotool type 3; xdotool key Return
sleep 0.3
click_at "$test_screen" 640 92 609          # もんだい(&Q)
sleep 0.3
xdotool type 1; xdotool key Return
wait_window '^おわり$' >/dev/null
shoot made_questions_score
echo "PASS: the set made in the editor was saved and played to full marks"
