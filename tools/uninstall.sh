#!/bin/sh
# make uninstall: removes the files that the last `make install` wrote (its install manifest),
# then the folders of ours that are left empty.
set -e
manifest="${1:-build/install_manifest.txt}"
if [ ! -f "$manifest" ]; then
  echo "uninstall: no $manifest; nothing was installed from this build folder" >&2
  exit 1
fi
removed=0
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  if [ -e "$file" ] || [ -L "$file" ]; then
    rm -f -- "$file"
    removed=$((removed + 1))
  fi
done < "$manifest"
# The image's folders are ours alone; shared folders (bin, man1) are left when not empty.
while IFS= read -r file || [ -n "$file" ]; do
  case "$file" in
    */share/hollowmere/*)
      root="${file%%/share/hollowmere/*}/share/hollowmere"
      [ -d "$root" ] && find "$root" -depth -type d -empty -delete
      ;;
  esac
done < "$manifest"
echo "Removed $removed files listed in $manifest."
