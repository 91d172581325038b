#!/bin/sh
# make play: installs a fresh home when there is none, then starts the start menu in the window
# (the clubhouse, or the picture tool's test card, while the start menu is not built yet).
set -e
build="${1:-build}"
bin="$build/bin"
if [ -n "$HOLLOWMERE_HOME" ]; then
  home="$HOLLOWMERE_HOME"
elif [ -n "$XDG_DATA_HOME" ]; then
  home="$XDG_DATA_HOME/hollowmere"
else
  home="$HOME/.local/share/hollowmere"
fi
# A home that a headless run made has no game in it yet: the installer fills it (it changes
# nothing in a home that is installed already).
if [ -x "$bin/hmginstall" ] && { [ ! -d "$home" ] || [ ! -d "$home/drive_c/hmgolf" ]; }; then
  "$bin/hmginstall" --home "$home"
fi
programs=$("$bin/hollowmere" --programs 2>/dev/null || true)
if echo "$programs" | grep -qx gamemenu; then
  exec "$bin/gamemenu"
elif echo "$programs" | grep -qx hmg75; then
  exec "$bin/hmg75"
else
  exec "$bin/hmgpic" testcard
fi
