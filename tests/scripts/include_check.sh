#!/bin/sh
# Every program but the clubhouse stands on platform/ and shared/ alone: no file of gamemenu/,
# engine/, launcher/ or tools/ includes clubhouse/ (tools/hollowmere.cpp registers every program
# and may).
# Usage: include_check.sh BUILD_DIR SOURCE_DIR
root="${2:-$(dirname "$0")/../..}"
found=$(cd "$root" && find gamemenu engine launcher tools -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) \
    ! -path tools/hollowmere.cpp -print 2>/dev/null | sort |
  xargs -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]clubhouse/')
if [ -n "$found" ]; then
  echo "$found"
  echo "These files include clubhouse/; what two programs share belongs in shared/." >&2
  exit 1
fi
