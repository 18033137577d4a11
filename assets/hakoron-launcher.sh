#!/bin/bash
# Starts the game with the per-user data folder, where the children's records,
# question sets and patterns are kept; the game makes the folder when it
# starts. The current folder stays the user's, so that file names on the
# command line (a worksheet's set and PDF) are read and written where the user
# is, and --help or --version change nothing. exec -a keeps the name the user
# typed for the game's messages.
exec -a "$0" "$(dirname "$(readlink -f "$0")")/hakoron-game" \
  --data-folder "${XDG_DATA_HOME:-$HOME/.local/share}/Hakoron" "$@"
