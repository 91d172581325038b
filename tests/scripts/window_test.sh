#!/bin/sh
# The one real-window check: the test card in the SDL window under Xvfb, a key typed with
# xdotool, the window's F12 screenshot compared with the headless screenshot of the same state.
# Arguments: build folder, source folder.
build=$1
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "window test skipped: xvfb-run or xdotool is missing"
    exit 0
fi
tool=$(cd "$build" && pwd)/bin/hmgpic
[ -x "$tool" ] || { echo "window test: $tool is not built"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/window/drive_c" "$work/headless/drive_c"

# Headless: Space switches to the second palette; the script then ends with a screenshot.
"$tool" testcard --headless --home "$work/headless" --keys-text "Space" \
    --shot "$work/headless.png" >/dev/null 2>&1
[ -s "$work/headless.png" ] || { echo "window test: no headless screenshot"; exit 1; }

cat >"$work/drive.sh" <<SCRIPT
"$tool" testcard --home "$work/window" 2>"$work/window.err" &
pid=\$!
window=
for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    window=\$(xdotool search --name Hollowmere 2>/dev/null | head -1)
    [ -n "\$window" ] && break
    sleep 0.25
done
[ -n "\$window" ] || { kill \$pid; echo "no window"; exit 1; }
sleep 0.5
xdotool key --window "\$window" space
sleep 0.5
xdotool key --window "\$window" F12
sleep 0.5
xdotool key --window "\$window" Escape
wait \$pid
SCRIPT
if ! xvfb-run -a -s "-screen 0 1280x1024x24" sh "$work/drive.sh"; then
    echo "window test: the window run failed"; cat "$work/window.err"; exit 1
fi
shot=$(ls "$work"/window/hollowmere-*.png 2>/dev/null | head -1)
[ -n "$shot" ] || { echo "window test: F12 wrote no screenshot"; cat "$work/window.err"; exit 1; }
if ! cmp -s "$shot" "$work/headless.png"; then
    echo "window test: the window's screenshot differs from the headless one"
    exit 1
fi
echo "window test passed"
