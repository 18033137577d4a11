#!/usr/bin/env bash
# Checks the Debian package as Debian's and freedesktop's own tools see it.
# Usage: check.sh <check> <package.deb> <version>
#   lintian       no errors and no warnings from lintian (notes are shown)
#   hardening     hardening-check finds every protection in the game and modules
#   copyright     the copyright file is machine-readable, GPL-3.0-or-later
#   remove        removing the package leaves no file and no "rc" state
#   contents      version, dependencies, programs, icons, manual, documents,
#                 both languages' voices and help pages
#   metainfo      appstreamcli validates the software-centre metadata
#   desktop-entry desktop-file-validate has nothing to say
#   manual        man renders both pages without a warning, every option told
#   command-line  the packaged game's --help and --version need no display
#   worksheet     the installed launcher writes a worksheet where it is run
set -euo pipefail
check="$1"
package="$2"
version="$3"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$package" "$root"
id=org.hakoron.hakoron
fail() { echo "FAIL: $*"; exit 1; }

case "$check" in
lintian)
  lintian --fail-on error,warning --display-info "$package"
  echo "PASS: lintian found no errors and no warnings"
  ;;

hardening)
  # Every ELF file in the package; the game and both modules must be among them.
  objects=()
  while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] && objects+=("$file")
  done < <(find "$root" -type f -print0 | sort -z)
  listed=$(printf '%s\n' "${objects[@]#"$root/"}")
  for part in usr/bin/hakoron-game usr/lib/hakoron/hakoron-parent-view.so usr/lib/hakoron/hakoron_print_preview.so; do
    grep -qx "$part" <<<"$listed" || fail "$part is not an ELF file in the package: $listed"
  done
  # hardening-check reads control-flow protection from the mark the linker
  # sets only when every object linked in has it, and Debian 12's C library
  # start files (crt1.o, crti.o, crtn.o) have none: it says "no" for every
  # program Debian 12 ships, dpkg included. Its verdict is set aside and the
  # code itself is looked at instead: with -fcf-protection every function
  # that can be reached through a pointer starts with endbr64 (half to three
  # quarters of the functions here), without it none of the program's own.
  marked_share() {
    local starts marks
    starts=$(readelf --debug-dump=frames "$1" 2>/dev/null | sed -n 's/.* pc=0*\([0-9a-f]*\)\.\..*/\1/p' | sort -u)
    marks=$(objdump -d --no-show-raw-insn "$1" | sed -nE 's/^ *([0-9a-f]+):\s+endbr64.*/\1/p' | sort -u)
    echo "$(comm -12 <(echo "$starts") <(echo "$marks") | wc -l) $(wc -l <<<"$starts")"
  }
  fortified=0
  for object in "${objects[@]}"; do
    name=${object#"$root/"}
    # Its exit status counts the fortification verdict, judged below instead.
    report=$(hardening-check --verbose --nocfprotection "$object" 2>&1 || true)
    echo "$report"
    grep -q '^ Stack protected: ' <<<"$report" || fail "hardening-check could not read $name"
    # "unknown" is a check that cannot judge the file, "(ignored)" one that
    # does not apply to it (a module is not an executable).
    missing=$(grep -E ': no\b' <<<"$report" | grep -vF '(ignored)' | grep -v 'Fortify Source functions' || true)
    [ -z "$missing" ] || fail "$name lacks: $missing"
    # Fortified calls are those whose buffer size the compiler knows; a
    # module whose only calls are copies and fills of buffers sized while it
    # runs (containers) has none to show, whatever the flags. Any other
    # unprotected function is a failure, and some file must show fortified
    # calls, which proves -D_FORTIFY_SOURCE is in the build.
    if grep -q 'Fortify Source functions: yes' <<<"$report"; then
      fortified=$((fortified + 1))
    elif grep -q 'Fortify Source functions: no' <<<"$report"; then
      others=$(sed -n 's/^\tunprotected: //p' <<<"$report" | grep -vxE 'memcpy|memmove|memset' || true)
      [ -z "$others" ] || fail "$name calls unfortified $(tr '\n' ' ' <<<"$others")"
    fi
    read -r marked functions < <(marked_share "$object")
    echo " Functions starting with endbr64: $marked of $functions"
    [ $((3 * marked)) -ge "$functions" ] && [ "$marked" -gt 0 ] \
      || fail "$name: only $marked of its $functions functions start with endbr64 (built without -fcf-protection?)"
  done
  [ "$fortified" -gt 0 ] || fail "no file of the package has a fortified call (built without -D_FORTIFY_SOURCE?)"
  echo "PASS: hardening-check finds every protection in ${#objects[@]} programs and modules"
  ;;

copyright)
  # Read as Debian's own parser reads it, strictly: a file that is not in the
  # machine-readable format, or a licence without its text, stops it.
  /usr/bin/python3 - "$root/usr/share/doc/hakoron/copyright" <<'PY' || fail "the copyright file is not as it should be"
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as file:
    copyright = Copyright(file, strict=True)
