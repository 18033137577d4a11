#!/usr/bin/env bash
# Journey (English): the program in English, as a desktop whose LANGUAGE is
# English starts it. A child is added, answers a made question and counts
# its heap away; the count is said in the English voice (the data folder's
# English files, made here as 700 Hz tones, win over the bundled flite ones;
# the Japanese files beside them are 1000 Hz and must not be heard). A
# parent passes the English gate to the parent's view. Each screen on the
# way is photographed.
source "$(dirname "$0")/lib.sh"
gate_questions="$2"
mkdir -p "$work/data/voices/en"
write_block_set "$work/data/katamari.qes"
for number in 1 2 3 4 5 6 7 8; do
  sox -n -r 22050 -c 1 -b 16 "$work/data/voices/en/Wav$number.wav" synth 0.4 sine 700 vol 0.5
  sox -n -r 22050 -c 1 -b 16 "$work/data/Wav$number.wav" synth 0.4 sine 1000 vol 0.5
done

start_display
prepare_home
speak_english
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/counting.raw"
start_title
sleep 0.5
shoot english_title
click_title_button "$title" 3
wait_focused "$name_dialog" >/dev/null
sleep 0.3
shoot english_name_dialog
xdotool type --delay 40 Taro
xdotool key Return
for _ in $(seq 50); do [ -f Taro.dat ] && break; sleep 0.1; done

click_title_button "$title" 1
wait_focused 'Hakoron\? -- \[Choose questions\]' >/dev/null
sleep 0.3
shoot english_choose_questions
xdotool key Return
quiz=$(wait_focused 'Hakoron\? -- \[Made questions\]')
sleep 0.5
shoot english_quiz_asking
xdotool type 7; xdotool key Return
wait_window '^The end$' >/dev/null
sleep 0.3
shoot english_quiz_end
close_box '^The end$'
sleep 0.3
click_at "$quiz" 640 557 609                 # the count button
sleep 11
shoot english_quiz_counted
click_at "$quiz" 640 710 609                 # exit
wait_window 'Hakoron\? -- \[Start\]' >/dev/null
sleep 0.5

# The magic-block quiz, looked at and left.
click_title_button "$title" 0
magic=$(wait_window 'Hakoron\? -- \[Win magic blocks\]')
sleep 0.5
shoot english_magic_block_quiz
click_at "$magic" 640 710 609                # exit
wait_window 'Hakoron\? -- \[Start\]' >/dev/null
sleep 0.5

# For parents, the title's third menu, behind the gate.
pass_title_gate "$title" 216 "$gate_questions" english_gate
view=$(wait_window 'Hakoron\? -- \[For parents\]')
sleep 1
shoot english_parent_view
open_diagnosis_page "$view"
shoot english_parent_diagnosis
# Practise this, for the first kind: the practice screen in English.
xdotool mousemove $((X + 929)) $((Y + 151)) click 1
practice=$(wait_window 'Hakoron\? -- \[Practice\]')
sleep 0.5
shoot english_practice
click_at "$practice" 640 710 609             # exit
wait_window 'Hakoron\? -- \[Start\]' >/dev/null
sleep 0.5
kill "$pid"; wait "$pid" 2>/dev/null || true

# Every sound of the count is one of the English files: 8 tones of 0.4 s at
# 700 Hz, none at the Japanese 1000 Hz.
check_count_sounds "$work/counting.raw" 8 0.4 700 "the English voice" || exit 1
echo "PASS: the program spoke English on every screen shot, and counted the heap away in the English voice"
