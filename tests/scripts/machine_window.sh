#!/bin/sh
# The real window under Xvfb: keys typed with xdotool reach the program as the same BIOS keys
# as a headless script's, and the window's final screenshot equals the headless one.
build="$1"
bin="$build/bin/hollowmere"
for tool in xvfb-run xdotool; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (tools/setup.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/drive.sh" << EOF2
"$bin" keytest --home "$work/home" --shot "$work/window.png" 2> "$work/err" &
pid=\$!
wid=\$(timeout 10 xdotool search --sync --onlyvisible --pid \$pid | head -1)
[ -n "\$wid" ] || { kill \$pid; echo "no window"; exit 1; }
sleep 0.5
xdotool windowfocus --sync \$wid
xdotool key --window \$wid a F1 shift+Tab Return
sleep 1.5
# SDL turns SIGTERM into a quit event: the run ends as when the window is closed.
kill -TERM \$pid
wait \$pid
EOF2
timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" sh "$work/drive.sh" ||
  { echo "FAIL: window run: $(cat "$work/err")"; exit 1; }
"$bin" keytest --headless --home "$work/home" --keys-text 'a F1 Shift+Tab Enter' \
  --shot "$work/headless.png" || { echo "FAIL: headless run"; exit 1; }
cmp -s "$work/window.png" "$work/headless.png" || {
  echo "FAIL: the window's screenshot differs from the headless one"
  exit 1
}
echo ok