licences = {paragraph.license.synopsis: paragraph.license.text for paragraph in copyright.all_license_paragraphs()}
problems = []
for path in ("usr/bin/hakoron-game", "usr/share/hakoron/help/0.html", "usr/share/hakoron/voices/Wav1.wav"):
    paragraph = copyright.find_files_paragraph(path)
    if paragraph is None or paragraph.license.synopsis != "GPL-3.0-or-later":
        problems.append(f"{path} is not under GPL-3.0-or-later")
text = licences.get("GPL-3.0-or-later", "")
if "/usr/share/common-licenses/GPL-3" not in text or "version 3" not in text:
    problems.append("no licence paragraph for GPL-3.0-or-later that points to the GPL's text")
for problem in problems:
    print("FAIL:", problem)
sys.exit(1 if problems else 0)
PY
  echo "PASS: the copyright file is machine-readable and names GPL-3.0-or-later"
  ;;

remove)
  # Nothing in the package needs a maintainer script (the modules are opened
  # by path, not through the linker's cache), and a postrm alone keeps a
  # removed package listed until it is purged.
  scripts=$(dpkg-deb --ctrl-tarfile "$package" | tar -t | sed 's:^\./::' | grep -xE 'preinst|postinst|prerm|postrm|config' || true)
  [ -z "$scripts" ] || fail "the package has maintainer scripts: $(tr '\n' ' ' <<<"$scripts")"
  # dpkg with a database of its own in a scratch root: nothing else is
  # installed there.
  dpkg_root=$(mktemp -d)
  trap 'rm -rf "$root" "$dpkg_root"' EXIT
  mkdir -p "$dpkg_root/var/lib/dpkg/info" "$dpkg_root/var/lib/dpkg/updates"
  touch "$dpkg_root/var/lib/dpkg/status"
  in_root() { dpkg --root="$dpkg_root" --force-depends --force-not-root "$@"; }
  said=$(in_root --install "$package" 2>&1) || fail "the package does not install into a scratch root: $said"
  said=$(in_root --remove hakoron 2>&1) || fail "the package does not remove: $said"
  state=$(dpkg-query --root="$dpkg_root" -W -f='${db:Status-Abbrev}' hakoron 2>/dev/null || true)
  [ -z "$state" ] || fail "after removal dpkg still lists hakoron as '$state'"
  left=$(find "$dpkg_root" -path "$dpkg_root/var" -prune -o -mindepth 1 -print)
  [ -z "$left" ] || fail "removal left $left"
  echo "PASS: removing the package leaves no file and nothing for dpkg to purge"
  ;;

