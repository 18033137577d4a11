#!/usr/bin/env bash
# Journey (c): Taro earns a block with a right answer, opens block play,
# places the block, saves it as a pattern and closes; the pattern file holds
# exactly that cube.
source "$(dirname "$0")/lib.sh"
open_title
add_child "$title" Taro
click_title_button "$title" 0
test_screen=$(wait_focused 'マジックブロックかくとくテスト')
sleep 0.5

cubes=$(count_front_row "$test_screen")
xdotool type "$cubes"
xdotool key Return
sleep 0.5

click_at "$test_screen" 640 95 479        # ブロックあそび(&B)
play=$(wait_window 'マジックブロックあそび')
sleep 0.5
# The board's 20-pixel squares start at (344, 40) of the 650 x 545 client
# area, row 1 at the bottom: column 2, row 1 is around (374, 190).
click_at "$play" 545 374 190
click_at "$play" 545 577 196              # パターンきろく(&S)
wait_window 'きろくパターンめい' >/dev/null
xdotool type --delay 40 Tower
xdotool key Return
for _ in $(seq 50); do [ -f TaroTower.ptn ] && break; sleep 0.1; done
shoot block_play_pattern
click_at "$play" 545 577 512              # もどる(&X)
sleep 0.5
click_at "$test_screen" 640 710 609       # おわり(&X)
wait_window 'ハコロン？--【タイトル】' >/dev/null
sleep 0.3
click_title_button "$title" 4
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done

[ -f TaroTower.ptn ] || { echo "FAIL: no pattern file (the answer read from the screen was $cubes)"; exit 1; }
expected=$(python3 -c 'b = bytearray(66); b[10] = 1; print(b.hex())')
[ "$(file_hex TaroTower.ptn)" = "$expected" ] || { echo "FAIL: TaroTower.ptn does not hold the one cube"; exit 1; }
blocks=$(od -An -tx1 -j2 -N2 Taro.dat | tr -d ' ')
[ "$blocks" = "0100" ] || { echo "FAIL: Taro.dat counts blocks $blocks"; exit 1; }
echo "PASS: the earned block was placed and kept as a 66-byte pattern"
