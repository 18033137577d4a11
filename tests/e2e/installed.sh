#!/usr/bin/env bash
# Installs the program into a scratch root and runs a journey on the installed
# launcher, as a family would start it from the desktop; the launcher must
# make the per-user data folder on first use and find its game beside itself.
# Usage: installed.sh <build folder | package.deb> <journey>
# A build folder is installed with cmake --install; a Debian package is
# unpacked with dpkg -x and used from the root's usr folder.
set -euo pipefail
from="$1"
journey="$2"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

if [[ "$from" == *.deb ]]; then
  dpkg -x "$from" "$root"
  prefix="$root/usr"
else
  cmake --install "$from" --prefix "$root" >/dev/null
  prefix="$root"
fi
for part in bin/hakoron bin/hakoron-game lib/hakoron/hakoron-parent-view.so lib/hakoron/hakoron_print_preview.so share/applications/org.hakoron.hakoron.desktop share/hakoron/help/0.html \
            share/hakoron/voices/Wav1.wav share/icons/hicolor/128x128/apps/hakoron.png; do
  [ -e "$prefix/$part" ] || { echo "FAIL: $part was not installed"; exit 1; }
done

export HOME="$root/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
"$(dirname "$0")/$journey.sh" "$prefix/bin/hakoron"
[ -d "$HOME/.local/share/Hakoron" ] || { echo "FAIL: the launcher made no data folder"; exit 1; }
echo "PASS: installed and started from $prefix"
