#!/usr/bin/env bash
# Checks the Debian package as Debian's and freedesktop's own tools see it.
# Usage: check.sh <check> <package.deb> <version>
#   lintian       no errors from lintian (warnings and notes are shown)
#   contents      version, dependencies, programs, icons, manual, documents
#   metainfo      appstreamcli validates the software-centre metadata
#   desktop-entry desktop-file-validate has nothing to say
#   manual        man renders both pages without a warning
#   command-line  the packaged game's --help and --version need no display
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
  lintian --fail-on error --display-info "$package"
  echo "PASS: lintian found no errors"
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
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$file" 2>&1 | col -b)
    for part in NAME SYNOPSIS DESCRIPTION OPTIONS FILES --help --version .local/share/Hakoron \
                hakoron-history.sqlite "Hakoron $version"; do
      grep -qF -- "$part" <<<"$text" || fail "$page.6 does not say $part"
    done
  done
  echo "PASS: both manual pages render without a warning"
  ;;

command-line)
  "$(dirname "$0")/../app/without_display.sh" "$root/usr/bin/hakoron-game" "$version"
  ;;

*)
  fail "no check called $check"
  ;;
esac
