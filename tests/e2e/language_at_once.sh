#!/usr/bin/env bash
# Journey (the language at once): a family on the title chooses English in
# the settings menu and agrees to start again; the same process comes back
# in English on the same data folder (given as a relative --data-folder),
# with the child's record as it was, and then back in Japanese the same way.
source "$(dirname "$0")/lib.sh"
start_display
prepare_home
cd "$work"
"$program" --data-folder data >"$work/program.log" 2>&1 &
pid=$!
started+=($pid)
title=$(wait_window "$title_name")
cd "$work/data"
add_child "$title" Taro
record=$(file_hex Taro.dat)

# Settings, the menu bar's first item; its last submenu is the language.
choose_language() { # title-id item-letter confirmation-title
  click_menu_bar "$1" 30
  sleep 0.4
  xdotool key l
  sleep 0.3
  xdotool key "$2"
  wait_window "^$3\$" >/dev/null
  sleep 0.3
  xdotool key y
}
# The title of the language left is gone, and the one of the language chosen
# is shown by the process that was started first.
started_again_in() { # language-left-title
  title=$(wait_window "$title_name")
  kill -0 "$pid" || { echo "FAIL: the program ended instead of starting again"; exit 1; }
  ! xdotool search --name "$1" >/dev/null 2>&1 || { echo "FAIL: a window of the language left is still shown"; exit 1; }
  [ "$(file_hex Taro.dat)" = "$record" ] || { echo "FAIL: Taro.dat changed in the start again"; exit 1; }
  sleep 0.5
}

choose_language "$title" e Language
japanese_title=$title_name
speak_english
started_again_in "$japanese_title"
shoot language_at_once_english
grep -qx 'Language=en' "$XDG_CONFIG_HOME/Hakoron/Hakoron.conf" || { echo "FAIL: English is not kept"; exit 1; }
# A child added now goes into the same data folder, not one below it.
add_child "$title" Hana
[ -f "$work/data/Hana.dat" ] || { echo "FAIL: the program started again elsewhere: $(cd "$work" && find . -name 'Hana.dat')"; exit 1; }

choose_language "$title" j 'ことば'
english_title=$title_name
speak_japanese
started_again_in "$english_title"
grep -qx 'Language=ja' "$XDG_CONFIG_HOME/Hakoron/Hakoron.conf" || { echo "FAIL: Japanese is not kept"; exit 1; }

click_title_button "$title" 4
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with $status"; exit 1; }
echo "PASS: the language chosen on the title held at once, in the same process and data folder, both ways"
