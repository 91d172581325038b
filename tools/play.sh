#!/bin/sh
# make play: installs a fresh home when there is none, then starts the start menu in the window,
# in the game folder of the drive the game is installed on.
set -e
build="${1:-build}"
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "make play: no display (DISPLAY and WAYLAND_DISPLAY are unset): the window needs a desktop; without one, run build/bin/gamemenu --headless --keys-text '...' --shot FILE.png" >&2
  exit 1
fi
bin="$build/bin"
if [ -n "$HOLLOWMERE_HOME" ]; then
  home="$HOLLOWMERE_HOME"
elif [ -n "$XDG_DATA_HOME" ]; then
  home="$XDG_DATA_HOME/hollowmere"
else
  home="$HOME/.local/share/hollowmere"
fi
# The installed drive: the first drive folder of the home that holds hmgolf.
installed() {
  for dir in "$home"/drive_*; do
    if [ -d "$dir/hmgolf" ]; then
      letter=${dir##*/drive_}
      printf '%s' "$letter" | tr 'a-z' 'A-Z'
      return
    fi
  done
}
# A home that a headless run made has no game in it yet: the installer fills it (it changes
# nothing in a home that is installed already).
if [ -z "$(installed)" ]; then
  "$bin/hmginstall" --home "$home"
fi
exec "$bin/gamemenu" --home "$home" --dir "$(installed):\\HMGOLF"
