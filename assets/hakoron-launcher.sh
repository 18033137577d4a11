#!/bin/sh
# Starts the game in the per-user data folder, where the children's records,
# question sets and patterns are kept; the folder is made on first use.
data="${XDG_DATA_HOME:-$HOME/.local/share}/Hakoron"
mkdir -p "$data" && cd "$data" || exit 1
exec "$(dirname "$(readlink -f "$0")")/hakoron-game" "$@"
