#!/usr/bin/env bash
# Fails when the program itself needs Qt Charts or Qt OpenGL, whose loading
# every start would pay for, or when the parent's view module does not: then
# this check would be looking at the wrong files.
set -euo pipefail
program="$1"
module="$2"
needed() { readelf -d "$1" | grep NEEDED || true; }
# Qt's own modules, by name: the system's GL dispatch library (libOpenGL) is
# what Qt Gui itself may bring along in some builds.
if needed "$program" | grep -E 'libQt6(Charts|OpenGL)'; then
  echo "FAIL: the program needs the libraries above at start"; exit 1
fi
if ! needed "$module" | grep -q Charts; then
  echo "FAIL: the parent's view module does not need Qt Charts"; exit 1
fi
echo "PASS: Qt Charts is needed by the module only"
