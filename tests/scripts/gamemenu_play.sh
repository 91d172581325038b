#!/bin/sh
# The start menu with the real binaries: Play hands over to the launcher and the clubhouse;
# the restart page ends the session without touching the home; a home without a game says so.
build="$1"
bin="$build/bin"
for tool in gamemenu hmginstall; do
  [ -x "$bin/$tool" ] || { echo "no $bin/$tool: build it first"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
home="$work/home"
"$bin/hmginstall" --home "$home" > /dev/null || fail "hmginstall"

"$bin/gamemenu" --headless --home "$home" --trace "$work/t1" \
  --keys-text 'Down Down Down Enter wait:2' 2> "$work/err" || fail "play: $(cat "$work/err")"
programs=$(grep '^program ' "$work/t1" | head -3 | tr '\n' ' ')
[ "$programs" = "program gamemenu program hmgstart program hmg75 " ] ||
  fail "programs started: $programs"

touch "$work/stamp"
"$bin/gamemenu" --headless --home "$home" --trace "$work/t2" \
  --keys-text 'Alt+E Alt+R Enter' 2> "$work/err" || fail "restart status $?"
grep -qx 'gamemenu: The program restarted the computer: the session ends here.' "$work/err" ||
  fail "restart message: $(cat "$work/err")"
[ "$(tail -n 1 "$work/t2")" = "restart" ] || fail "trace ends: $(tail -n 1 "$work/t2")"
changed=$(find "$home" -newer "$work/stamp")
[ -z "$changed" ] || fail "the restart wrote $changed"

if "$bin/gamemenu" --headless --home "$work/empty" --keys-text 'x' 2> "$work/err"; then
  fail "a home without a game ran"
fi
grep -q 'gamemenu: no game installed in C:\\HMGOLF of .*; run hmginstall' "$work/err" ||
  fail "no-game message: $(cat "$work/err")"
echo "ok"
