# Shared steps of the real-window tests: a private X server, a fresh data
# folder and settings store, and cleanup of every process started by id.
set -euo pipefail

program="$1"
work=$(mktemp -d)
started=()

cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A session bus of the test's own, as on every desktop. Without one, the
# first thing that asks for the bus makes libdbus start one with fork and
# exec; a fork while another thread holds the AddressSanitizer allocator's
# lock leaves the child stuck before its exec, and the program waiting for it.
start_session_bus() {
  command -v dbus-daemon >/dev/null || return 0
  local lines
  mapfile -t lines < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null)
  [ "${#lines[@]}" -eq 2 ] || return 0
  export DBUS_SESSION_BUS_ADDRESS="${lines[0]}"
  started+=("${lines[1]}")
}

start_display() {
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "SKIPPED: no Xvfb or xdotool here"; exit 77
  fi
  start_session_bus
  # Xvfb picks a free display itself and writes its number to the pipe.
  # Without -noreset it starts afresh whenever its last client leaves (here
  # the check below), and a program connecting during that got "could not
  # connect to display" now and then; a desktop's server never does that.
  local pipe="$work/display"
  mkfifo "$pipe"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$pipe" >/dev/null 2>&1 &
  started+=($!)
  local number
  if ! read -r -t 20 number <"$pipe"; then
    echo "SKIPPED: no X server could be started"; exit 77
  fi
  export DISPLAY=":$number"
  for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "SKIPPED: the X server did not answer"; exit 77
}

# A data folder, settings store and runtime folder of the test's own.
prepare_home() {
  export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$work/data" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export SDL_AUDIODRIVER=dummy
  # The pictures compared are the Japanese screens, whatever language the
  # machine's desktop speaks; a journey in another language chooses it in
  # the settings store, which wins over the desktop.
  speak_japanese
}

# The language the program is started in, and the titles of the windows the
# shared steps wait for in it; the gate tool draws its questions in it too.
speak_japanese() {
  export LANGUAGE=ja
  title_name='ハコロン？--【タイトル】' name_dialog='なまえとうろく' help_mark='ヘルプ】'
}

# The English edition, as a desktop whose LANGUAGE is English starts it.
speak_english() {
  export LANGUAGE=en
  title_name='Hakoron\? -- \[Start\]' name_dialog='Hakoron\? -- \[Your name\]' help_mark='\[Help\]'
}

# Waits up to 20 s for a window whose title matches, and prints its id.
wait_window() {
  local title="$1" id
  for _ in $(seq 200); do
    id=$(xdotool search --name "$title" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "no window named $title" >&2
  [ -s "$work/program.log" ] && sed 's/^/program: /' "$work/program.log" >&2
  return 1
}

# A screen's client area sits at the bottom of its window, under the menu bar.
client_origin() { # window-id client-height
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $((Y + HEIGHT - $2))"
}

click_at() { # window-id client-height x y
  local origin
  read -r -a origin < <(client_origin "$1" "$2")
  xdotool mousemove "$((origin[0] + $3))" "$((origin[1] + $4))" click 1
  sleep 0.2
}

shoot() { # name
  [ -n "${SCREENSHOT_DIR:-}" ] && import -window root "$SCREENSHOT_DIR/$1.png" || true
}

# Waits for a dialog as wait_window does and gives it the keyboard before
# anything is typed into it: without a window manager a key typed as it
# opens can go to the window under it.
wait_focused() { # title-pattern
  local id
  id=$(wait_window "$1") || return 1
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  echo "$id"
}

# Closes a message box with Return once it has the keyboard: without a window
# manager a key sent as the box opens can go to the window under it, and the
# box then stays over the screen. Presses again only after a second in which
# the box stayed, so that no Return reaches the screen under it.
close_box() { # title-pattern
  local box
  box=$(wait_window "$1") || return 1
  for _ in $(seq 10); do
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    for _ in $(seq 10); do
      xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
      sleep 0.1
    done
  done
  echo "FAIL: the box $1 did not close" >&2
  return 1
}

# Places from the title's layout (client 640 x 450).
TITLE_HEIGHT=450
click_title_button() { # window-id index
  local places=("320 230" "320 278" "320 326" "217 390" "422 390")
  local place
  read -r -a place <<<"${places[$2]}"
  click_at "$1" "$TITLE_HEIGHT" "${place[0]}" "${place[1]}"
}

# Starts the program under test in the background; its pid is in program_pid.
start_program() {
  "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  started+=($program_pid)
}

# Adds a child through the title's りようしゃとうろく (New player) and waits for
# the record.
add_child() { # title-id name
  click_title_button "$1" 3
  wait_focused "$name_dialog" >/dev/null
  xdotool type --delay 40 "$2"
  xdotool key Return
  for _ in $(seq 50); do [ -f "$2.dat" ] && break; sleep 0.1; done
}

# The program started in its data folder, in the language chosen, and its
# title on screen (in $title, pid in $pid).
start_title() {
  cd "$work/data"
  start_program
  pid=$program_pid
  title=$(wait_window "$title_name")
}

# The usual opening of a journey: a private display, a fresh home and the
# title, in Japanese or, given en, in English.
open_title() { # [en]
  start_display
  prepare_home
  [ "${1:-ja}" != en ] || speak_english
  start_title
}

# Clicks the item of a window's menu bar at the given x of the bar.
click_menu_bar() { # window-id x
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + 9)) click 1
}