contents)
  field() { dpkg-deb -f "$package" "$1"; }
  [ "$(field Package)" = hakoron ] || fail "the package is called $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "the package has version $(field Version), the project $version"
  [ "$(basename "$package")" = "hakoron_${version}_$(field Architecture).deb" ] || fail "the file is called $(basename "$package")"
  # What the game opens while it runs, which dpkg-shlibdeps cannot see, and
  # one library it does see.
  depends=$(field Depends)
  for needed in libsdl2-mixer-2.0-0 libqt6sql6-sqlite qt6-translations-l10n fonts-ipafont-gothic \
                timgm6mb-soundfont libqt6widgets6; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
  done
  for part in usr/bin/hakoron usr/bin/hakoron-game usr/share/hakoron/help/0.html usr/share/hakoron/voices/Wav1.wav \
              usr/share/hakoron/hakoron.png usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
              usr/share/man/man6/hakoron.6.gz usr/share/doc/hakoron/copyright usr/share/doc/hakoron/changelog.gz; do
    [ -f "$root/$part" ] || fail "$part is not in the package"
  done
  [ -x "$root/usr/bin/hakoron" ] && [ -x "$root/usr/bin/hakoron-game" ] || fail "the programs are not executable"
  # Every counting voice file of both languages, each a sound, and every
  # help page in English beside its Japanese one.
  count_wavs() { find "$1" -maxdepth 1 -name 'Wav*.wav' -type f | wc -l; }
  voices="$root/usr/share/hakoron/voices"
  [ "$(count_wavs "$voices")" -eq 45 ] || fail "the package has $(count_wavs "$voices") Japanese voice files, not 45"
  [ "$(count_wavs "$voices/en")" -eq 117 ] || fail "the package has $(count_wavs "$voices/en") English voice files, not 117"
  not_sound=$(find "$voices" -name 'Wav*.wav' -type f -exec file -b {} + | grep -cv 'RIFF (little-endian) data, WAVE audio, Microsoft PCM, 16 bit, mono 22050 Hz' || true)
  [ "$not_sound" -eq 0 ] || fail "$not_sound voice files are not 16-bit mono WAV sounds"
  help="$root/usr/share/hakoron/help"
  for page in "$help"/*.html; do
    [ -f "$help/en/$(basename "$page")" ] || fail "help/$(basename "$page") has no English page in the package"
  done
  [ -f "$help/en/style.css" ] || fail "the English help pages have no style sheet in the package"
  [ "$(readlink "$root/usr/share/man/man6/hakoron-game.6.gz")" = hakoron.6.gz ] || fail "hakoron-game.6.gz is no link to hakoron.6.gz"
  zcat "$root/usr/share/doc/hakoron/changelog.gz" | head -n 1 | grep -q "^hakoron ($version) " \
    || fail "the changelog's last entry is not $version"
  # Each theme icon is as large as its folder says, and square.
  for side in 16 22 24 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${side}x${side}/apps/hakoron.png"
    [ -f "$icon" ] || fail "no ${side}x${side} icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${side}x${side}" ] \
      || fail "the ${side}x${side} icon is $(identify -format '%wx%h' "$icon")"
    # The corners are the transparent ground, the middle is a cube.
    [ "$(convert "$icon" -format '%[fx:p{0,0}.a]' info:)" = 0 ] || fail "the ${side}x${side} icon has no transparent corner"
    [ "$(convert "$icon" -format '%[fx:p{w/2,h/2}.a]' info:)" = 1 ] || fail "the ${side}x${side} icon is empty in the middle"
  done
  echo "PASS: version $version, dependencies, programs, icons, manual and documents are in the package"
  ;;

metainfo)
  metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
  appstreamcli validate --no-net "$metainfo"
  # The desktop entry it names is the one in the package.
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [ -f "$root/usr/share/applications/$launchable" ] || fail "the metadata names $launchable, which is not in the package"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
  echo "PASS: the software-centre metadata is valid and belongs to the desktop entry"
  ;;

desktop-entry)
  said=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $said"
  [ -z "$said" ] || fail "desktop-file-validate: $said"
  # The entry starts the launcher and shows the icon that is in the package.
  grep -qx 'Exec=hakoron' "$root/usr/share/applications/$id.desktop" || fail "the entry does not start hakoron"
  grep -qx 'Icon=hakoron' "$root/usr/share/applications/$id.desktop" || fail "the entry does not show the hakoron icon"
  echo "PASS: desktop-file-validate has nothing to say about the desktop entry"
  ;;

manual)
  for page in hakoron hakoron-game; do
    file="$root/usr/share/man/man6/$page.6.gz"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null) \
      || fail "man could not read $page.6.gz: $warnings"
    [ -z "$warnings" ] || fail "man warns about $page.6.gz: $warnings"
    # Without hyphenation, so that no word is split across lines.
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= man --no-hyphenation -l "$file" 2>&1 | col -b)
    for part in NAME SYNOPSIS DESCRIPTION OPTIONS "CLASS MODE" FILES ENVIRONMENT "EXIT STATUS" \
                .local/share/Hakoron "<child>.dat" "<child>.wrg" "<set>.qes" "<child><pattern>.ptn" \
                hakoron-history.sqlite .hakoron.lock Wav1.wav Hakoron.conf HAKORON_DATABASE HAKORON_CLASS \
                GPL-3 "Hakoron $version"; do
      grep -qF -- "$part" <<<"$text" || fail "$page.6 does not say $part"
    done
    # Every option the packaged game lists in its --help has an entry of its
    # own under OPTIONS.
    options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/hakoron-game" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
    [ -n "$options" ] || fail "the packaged game lists no options"
    entries=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$text")
    for option in $options; do
      grep -qE -- "^ +(-[a-z], )?$option( |$)" <<<"$entries" || fail "$page.6 has no entry for $option under OPTIONS"
    done
    # Each exit status has its own entry.
    statuses=$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$text" | grep -oE '^ +[0-9]+$' | tr -d ' ' | tr '\n' ' ')
    [ "$statuses" = "0 1 2 " ] || fail "$page.6 gives the exit statuses '$statuses', not 0, 1 and 2"
  done
  echo "PASS: both manual pages render without a warning and tell every option"
  ;;

command-line)
  "$(dirname "$0")/../app/without_display.sh" "$root/usr/bin/hakoron-game" "$version" "$root/usr/bin/hakoron"
  ;;

worksheet)
  # The launcher where the package puts it, run in a folder of sets. A set of
  # the same name in the data folder must not be the one printed: the one
  # here has seven questions (three pages: six heaps, one, the answer key),
  # the one there a single question (two pages).
  scratch=$(mktemp -d)
  trap 'rm -rf "$root" "$scratch"' EXIT
  mkdir -p "$scratch/home" "$scratch/share/Hakoron" "$scratch/sets"
  # A question is 64 cells of two bytes; here one cube on the floor.
  question() { printf '\001\000'; head -c 126 /dev/zero; }
  { printf '\007\000'; for _ in 1 2 3 4 5 6 7; do question; done; } >"$scratch/sets/a.qes"
  { printf '\001\000'; question; } >"$scratch/share/Hakoron/a.qes"
  before=$(cd "$scratch/share" && find . -printf '%p %s %T@\n' | sort)
  said=$(cd "$scratch/sets" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME HOME="$scratch/home" \
    XDG_DATA_HOME="$scratch/share" "$root/usr/bin/hakoron" --worksheet a.qes --output a.pdf 2>&1) \
    || fail "hakoron --worksheet a.qes --output a.pdf failed: $said"
  [ "$(head -c 5 "$scratch/sets/a.pdf" 2>/dev/null)" = "%PDF-" ] || fail "no PDF a.pdf in the current folder: $(ls -A "$scratch/sets")"
  pages=$(pdfinfo "$scratch/sets/a.pdf" | sed -n 's/^Pages: *//p')
  [ "$pages" = 3 ] || fail "a.pdf has $pages pages, not the 3 of the current folder's set"
  [ "$(cd "$scratch/share" && find . -printf '%p %s %T@\n' | sort)" = "$before" ] \
    || fail "the worksheet changed the data folder: $(cd "$scratch/share" && find . | sort)"
  [ -z "$(ls -A "$scratch/home")" ] || fail "the worksheet wrote into the home folder: $(ls -A "$scratch/home")"
  echo "PASS: the installed hakoron read a.qes and wrote a.pdf in the current folder"
  ;;

*)
  fail "no check called $check"
  ;;
esac
