#!/usr/bin/env bash
# Journey (English): the grown-ups' tools in English. The about box opens
# from the title's Help menu. A new question file is named, chosen and made
# in the editor; its Print menu previews the heap not yet saved, and the
# preview's and the editor's help pages open in English; Save file writes
# the heap made. Each screen on the way is photographed.
source "$(dirname "$0")/lib.sh"
open_title en
sleep 0.5

# The title's menu bar in English: Settings, Make questions, For parents, Help.
click_menu_bar "$title" 280                  # Help
sleep 0.5
xdotool key a                                # About
about=$(wait_window '^About$')
sleep 0.5
shoot english_about
xdotool windowfocus --sync "$about" 2>/dev/null || true
xdotool key Return
for _ in $(seq 50); do xdotool search --name '^About$' >/dev/null 2>&1 || break; sleep 0.1; done
! xdotool search --name '^About$' >/dev/null 2>&1 || { echo "FAIL: OK did not close the about box"; exit 1; }

# No question file yet, so Make questions asks for a new one's name first.
click_menu_bar "$title" 120                  # Make questions
wait_window 'Hakoron\? -- \[Name a question file\]' >/dev/null
sleep 0.3
shoot english_question_file_name
xdotool type --delay 40 shapes
xdotool key Return
wait_window 'Hakoron\? -- \[Choose a question file\]' >/dev/null
sleep 0.3
shoot english_choose_question_file
xdotool key Return
editor=$(wait_window 'Hakoron\? -- \[Make questions\]')
sleep 0.3

for place in "1 1" "1 1" "2 1" "3 3"; do
  editor_square "$editor" $place
done
sleep 0.3
shoot english_editor

# The editor's menu bar: Settings, Make questions, Print, Help. Counting
# questions is the Print menu's first item; the preview is of the heap on
# the board, which the file does not hold yet.
click_menu_bar "$editor" 197                 # Print
sleep 0.5
xdotool key c
preview=$(wait_window 'Hakoron\? -- \[Print\] ?shapes$')
sleep 2
import -window root "$work/preview.png"
[ -n "${SCREENSHOT_DIR:-}" ] && cp "$work/preview.png" "$SCREENSHOT_DIR/english_print_preview.png"
faces=$(front_faces "$work/preview.png")
echo "front-face pixels on the preview's first page: $faces"
[ "$faces" -gt 100 ] || { echo "FAIL: the preview's first page shows no heap"; exit 1; }
open_help "$preview" 'Printing' english_print_preview_help
xdotool windowfocus --sync "$preview" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 50); do xdotool search --name '\[Print\]' >/dev/null 2>&1 || break; sleep 0.1; done

# The editor has no F1: its page is the Help menu's This screen.
click_menu_bar "$editor" 240                 # Help
sleep 0.5
xdotool key t
shoot_help "$editor" 'Make questions \(for grown-ups\)' english_help

click_at "$editor" "$EDITOR_HEIGHT" 464 376   # Save file
wait_window "$title_name" >/dev/null
[ "$(file_hex shapes.qes)" = "$(question_set_hex "1,1,1 1,2,1 2,1,1 3,1,3")" ] ||
  { echo "FAIL: shapes.qes is not the heap made in the editor"; exit 1; }
sleep 0.3
click_title_button "$title" 4                # Exit
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { echo "FAIL: the program did not end"; exit 1; }
echo "PASS: the about box, the question file dialogs, the editor, its print preview and help were in English;"\
  "the preview showed the heap on the board and Save file wrote it"
