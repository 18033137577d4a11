#!/usr/bin/env bash
# Journey (h): a parent records the numbers 1 to 8 in their own voice in the
# parent's view, hears each one back and saves them; later Taro counts a
# heap of 8 cubes away and the count is said in that voice. The microphone
# is SDL's disk driver reading a prepared recording (a 1 kHz tone between
# stretches of silence), and the sound output is the driver's output file,
# so what was played is read back from it.
source "$(dirname "$0")/lib.sh"
gate_questions="$2"
mkdir -p "$work/data"
write_block_set "$work/data/katamari.qes"

# What the parent says: 0.3 s of silence, the voice, 0.3 s of silence, as
# raw samples in the format the recorder opens the microphone with.
sox -n -r 22050 -c 1 -b 16 -e signed-integer "$work/voice.wav" \
  synth 0.3 sine 1000 vol 0 : synth 0.5 sine 1000 vol 0.5 : synth 0.3 sine 1000 vol 0
sox "$work/voice.wav" -t raw "$work/microphone.raw"

start_display
prepare_home
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN="$work/microphone.raw" SDL_DISKAUDIOFILE="$work/recording.raw"
start_title
add_child "$title" Taro

pass_title_gate "$title" 221 "$gate_questions"
view=$(wait_window 'おうちのかたへ】')
sleep 0.5
# こえを ろくおんする, left of 閉じる at the bottom right of the view.
eval "$(xdotool getwindowgeometry --shell "$view")"
xdotool mousemove $((X + WIDTH - 236)) $((Y + HEIGHT - 23)) click 1   # こえを ろくおんする
recorder=$(wait_window '声を録音する')
sleep 0.5

# Space alone goes through the numbers: 録音する has the focus; once a take
# has ended by itself and played back, 次の数 has it.
for number in 1 2 3 4 5 6 7 8; do
  xdotool key space
  sleep 3
  [ "$number" = 8 ] && shoot parent_voice_recorder
  xdotool key space
  sleep 0.3
done
eval "$(xdotool getwindowgeometry --shell "$recorder")"
xdotool mousemove $((X + 60)) $((Y + HEIGHT - 43)) click 1     # 録音した声を保存する
for _ in $(seq 50); do [ -f Wav8.wav ] && break; sleep 0.1; done
sleep 0.3
shoot parent_voice_saved
xdotool mousemove $((X + WIDTH - 51)) $((Y + HEIGHT - 43)) click 1   # 閉じる
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$view")"
xdotool mousemove $((X + WIDTH - 52)) $((Y + HEIGHT - 23)) click 1   # the view's 閉じる
sleep 0.5
click_title_button "$title" 4
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { echo "FAIL: the program did not end"; exit 1; }

# Each saved file is the voice and a little room around it: the 0.3 s of
# silence before and after are gone.
for number in 1 2 3 4 5 6 7 8; do
  [ -f "Wav$number.wav" ] || { echo "FAIL: Wav$number.wav was not saved"; ls -la; exit 1; }
  seconds=$(soxi -D "Wav$number.wav")
  awk -v s="$seconds" 'BEGIN { exit !(s > 0.55 && s < 0.70) }' ||
    { echo "FAIL: Wav$number.wav lasts ${seconds}s, not the 0.5 s voice and its room"; exit 1; }
done
[ ! -f Wav9.wav ] || { echo "FAIL: a number that was not recorded was saved"; exit 1; }
[ "$(grep -c ' Wav[1-8]\.wav$' recorded-voices.txt)" = 8 ] ||
  { echo "FAIL: recorded-voices.txt does not list the 8 files"; cat recorded-voices.txt; exit 1; }

# Later: Taro answers the set's one question and counts its 8 cubes away.
export SDL_DISKAUDIOFILE="$work/counting.raw"
start_title
sleep 0.5
click_title_button "$title" 1
wait_focused 'もんだい せんたく' >/dev/null
xdotool key Return
test_screen=$(wait_focused 'つくったもんだいによるテスト')
sleep 0.5
xdotool type 7; xdotool key Return
close_box '^おわり$'
sleep 0.3
click_at "$test_screen" 640 557 609         # かぞえる(&C)
sleep 11
shoot parent_voice_counted
click_at "$test_screen" 640 710 609         # おわり(&X)
wait_window 'ハコロン？--【タイトル】' >/dev/null
sleep 0.3
click_title_button "$title" 4
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done

# The count's sound, 44.1 kHz stereo: every stretch of sound in it should be
# the recorded voice, a 1 kHz tone of about 0.5 s, one per cube.
check_count_sounds "$work/counting.raw" 8 0.5 1000 "the recorded voice" || exit 1
echo "PASS: the parent's recorded numbers were saved trimmed and said the count"
