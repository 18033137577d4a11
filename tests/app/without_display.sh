#!/usr/bin/env bash
# --help and --version print and end well where no window could be opened:
# no X or Wayland display and no Qt platform chosen. A wrong option ends with
# status 2 and says so on standard error only.
set -uo pipefail
game="$1"
version="$2"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" "$@"; }
failed=0
fail() { echo "FAIL: $*"; failed=1; }

out=$(run --version 2>&1); code=$?
[ "$code" -eq 0 ] || fail "--version ended with $code: $out"
[ "$out" = "Hakoron $version" ] || fail "--version printed '$out', not 'Hakoron $version'"

out=$(run --help 2>&1); code=$?
[ "$code" -eq 0 ] || fail "--help ended with $code: $out"
for option in --help --version; do
  grep -q -- "^  .*$option" <<<"$out" || fail "--help does not list $option: $out"
done

out=$(run --no-such-option 2>/dev/null); code=$?
err=$(run --no-such-option 2>&1 >/dev/null)
[ "$code" -eq 2 ] || fail "an unknown option ended with $code"
[ -z "$out" ] || fail "an unknown option printed on standard output: $out"
grep -q "no-such-option" <<<"$err" || fail "an unknown option was not named: $err"

[ "$failed" -eq 0 ] && echo "PASS: --help, --version and a wrong option, without a display"
exit "$failed"
