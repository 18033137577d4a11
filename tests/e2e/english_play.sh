#!/usr/bin/env bash
# Journey (English): Taro plays in English. A wrong answer in the magic-block
# quiz, then a right one read off the screen, earns a block; block play keeps
# it as a pattern, which the pattern chooser then offers. Try again asks the
# missed heap, and once it is answered right has nothing left to ask. A
# parent opens the voice recorder, first without a microphone (the disk
# driver's recording is not there yet), then records "one" into the English
# voice folder. Each screen on the way is photographed.
source "$(dirname "$0")/lib.sh"
gate_questions="$2"

# What the parent says, as in parent_voice.sh: the voice between stretches of
# silence, as raw samples in the format the recorder opens the microphone with.
sox -n -r 22050 -c 1 -b 16 -e signed-integer "$work/voice.wav" \
  synth 0.3 sine 1000 vol 0 : synth 0.5 sine 1000 vol 0.5 : synth 0.3 sine 1000 vol 0
start_display
prepare_home
speak_english
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN="$work/microphone.raw" SDL_DISKAUDIOFILE="$work/playback.raw"
start_title
add_child "$title" Taro

QUIZ_HEIGHT=640
click_title_button "$title" 0                # Win magic blocks
quiz=$(wait_window 'Hakoron\? -- \[Win magic blocks\]')
sleep 0.5
xdotool type 99; xdotool key Return
sleep 0.5
click_at "$quiz" "$QUIZ_HEIGHT" 92 609       # Next
sleep 0.5
cubes=$(count_front_row "$quiz")
xdotool type "$cubes"; xdotool key Return
sleep 0.5

# Block play's 20-pixel squares start at (344, 40) of its 650 x 545 client
# area, row 1 at the bottom; its buttons are on the right.
PLAY_HEIGHT=545
click_at "$quiz" "$QUIZ_HEIGHT" 95 479       # Play with blocks
play=$(wait_window 'Hakoron\? -- \[Play with magic blocks\]')
sleep 0.5
click_at "$play" "$PLAY_HEIGHT" 374 190      # column 2, row 1
sleep 0.3
shoot english_block_play
click_at "$play" "$PLAY_HEIGHT" 577 196      # Save
wait_window 'Hakoron\? -- \[Name the pattern\]' >/dev/null
sleep 0.3
shoot english_pattern_name
xdotool type --delay 40 Tower
xdotool key Return
for _ in $(seq 50); do [ -f TaroTower.ptn ] && break; sleep 0.1; done
click_at "$play" "$PLAY_HEIGHT" 577 164      # Open
wait_window 'Hakoron\? -- \[Choose a pattern\]' >/dev/null
sleep 0.3
shoot english_choose_pattern
xdotool key Escape
sleep 0.3
click_at "$play" "$PLAY_HEIGHT" 577 512      # Back
sleep 0.5
click_at "$quiz" "$QUIZ_HEIGHT" 710 609      # Exit
wait_window "$title_name" >/dev/null
sleep 0.5
[ -f TaroTower.ptn ] || { echo "FAIL: no pattern file (the answer read from the screen was $cubes)"; exit 1; }
[ "$(file_hex TaroTower.ptn)" = "$(python3 -c 'b = bytearray(66); b[10] = 1; print(b.hex())')" ] ||
  { echo "FAIL: TaroTower.ptn does not hold the one cube"; exit 1; }

# Try again, the title's third button: the heap answered 99 is asked again.
click_title_button "$title" 2
review=$(wait_window 'Hakoron\? -- \[Try again\]')
sleep 0.5
shoot english_review
[ "$(stat -c %s Taro.wrg)" = 130 ] || { echo "FAIL: Taro.wrg does not hold the one heap missed"; exit 1; }
python3 - Taro.wrg <<'PY' >"$work/missed"
import struct, sys
print(sum(struct.unpack('<64h', open(sys.argv[1], 'rb').read()[2:])))
PY
xdotool type "$(cat "$work/missed")"; xdotool key Return
close_box '^The end$'
sleep 0.3
click_at "$review" "$QUIZ_HEIGHT" 710 609    # Exit
wait_window "$title_name" >/dev/null
sleep 0.5
click_title_button "$title" 2
close_box '^Nothing to try again$' ||
  { echo "FAIL: Try again still asks after the missed heap was answered right"; exit 1; }
sleep 0.3

# For parents, then Record your voice, left of Help and Close at the bottom
# right of the parent's view.
pass_title_gate "$title" 216 "$gate_questions"
view=$(wait_window "Hakoron\\? -- \\[For parents\\] Taro's record")
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$view")"
xdotool mousemove $((X + WIDTH - 242)) $((Y + HEIGHT - 25)) click 1
recorder=$(wait_window 'Hakoron\? -- \[For parents\] Record your voice')
sleep 0.5
# Record has the focus. The microphone's file is not there yet.
xdotool key space
wait_window "^Can't use the microphone$" >/dev/null
sleep 0.3
shoot english_voice_recorder_no_microphone
close_box "^Can't use the microphone$"
sleep 0.3
sox "$work/voice.wav" -t raw "$work/microphone.raw"
xdotool windowfocus --sync "$recorder" 2>/dev/null || true
xdotool key space
sleep 3
shoot english_voice_recorder
eval "$(xdotool getwindowgeometry --shell "$recorder")"
xdotool mousemove $((X + 74)) $((Y + HEIGHT - 52)) click 1            # Save the recordings
for _ in $(seq 50); do [ -f voices/en/Wav1.wav ] && break; sleep 0.1; done
xdotool mousemove $((X + WIDTH - 52)) $((Y + HEIGHT - 52)) click 1    # Close
sleep 0.5
kill "$pid"; wait "$pid" 2>/dev/null || true

# The English recorder keeps its numbers apart from the Japanese voice:
# "one" is the English folder's Wav1.wav, trimmed.
[ -f voices/en/Wav1.wav ] || { echo "FAIL: the recording of one was not saved in voices/en"; ls -laR; exit 1; }
[ ! -e Wav1.wav ] || { echo "FAIL: the English recording went into the Japanese voice"; exit 1; }
seconds=$(soxi -D voices/en/Wav1.wav)
awk -v s="$seconds" 'BEGIN { exit !(s > 0.55 && s < 0.70) }' ||
  { echo "FAIL: voices/en/Wav1.wav lasts ${seconds}s, not the 0.5 s voice and its room"; exit 1; }
echo "PASS: in English, the block earned was kept as a pattern, the missed heap was tried again,"\
  "and the recorder saved one English number"
