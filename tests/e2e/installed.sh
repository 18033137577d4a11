#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs a journey on the installed
# launcher, as a family would start it from the desktop; the launcher must
# make the per-user data folder on first use.
set -euo pipefail
build="$1"
journey="$2"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for part in bin/hakoron bin/hakoron-game lib/hakoron/hakoron-parent-view.so share/applications/hakoron.desktop \
            share/hakoron/help/0.html share/hakoron/voices/Wav1.wav share/icons/hicolor/128x128/apps/hakoron.png; do
  [ -e "$prefix/$part" ] || { echo "FAIL: $part was not installed"; exit 1; }
done

export HOME="$prefix/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
"$(dirname "$0")/$journey.sh" "$prefix/bin/hakoron"
[ -d "$HOME/.local/share/Hakoron" ] || { echo "FAIL: the launcher made no data folder"; exit 1; }
echo "PASS: installed and started from $prefix"
