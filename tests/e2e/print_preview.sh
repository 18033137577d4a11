#!/usr/bin/env bash
# Journey: a set of seven questions opened in the editor is previewed for
# printing from its 印刷 menu. The preview shows the set's three pages:
# six heaps, then one, then the answer key without heaps. Qt Print Support is
# loaded only then, not with the game.
source "$(dirname "$0")/lib.sh"
mkdir -p "$work/data"
python3 - "$work/data/kazu.qes" <<'PY'
import struct, sys
def record(heights):  # column heights, the front row first
    grid = [0] * 64
    for z, row in enumerate(heights):
        for x, height in enumerate(row):
            for y in range(height):
                grid[16 * x + 4 * y + z] = 1
    return struct.pack('<64h', *grid)
heaps = [
    [[1, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]],
    [[2, 1, 0, 0], [1, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]],
    [[3, 2, 1, 0], [2, 1, 0, 0], [1, 0, 0, 0], [0, 0, 0, 0]],
    [[4, 4, 4, 4], [4, 4, 4, 4], [4, 4, 4, 4], [4, 4, 4, 4]],
    [[1, 2, 3, 4], [1, 2, 3, 4], [0, 0, 0, 0], [0, 0, 0, 0]],
    [[0, 1, 0, 1], [1, 0, 1, 0], [0, 2, 0, 2], [2, 0, 2, 0]],
    [[1, 1, 1, 1], [1, 3, 3, 1], [1, 3, 3, 1], [1, 1, 1, 1]],
]
open(sys.argv[1], 'wb').write(struct.pack('<h', len(heaps)) + b''.join(record(h) for h in heaps))
PY
open_title

# The title's menu bar: 問題をつくる(&M) is its second item; kazu is the only set.
click_menu_bar "$title" 108
wait_window '問題ファイル名選択' >/dev/null
xdotool key Return
editor=$(wait_window '問題作成')
sleep 0.5

loaded_print_support() { grep -q 'libQt6PrintSupport' "/proc/$pid/maps"; }
! loaded_print_support || { echo "FAIL: Qt Print Support was loaded before anything was printed"; exit 1; }

# 印刷(&I) is the editor's third menu; 数える問題 its first item.
click_menu_bar "$editor" 192
sleep 0.5
xdotool key c
preview=$(wait_window '印刷】kazu')
sleep 2

shot() { # name
  import -window root "$work/$1.png"
  [ -n "${SCREENSHOT_DIR:-}" ] && cp "$work/$1.png" "$SCREENSHOT_DIR/print_preview_$1.png"
  front_faces "$work/$1.png"
}
# The preview's toolbar: next page at (462, 17), all pages side by side at (599, 17).
toolbar() { # x y
  eval "$(xdotool getwindowgeometry --shell "$preview")"
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
  sleep 1
}

first=$(shot first_page)
toolbar 462 17
second=$(shot second_page)
toolbar 462 17
answers=$(shot answer_page)
toolbar 599 17
shot all_pages >/dev/null
echo "front-face pixels: page 1 $first, page 2 $second, page 3 $answers"
[ "$first" -gt 2000 ] || { echo "FAIL: the first page shows no heaps"; exit 1; }
[ "$second" -gt 100 ] && [ "$second" -lt $((first / 4)) ] || { echo "FAIL: the second page is not the one heap left"; exit 1; }
[ "$answers" -eq 0 ] || { echo "FAIL: the last page shows heaps, not the answer key"; exit 1; }
loaded_print_support || { echo "FAIL: the preview is up without Qt Print Support"; exit 1; }
open_help "$preview" '印刷' print_preview_help
echo "PASS: the editor's 印刷 menu previews the set's three pages, and F1 its help"
