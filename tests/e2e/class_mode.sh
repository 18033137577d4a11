#!/usr/bin/env bash
# Journey (class mode): a computer of class 3年1組 with the school's server
# named in HAKORON_DATABASE. A child's wrong answer reaches the server; with
# the server stopped the next answer is still taken and kept on the computer,
# and after the server is back it arrives, once, with the one after it. A
# teacher opens クラスのようす through the gate and sees the class; a child's
# view asked for while the server is stopped is not shown empty but said in
# red, and opens when read again once the server is back. Started again in
# English, the program shows the same class and the child's view, named by
# the computer the answers came from, in English. Started
# again with the server's line black-holed (a listener that accepts and
# never answers), the teacher's view opens at once, says it is reading, and
# closes at once, and the title answers within a second.
source "$(dirname "$0")/lib.sh"
gate_questions="$2"
private_postgres="$3"

"$private_postgres" create "$work/postgres-note"
server=$(cat "$work/postgres-note")
trap '"$private_postgres" destroy "$work/postgres-note"; cleanup' EXIT
port=$(cat "$server/port")
psql -h "$server" -p "$port" -U hakoron_admin -d postgres -qc "CREATE DATABASE hakoron" >/dev/null
on_server() { psql -h "$server" -p "$port" -U hakoron_admin -d hakoron -tAc "$1" 2>/dev/null || true; }
wait_on_server() { # query expected
  for _ in $(seq 100); do
    [ "$(on_server "$1")" = "$2" ] && return 0
    sleep 0.2
  done
  echo "FAIL: the server holds $(on_server "$1") for: $1 (expected $2)"; exit 1
}
export HAKORON_DATABASE="host=$server port=$port dbname=hakoron user=hakoron_admin" HAKORON_CLASS="3年1組"

mkdir -p "$work/data"
write_block_set "$work/data/katamari.qes"
open_title
add_child "$title" Taro

answer_made_set "$title" 7
wait_on_server "SELECT child || ' ' || class_name || ' ' || kind FROM answers" "Taro 3年1組 only-cubes-that-show"

"$private_postgres" stop "$server"
answer_made_set "$title" 9
local_count=$(python3 -c "import sqlite3; print(sqlite3.connect('hakoron-history.sqlite').execute('SELECT count(*) FROM unsent').fetchone()[0])")
[ "$local_count" = "1" ] || { echo "FAIL: $local_count answers wait on the computer, not 1"; exit 1; }
# The parent's view tells the answer waits, and why.
pass_title_gate "$title" 221 "$gate_questions"
wait_window 'おうちのかたへ】' >/dev/null
sleep 1
shoot class_mode_parent_view
xdotool key Escape
sleep 0.5

"$private_postgres" start "$server"
[ "$(on_server "SELECT count(*) FROM answers")" = "1" ] || { echo "FAIL: the answer given while away is already there"; exit 1; }
answer_made_set "$title" 8
wait_on_server "SELECT count(*), count(DISTINCT answer_id), sum(is_right) FROM answers" "3|3|1"

# The teacher's view: the title's fourth menu item, behind the gate.
pass_title_gate "$title" 333 "$gate_questions"
class_view=$(wait_window 'クラスのようす】')
sleep 1
shoot class_view
open_help "$class_view" 'クラスのようす' class_view_help
kill -0 "$pid" || { echo "FAIL: the program ended"; exit 1; }

# Runs the check until it succeeds, failing the journey after a second.
within_a_second() { # what check...
  local began now
  began=$(date +%s%N)
  until "${@:2}"; do
    now=$(date +%s%N)
    (( now - began < 1000000000 )) || { echo "FAIL: $1 took more than a second"; exit 1; }
    sleep 0.05
  done
  echo "$1: $(( ($(date +%s%N) - began) / 1000000 )) ms"
}
shown() { xdotool search --name "$1" >/dev/null 2>&1; }
gone() { ! shown "$1"; }

# A child's view asked for while the server is away is not shown empty:
# the class's window says so in red, and once the server is back, reading
# again opens it.
"$private_postgres" stop "$server"
xdotool key alt+o
sleep 2
if xdotool search --name 'さん（' >/dev/null 2>&1; then
  echo "FAIL: the child's view opened while the server was away"; exit 1
fi
shoot class_view_child_while_away
"$private_postgres" start "$server"
xdotool key alt+r
wait_window 'クラスのようす】 3年1組 Taro' >/dev/null
sleep 1
shoot class_view_child_once_back
xdotool key Escape
sleep 0.5

xdotool key Escape
within_a_second "the class view closes" gone 'クラスのようす】'
kill "$pid"; wait "$pid" 2>/dev/null || true

# The same class in English. Class is the fourth item of the English title's
# menu bar, and the view's help is the English page.
speak_english
start_title
pass_title_gate "$title" 282 "$gate_questions"
class_view=$(wait_window 'Hakoron\? -- \[Class\] 3年1組$')
sleep 1
shoot english_class_view
open_help "$class_view" 'Class' english_class_view_help
computer=$(on_server "SELECT DISTINCT computer FROM answers")
xdotool key alt+o                            # Open this child's record
wait_window "Hakoron\\? -- \\[Class\\] 3年1組 Taro \\($computer\\)\$" >/dev/null
sleep 1
shoot english_class_child
xdotool key Escape
sleep 0.5
xdotool key Escape
within_a_second "the English class view closes" gone '\[Class\]'
kill "$pid"; wait "$pid" 2>/dev/null || true
speak_japanese

python3 - "$work/hole-port" <<'PY' &
import socket, sys
listener = socket.socket()
listener.bind(('127.0.0.1', 0))
listener.listen(16)
with open(sys.argv[1] + '.new', 'w') as note:
    note.write(str(listener.getsockname()[1]))
import os; os.rename(sys.argv[1] + '.new', sys.argv[1])
held = []
while True:
    held.append(listener.accept()[0])
PY
started+=($!)
for _ in $(seq 50); do [ -s "$work/hole-port" ] && break; sleep 0.1; done
export HAKORON_DATABASE="host=127.0.0.1 port=$(cat "$work/hole-port") dbname=hakoron user=hakoron_admin"
start_title
pass_title_gate "$title" 333 "$gate_questions"
within_a_second "the class view opens while its server does not answer" shown 'クラスのようす】'
sleep 0.3
shoot class_view_reading
xdotool key Escape
within_a_second "the class view closes while it reads" gone 'クラスのようす】'
eval "$(xdotool getwindowgeometry --shell "$title")"
xdotool mousemove $((X + 333)) $((Y + 9)) click 1
within_a_second "the title opens the gate" shown '^クラスのようす$'
xdotool key Escape
kill -0 "$pid" || { echo "FAIL: the program ended"; exit 1; }
echo "PASS: the class's answers reached the server once each, also after it was away, and the class view opened,"\
  "in English too; with the server's line black-holed the view and the title answered at once"
