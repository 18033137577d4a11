#!/usr/bin/env bash
# Journey (a): a first start adds the child Taro, starts the magic-block quiz,
# answers a question wrong on purpose and closes. Taro.dat is a new child's
# 20 bytes, Taro.wrg holds the heap, and the heap on screen is, pixel for
# pixel, the heap the program's renderer draws from that record.
source "$(dirname "$0")/lib.sh"
render="$2"
open_title

add_child "$title" Taro
click_title_button "$title" 0
test_screen=$(wait_focused 'マジックブロックかくとくテスト')
sleep 0.5
xdotool type --delay 40 99
xdotool key Return
sleep 0.5
shot="$work/test.png"
import -window root "$shot"
[ -n "${SCREENSHOT_DIR:-}" ] && cp "$shot" "$SCREENSHOT_DIR/first_wrong_answer.png"

# The heap picture is 321 x 269 at (174, 184) of the test screen's 789 x 640 client area.
read -r -a origin < <(client_origin "$test_screen" 640)
convert "$shot" -crop "321x269+$((origin[0] + 174))+$((origin[1] + 184))" +repage "$work/heap_on_screen.png"
"$render" Taro.wrg 1 "$work/heap_drawn.png"
differing=$(compare -metric AE "$work/heap_on_screen.png" "$work/heap_drawn.png" null: 2>&1 || true)
[ "$differing" = "0" ] || { echo "FAIL: $differing pixels of the heap differ from the record's drawing"; exit 1; }

# おわり(&X) of the test screen at (645, 590, 130 x 38), then the title's おわり.
click_at "$test_screen" 640 710 609
wait_window 'ハコロン？--【タイトル】' >/dev/null
sleep 0.5
click_title_button "$title" 4
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { echo "FAIL: the program did not end"; exit 1; }

expected_record=$(printf '01 00 00 00 01 00 00 00 02 00 00 00 01 00 00 00 00 00 00 00')
record=$(od -An -tx1 -v Taro.dat | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
# One wrong answer: level 1, no blocks, WrongN 1, RightN 0, default settings.
[ "$record" = "$expected_record" ] || { echo "FAIL: Taro.dat is '$record'"; exit 1; }
[ "$(stat -c %s Taro.wrg)" = 130 ] || { echo "FAIL: Taro.wrg is not one question long"; exit 1; }
[ "$(od -An -tx1 -N2 Taro.wrg | tr -d ' ')" = "0100" ] || { echo "FAIL: Taro.wrg does not count 1"; exit 1; }
echo "PASS: Taro.dat, Taro.wrg and the heap on screen agree"
