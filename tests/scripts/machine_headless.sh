#!/bin/sh
# The host binary headless: a key script drives the key test program; bad input stops the run
# with one clear message before anything runs.
build="$1"
bin="$build/bin/hollowmere"
[ -x "$bin" ] || { echo "no $bin"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf 'F10 Alt+Q  # keys\n"a#" wait:2 shot:%s/mid.png Enter\n' "$work" > "$work/keys"
"$bin" keytest --headless --home "$work/home" --keys "$work/keys" --time 23:59:59 \
  --trace "$work/trace" --shot "$work/end.png" --wav "$work/sound.wav" 2> "$work/err" ||
  fail "keytest run: $(cat "$work/err")"
expected='program keytest
key (0, 68)
key (0, 16)
key (97, 30)
key (35, 4)
key (13, 28)
script ended'
[ "$(cat "$work/trace")" = "$expected" ] || fail "trace was: $(cat "$work/trace")"
for f in mid.png end.png sound.wav home/hollowmere.ini home/drive_c; do
  [ -e "$work/$f" ] || fail "$f was not written"
done

# A bad word: non-zero, the word and its place named, no program started.
if "$bin" keytest --headless --home "$work/home" --keys-text 'Enter F99' --trace "$work/t2" \
  2> "$work/err"; then
  fail "a bad script ran"
fi
grep -q 'word 2 (line 1, column 7): unknown key "F99"' "$work/err" || fail "message: $(cat "$work/err")"
[ ! -e "$work/t2" ] || fail "a bad script started the program"

# A wrong settings line: the file and the line are named.
printf '[drives]\nC = drive_c\n[window]\nscale = huge\n' > "$work/home/hollowmere.ini"
if "$bin" keytest --headless --home "$work/home" 2> "$work/err"; then fail "bad settings ran"; fi
grep -q 'hollowmere.ini line 4: scale is 0' "$work/err" || fail "message: $(cat "$work/err")"

# The program named by the link.
[ -e "$build/bin/hmg75" ] || fail "no hmg75 link"
echo "ok"
