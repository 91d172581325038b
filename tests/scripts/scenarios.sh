#!/bin/sh
# Plays every scenario of tests/scenarios as a player would: a fresh installation with the
# scenario's start/ files laid over C:\hmgolf, its keys through the launcher headless at 9:05,
# then checks the programs started (expect/trace), the files (expect/files.txt) and every shot
# (expect/NAME.txt for NAME.png); expect/clicks, when there, is the number of the title's
# 180 Hz clicks in the whole run (32 for one title).
#   files.txt lines: "PATH: LINE"   the file's hmgrec dump has the line LINE
#                    "PATH exists"  "PATH missing"
#                    "PATH ends: TEXT"  the file's last line ends with TEXT
# PATH is below C:\hmgolf, with "/" between folders, matched without regard to case.
# Usage: scenarios.sh BUILD_DIR SOURCE_DIR [NAME...]
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$2" && pwd)
shift 2
BIN=$BUILD/bin
fail=0

# The host file of a path below the installation folder, whatever its case.
host_file() {
    find "$1" -ipath "$1/$2" -type f 2>/dev/null | head -n 1
}

check_files() {
    root=$1
    list=$2
    while IFS= read -r line || [ -n "$line" ]; do
        case "$line" in "" | "#"*) continue ;; esac
        path=${line%% *}
        rest=${line#* }
        case "$path" in *:) path=${path%:} ; kind=dump ;; *) kind=${rest%%:*} ; kind=${kind%% *} ;; esac
        file=$(host_file "$root" "$path")
        case "$kind" in
            dump)
                if [ -z "$file" ] || ! "$BIN/hmgrec" dump --layout "$(basename "$file")" "$file" 2>/dev/null | tr -d '\r' | grep -qxF -- "$rest"; then
                    echo "  $path: no line: $rest"
                    return 1
                fi ;;
            exists)
                [ -n "$file" ] || { echo "  $path does not exist"; return 1; } ;;
            missing)
                [ -z "$file" ] || { echo "  $path exists"; return 1; } ;;
            ends)
                text=${rest#ends: }
                last=$( [ -n "$file" ] && tail -n 1 "$file" | tr -d '\r')
                case "$last" in *"$text") ;; *) echo "  $path: the last line does not end with $text"; return 1 ;; esac ;;
            *)
                echo "  unknown line in files.txt: $line"
                return 1 ;;
        esac
    done < "$list"
    return 0
}

if [ $# -eq 0 ]; then
    set -- $(cd "$SRC/tests/scenarios" && ls -d */ | tr -d /)
fi
for name in "$@"; do
    dir=$SRC/tests/scenarios/$name
    work=$(mktemp -d)
    ok=1
    if ! "$BIN/hmginstall" --home "$work/home" > "$work/install.log" 2>&1; then
        echo "$name: hmginstall failed"
        cat "$work/install.log"
        fail=1
        rm -rf "$work"
        continue
    fi
    root=$work/home/drive_c/hmgolf
    [ -d "$dir/start" ] && cp -R "$dir/start/." "$root/"
    (cd "$work" && "$BIN/hmgstart" --headless --home "$work/home" --time 09:05:00 \
        --keys "$dir/keys" --trace "$work/trace") > "$work/run.log" 2>&1
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "$name: the run ended with status $status"
        cat "$work/run.log"
        ok=0
    fi
    if [ -f "$dir/expect/trace" ]; then
        grep '^program ' "$work/trace" | sed 's/^program //' > "$work/programs"
        if ! diff -u "$dir/expect/trace" "$work/programs" > "$work/trace.diff"; then
            echo "$name: programs started"
            cat "$work/trace.diff"
            ok=0
        fi
    fi
    if [ -f "$dir/expect/clicks" ]; then
        clicks=$(grep -c '^tone 180 Hz' "$work/trace")
        if [ "$clicks" -ne "$(cat "$dir/expect/clicks")" ]; then
            echo "$name: $clicks clicks of the title, not $(cat "$dir/expect/clicks")"
            ok=0
        fi
    fi
    if [ -f "$dir/expect/files.txt" ] && ! check_files "$root" "$dir/expect/files.txt"; then
        echo "$name: files"
        ok=0
    fi
    for expect in "$dir"/expect/*.txt; do
        shot=$(basename "$expect" .txt)
        [ "$shot" = files ] && continue
        if ! HM_SHOT="$work/$shot.png" HM_SHOT_EXPECT="$expect" \
            "$BIN/test_menus" --gtest_filter=ShotReadback.FromTheEnvironment > "$work/shot.log" 2>&1; then
            echo "$name: shot $shot"
            grep -E 'Failure|: ' "$work/shot.log" | grep -v '^\[' | head -n 20
            ok=0
        fi
    done
    if [ $ok -eq 1 ]; then
        echo "$name: ok"
        rm -rf "$work"
    else
        echo "$name: kept in $work"
        fail=1
    fi
done
exit $fail
