#!/bin/sh
# The game as installed: into a temporary prefix, then from a folder outside the source and build
# trees, hmginstall lays a fresh home out from the prefix's share folder and the clubhouse runs
# headless on it; the desktop entry and metainfo validate; every program has its manual page; the
# removal takes back every installed file. Where dpkg-deb is there, the .deb holds the same.
# Arguments: build folder, source folder.
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
manifest="$build/install_manifest.txt"
# A real `make install` leaves its manifest for `make uninstall`: keep it.
[ -f "$manifest" ] && cp "$manifest" "$work/kept_manifest"
cleanup() {
  if [ -f "$work/kept_manifest" ]; then cp "$work/kept_manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; }
cp "$manifest" "$work/manifest"

programs="hollowmere hmg75 gamemenu hmgstart links75 hmginstall hmgrec hmgpic"
for p in $programs; do
  [ -x "$prefix/bin/$p" ] || fail "bin/$p is not installed"
done
for page in man6/hollowmere.6 man6/hmg75.6 man6/gamemenu.6 man6/hmgstart.6 man6/links75.6 \
            man1/hmginstall.1 man1/hmgrec.1 man1/hmgpic.1; do
  [ -s "$prefix/share/man/$page.gz" ] || fail "no manual page $page.gz"
done
gzip -dc "$prefix/share/man/man6/hmg75.6.gz" | grep -q '^\.SH "\{0,1\}SYNOPSIS' || fail "hmg75.6 has no synopsis"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x$size/apps/hollowmere.png"
  [ -s "$icon" ] || fail "no ${size}px icon"
done
[ -f "$prefix/share/hollowmere/hmgolf/ftable.crx" ] || fail "the image is not in share/hollowmere"
[ -f "$prefix/share/hollowmere/page10.GRA" ] || fail "the title picture is not in share/hollowmere"

desktop="$prefix/share/applications/hollowmere.desktop"
grep -qx 'Exec=gamemenu' "$desktop" || fail "the desktop entry does not start gamemenu"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml > "$work/as.log" 2>&1 ||
    { cat "$work/as.log"; fail "appstreamcli validate"; }
fi

# From elsewhere, with nothing pointing at the source or build trees.
mkdir "$work/elsewhere" && cd "$work/elsewhere" || fail "cd"
unset HOLLOWMERE_DATA HOLLOWMERE_HOME
"$prefix/bin/hmginstall" --home "$work/home" > "$work/out" 2>&1 || { cat "$work/out"; fail "hmginstall"; }
grep -q "from $prefix/share/hollowmere (the share folder beside the program)" "$work/out" ||
  { cat "$work/out"; fail "hmginstall does not name the installed image"; }
case "$(cat "$work/out")" in *"$source"*|*"$build"*) fail "hmginstall used a tree: $(cat "$work/out")";; esac
# An existing empty folder gets the same files as a new one.
mkdir "$work/empty"
"$prefix/bin/hmginstall" --home "$work/empty" > "$work/out2" 2>&1 || { cat "$work/out2"; fail "hmginstall on an empty folder"; }
count() { sed -n 's/.*, \([0-9]*\) files).*/\1/p' "$1"; }
[ -n "$(count "$work/out")" ] && [ "$(count "$work/out")" = "$(count "$work/out2")" ] ||
  fail "a new home and an empty folder differ: $(head -1 "$work/out") / $(head -1 "$work/out2")"
"$prefix/bin/hmg75" --headless --home "$work/home" --keys-text 'wait:2' --shot "$work/clubhouse.png" \
  > "$work/run.log" 2>&1 || { cat "$work/run.log"; fail "the clubhouse does not run headless"; }
[ -s "$work/clubhouse.png" ] || fail "no screenshot of the clubhouse"
"$prefix/bin/hmg75" --version | grep -q '(Hollowmere)' || fail "hmg75 --version"

# A moved prefix without the image names the places it looked in, in one line.
mv "$prefix/share/hollowmere" "$work/moved"
"$prefix/bin/hmginstall" --home "$work/home2" > "$work/out" 2>&1 && fail "hmginstall without an image succeeded"
[ "$(wc -l < "$work/out")" -eq 1 ] && grep -q "no installation image found" "$work/out" ||
  { cat "$work/out"; fail "the missing image is not one clear line"; }
HOLLOWMERE_DATA="$work/moved" "$prefix/bin/hmginstall" --home "$work/home2" > "$work/out" 2>&1 ||
  { cat "$work/out"; fail "HOLLOWMERE_DATA is not used"; }
mv "$work/moved" "$prefix/share/hollowmere"

# Started as the desktop entry starts it, in a window on an account without a home: the home
# is laid out first, then the start menu shows.
if command -v xvfb-run > /dev/null; then
  cat > "$work/desktop.sh" << EOF2
HOLLOWMERE_HOME="$work/desk" "$prefix/bin/gamemenu" --shot "$work/desk.png" 2> "$work/desk.err" &
pid=\$!
sleep 2
kill -TERM \$pid
wait \$pid
EOF2
  # A server number of its own: "-a" races with other tests that start one at the same time.
  xvfb-run -n $((200 + $$ % 500)) -s "-screen 0 1280x1024x24" sh "$work/desktop.sh" || { cat "$work/desk.err"; fail "gamemenu in a window"; }
  [ -f "$work/desk/drive_c/hmgolf/ftable.crx" ] || { cat "$work/desk.err"; fail "no home laid out from the desktop"; }
  [ -s "$work/desk.png" ] || fail "no window screenshot of the start menu"
fi

# Removal: every file of the manifest goes, and the image's folders with them.
sh "$source/tools/uninstall.sh" "$work/manifest" > /dev/null || fail "uninstall"
left=$(find "$prefix" -type f -o -type l | head -5)
[ -z "$left" ] || fail "left after uninstall: $left"
[ ! -d "$prefix/share/hollowmere" ] || fail "share/hollowmere is left after uninstall"

# The package, where the tools to build it are there.
if command -v dpkg-deb > /dev/null && command -v cpack > /dev/null && command -v fakeroot > /dev/null &&
   [ -f "$build/CPackConfig.cmake" ]; then
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb") > "$work/deb.log" 2>&1 ||
    { cat "$work/deb.log"; fail "cpack"; }
  deb=$(ls "$work"/deb/hollowmere_*.deb 2> /dev/null | head -1)
  [ -n "$deb" ] || fail "no .deb made"
  dpkg-deb -c "$deb" | awk '{print $6}' > "$work/contents"
  for want in ./usr/bin/hollowmere ./usr/bin/hmg75 ./usr/bin/gamemenu ./usr/bin/hmginstall \
              ./usr/bin/hmgrec ./usr/bin/hmgpic ./usr/share/hollowmere/hmgolf/ftable.crx \
              ./usr/share/hollowmere/page10.GRA ./usr/share/applications/hollowmere.desktop \
              ./usr/share/icons/hicolor/48x48/apps/hollowmere.png \
              ./usr/share/icons/hicolor/256x256/apps/hollowmere.png \
              ./usr/share/man/man6/hmg75.6.gz ./usr/share/man/man1/hmgrec.1.gz; do
    grep -qx "$want" "$work/contents" || fail "the .deb has no $want"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libsdl2 libpng zlib1g libinih libcairo libfontconfig fonts-dejavu-core; do
    echo "$depends" | grep -q "$lib" || fail "the .deb does not depend on $lib: $depends"
  done
else
  echo "the .deb is not checked: dpkg-deb, fakeroot or cpack is missing"
fi
echo "ok"
