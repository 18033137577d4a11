#!/usr/bin/env bash
# --help and --version print and end well where no window could be opened:
# no X or Wayland display and no Qt platform chosen, and change nothing on
# disk. A wrong option ends with status 2 and says so on standard error only,
# under the name the user typed. A worksheet from a batch (no runtime folder,
# as under cron) prints nothing; a full disk is called a full disk.
# Usage: without_display.sh <hakoron-game> <version> <launcher script>
set -uo pipefail
game="$1"
version="$2"
launcher="$3"
# The messages looked for are the Japanese ones, whatever the desktop speaks.
export LANGUAGE=ja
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

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The launcher as installed: beside the game, under the name the user types.
mkdir -p "$scratch/bin" "$scratch/home" "$scratch/here"
cp "$launcher" "$scratch/bin/hakoron"
ln -s "$game" "$scratch/bin/hakoron-game"
as_user() { (cd "$scratch/here" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR \
  -u XDG_DATA_HOME HOME="$scratch/home" "$@"); }
nothing_made() {
  [ -z "$(ls -A "$scratch/home")" ] || fail "$1 made $(cd "$scratch/home" && find . -mindepth 1 | head -n 3)"
  [ -z "$(ls -A "$scratch/here")" ] || fail "$1 left $(ls -A "$scratch/here") in the current folder"
}

for option in --help --version; do
  as_user "$scratch/bin/hakoron" "$option" >/dev/null 2>&1 || fail "hakoron $option failed"
  nothing_made "hakoron $option"
done

# Worksheet options alone do not start the game.
err=$(as_user "$scratch/bin/hakoron" --output x.pdf --columns 3 2>&1 >/dev/null); code=$?
[ "$code" -eq 2 ] || fail "worksheet options without --worksheet ended with $code: $err"
[ "$(wc -l <<<"$err")" -eq 1 ] || fail "worksheet options without --worksheet said more than one line: $err"
grep -q -- "^hakoron: --output.*--worksheet" <<<"$err" || fail "the message does not name hakoron, --output and --worksheet: $err"
nothing_made "worksheet options without --worksheet"

# The set and the PDF are the current folder's, and a batch hears nothing.
# One question, one cube on the floor: a count, then 64 cells of two bytes.
{ printf '\001\000\001\000'; head -c 126 /dev/zero; } >"$scratch/here/a.qes"
err=$(as_user "$scratch/bin/hakoron" --worksheet a.qes --output a.pdf 2>&1 >/dev/null); code=$?
[ "$code" -eq 0 ] || fail "the worksheet from the launcher ended with $code: $err"
[ -z "$err" ] || fail "a successful worksheet printed on standard error: $err"
[ "$(head -c 5 "$scratch/here/a.pdf" 2>/dev/null)" = "%PDF-" ] || fail "no a.pdf in the current folder"
[ -z "$(ls -A "$scratch/home")" ] || fail "the worksheet wrote into the home folder"

# A full disk, where this machine lets a test mount a small one.
if unshare -m true 2>/dev/null; then
  mkdir -p "$scratch/here/small"
  err=$(as_user unshare -m sh -c 'mount --make-rprivate / && mount -t tmpfs -o size=4k tmpfs small &&
    exec "$0" --worksheet a.qes --output small/a.pdf' "$scratch/bin/hakoron" 2>&1 >/dev/null); code=$?
  [ "$code" -eq 1 ] || fail "a worksheet on a full disk ended with $code: $err"
  grep -q "ディスクがいっぱい" <<<"$err" || fail "a full disk was not called full: $err"
else
  echo "SKIP: this machine lets no test mount a small file system"
fi

# In English every word said is English: the help with the worksheet's
# options, and the worksheet's messages given before and after it starts
# painting (an application object comes only then).
japanese() { grep -P '[\x{3040}-\x{30ff}\x{4e00}-\x{9fff}\x{ff01}-\x{ff5e}]' <<<"$1"; }
in_english() { as_user env LANGUAGE=en "$scratch/bin/hakoron" "$@" 2>&1; }
for words in "--help" "--output x.pdf" "--worksheet a.qes" "--worksheet a.qes --output a.qes" \
  "--worksheet none.qes --output b.pdf" "--worksheet a.qes --output no/folder/b.pdf"; do
  # shellcheck disable=SC2086 # the words are split on purpose
  said=$(in_english $words)
  [ -n "$said" ] || fail "hakoron $words said nothing in English"
  left=$(japanese "$said") && fail "hakoron $words left Japanese in English: $left"
done
said=$(in_english --worksheet a.qes --output a.pdf) || fail "the English worksheet was not made: $said"
[ -z "$said" ] || fail "a successful English worksheet printed: $said"
rm -f "$scratch/here/a.pdf"

[ "$failed" -eq 0 ] && echo "PASS: --help, --version, wrong options and a worksheet batch, without a display"
exit "$failed"
