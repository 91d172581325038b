#!/bin/sh
# Fails when program code reaches the host directly instead of through the machine: fopen,
# std::filesystem, time(), getenv, system() or exit() in the program folders.
# Usage: check_host_calls.sh [SOURCE_DIR]
root="${1:-$(dirname "$0")/..}"
status=0
for dir in clubhouse shared gamemenu launcher engine; do
  [ -d "$root/$dir" ] || continue
  found=$(find "$root/$dir" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) -print |
    sort | while read -r file; do
      # Comments do not count: drop // to the end of each line before looking.
      awk -v f="$file" '{
        line = $0; sub(/\/\/.*$/, "", line)
        if (line ~ /(^|[^A-Za-z0-9_])fopen[ \t]*\(/ ||
            line ~ /std::filesystem/ || line ~ /#include[ \t]*<filesystem>/ ||
            line ~ /::time[ \t]*\(/ ||
            line ~ /(^|[^A-Za-z0-9_.>:])time[ \t]*\([ \t]*(nullptr|NULL|0)?[ \t]*\)/ ||
            line ~ /(^|[^A-Za-z0-9_])getenv[ \t]*\(/ ||
            line ~ /(^|[^A-Za-z0-9_.>:])system[ \t]*\(/ || line ~ /std::system[ \t]*\(/ ||
            line ~ /(^|[^A-Za-z0-9_.>:])exit[ \t]*\(/ || line ~ /std::exit[ \t]*\(/)
          print f ":" NR ": " $0
      }' "$file"
    done)
  if [ -n "$found" ]; then
    echo "$found"
    status=1
  fi
done
if [ "$status" != 0 ]; then
  echo "Program code must reach the host through platform::Machine (see the lines above)." >&2
fi
exit $status