# The product the parent's gate asks, read off the screen by comparing its
# question with each question the gate can ask (drawn by the gate tool).
read_gate_product() { # gate-id gate-tool
  sleep 0.5
  mkdir -p "$work/questions"
  local qx qy qw qh candidate differing factors product=""
  read -r qx qy qw qh < <("$2" "$work/questions")
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root "$work/gate.png"
  # Both are cut down to the question's own pixels: the label centres its
  # text, and the dialog around it differs a little from the one the tool shows.
  convert "$work/gate.png" -crop "${qw}x${qh}+$((X + qx))+$((Y + qy))" +repage -fuzz 10% -trim +repage "$work/asked.png"
  for candidate in "$work"/questions/*.png; do
    convert "$candidate" -fuzz 10% -trim +repage "$work/candidate.png"
    differing=$(compare -metric AE -fuzz 10% "$work/asked.png" "$work/candidate.png" null: 2>&1 || true)
    if [ "$differing" = "0" ]; then
      factors=$(basename "$candidate" .png)
      product=$(( ${factors%x*} * ${factors#*x} ))
    fi
  done
  [ -n "$product" ] || { echo "FAIL: the gate's question is none of the products of 6 to 9" >&2; return 1; }
  echo "$product"
}

# A made set of one question: a 2 x 2 x 2 block, whose back bottom cube is
# hidden (8 cubes, 7 of them show).
write_block_set() { # path
  python3 - "$1" <<'PY'
import struct, sys
grid = [0] * 64
for x in (1, 2):
    for y in (1, 2):
        for z in (1, 2):
            grid[16 * (x - 1) + 4 * (y - 1) + (z - 1)] = 1
open(sys.argv[1], 'wb').write(struct.pack('<h', 1) + struct.pack('<64h', *grid))
PY
}

# From the title: the made set's test with the one set in the data folder,
# its question answered with the number typed, and back to the title.
answer_made_set() { # title-id typed
  click_title_button "$1" 1
  wait_focused 'もんだい せんたく' >/dev/null
  xdotool key Return
  local test_screen
  test_screen=$(wait_focused 'つくったもんだいによるテスト')
  sleep 0.5
  xdotool type "$2"; xdotool key Return
  close_box '^おわり$'
  sleep 0.3
  click_at "$test_screen" 640 710 609          # おわり(&X)
  wait_window 'ハコロン？--【タイトル】' >/dev/null
  sleep 0.5
}

# The question editor's placing board: 101 x 101 at (416, 60) of its 558 x 440
# client area, squares of 25, row 1 at the bottom. A click stacks a cube.
EDITOR_HEIGHT=440
editor_square() { # editor-id column row
  click_at "$1" "$EDITOR_HEIGHT" $((416 + 25 * ($2 - 1) + 12)) $((60 + 25 * (4 - $3) + 12))
}

# The magic-block quiz's answer read off the screen. Level 1 builds only the
# front row of the floor, so the answer is the number of light cyan front
# faces: cube x's face is at (20 + 50 (x - 1), 218) of the heap picture,
# which sits at (174, 184) of the quiz's 789 x 640 client area.
count_front_row() { # quiz-id
  local origin x px py colour cubes=0
  import -window root "$work/question.png"
  read -r -a origin < <(client_origin "$1" 640)
  for x in 1 2 3 4; do
    px=$((origin[0] + 174 + 20 + 50 * (x - 1)))
    py=$((origin[1] + 184 + 218))
    colour=$(convert "$work/question.png" -crop "1x1+$px+$py" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1)
    [ "$colour" = "#00FFFF" ] && cubes=$((cubes + 1))
  done
  echo "$cubes"
}

# Pixels of the front faces' colour in a picture of the screen.
front_faces() { # picture
  convert "$1" -fill black +opaque '#00FFFF' -fill white -opaque '#00FFFF' -format '%[fx:round(mean*w*h)]' info:
}

# A file's bytes in hex, in one line.
file_hex() { od -An -tx1 -v "$1" | tr -d ' \n'; }

# The bytes, in hex, of a question set of the questions given, one an
# argument, each as its cubes' x,y,z (1 to 4, y the height).
question_set_hex() { # "x,y,z x,y,z ..." ...
  python3 - "$@" <<'PY'
import struct, sys
def record(cells):
    grid = [0] * 64
    for x, y, z in cells:
        grid[16 * (x - 1) + 4 * (y - 1) + (z - 1)] = 1
    return struct.pack('<64h', *grid)
questions = [[tuple(map(int, cell.split(','))) for cell in question.split()] for question in sys.argv[1:]]
print((struct.pack('<h', len(questions)) + b''.join(record(cells) for cells in questions)).hex())
PY
}

# Opens an adults' menu of the title's menu bar (its item at the given x of
# the bar) and passes the gate that comes first, which carries the view's
# title; a screenshot of the gate is taken under the name given, if any,
# and of the gate's help (F1) under the second name.
pass_title_gate() { # title-id menu-x gate-tool [screenshot] [help screenshot]
  click_menu_bar "$1" "$2"
  local gate product
  gate=$(wait_window '^(おうちのかたへ|クラスのようす|For parents|Class)$')
  product=$(read_gate_product "$gate" "$3")
  [ -z "${4:-}" ] || shoot "$4"
  # The gate's help is the page of the view it guards, named like the gate.
  [ -z "${5:-}" ] || open_help "$gate" "$(xdotool getwindowname "$gate")" "$5"
  xdotool windowfocus --sync "$gate" 2>/dev/null || true
  xdotool type "$product"; xdotool key Return
}

# F1 in an adults' window opens its help page.
open_help() { # window-id page-title screenshot
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key F1
  shoot_help "$@"
}

# A help page just asked for from a window: the help window carries the
# page's title (a pattern) in its own; it is photographed and closed again.
shoot_help() { # window-id page-title screenshot
  local help
  help=$(wait_window "$help_mark $2\$") || { echo "FAIL: no help page named $2 opened" >&2; return 1; }
  sleep 0.5
  shoot "$3"
  xdotool windowfocus --sync "$help" 2>/dev/null || true
  xdotool key Escape
  for _ in $(seq 50); do
    if ! xdotool search --name "$help_mark $2\$" >/dev/null 2>&1; then
      # Without a window manager nobody hands the keyboard back.
      xdotool windowfocus --sync "$1" 2>/dev/null || true
      return 0
    fi
    sleep 0.1
  done
  echo "FAIL: the help page $2 did not close" >&2
  return 1
}

# Checks the disk audio driver's output (44.1 kHz stereo) of a count: exactly
# the number of sounds given, each a tone of about the seconds and the
# frequency given (what the journey put in the voice files), so that what
# was played is known to be those files and no others.
check_count_sounds() { # raw-file sounds seconds hertz what
  python3 - "$@" <<'PY'
import struct, sys
path, sounds, seconds_wanted, hertz_wanted, what = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), sys.argv[5]
data = open(path, 'rb').read()
left = struct.unpack('<%dh' % (len(data) // 2), data)[0::2]
rate, loud, gap = 44100, 1000, 441
stretches, start, last = [], None, None
for index, sample in enumerate(left):
    if abs(sample) > loud:
        if start is None or index - last > gap:
            if start is not None:
                stretches.append((start, last))
            start = index
        last = index
if start is not None:
    stretches.append((start, last))
if len(stretches) != sounds:
    sys.exit(f'FAIL: {len(stretches)} sounds in the count instead of {sounds} of {what}')
for begin, end in stretches:
    seconds = (end - begin) / rate
    crossings = sum(1 for a, b in zip(left[begin:end], left[begin + 1:end + 1]) if (a < 0) != (b < 0))
    frequency = crossings / 2 / seconds
    if abs(seconds - seconds_wanted) > 0.05 or abs(frequency - hertz_wanted) > 50:
        sys.exit(f'FAIL: a sound of {seconds:.2f} s at {frequency:.0f} Hz is not {what}')
print(f'the count played {len(stretches)} sounds of {what}')
PY
}

# From the parent's view, its last tab: the mistakes' diagnosis and practice.
open_diagnosis_page() { # view-id
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + 40)) $((Y + 55)) click 1    # the first tab, then the last
  sleep 0.3
  xdotool key Right Right Right
  sleep 1.5
}
