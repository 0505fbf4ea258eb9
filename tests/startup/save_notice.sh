#!/usr/bin/env bash
# Usage: save_notice.sh HALFPIPE CASE WORK_DIR
# Starts the game headless on a save it cannot use as found and checks that an alert for the
# player was raised, that the run went on, and that the save was handled as it must be.
set -euo pipefail
binary="$1"
case="$2"
work="$3"
rm -rf "$work" && mkdir -p "$work/data"
data="$work/data"
run() { "$@" --headless --frames 30 --data-dir "$data" --dump-state "$work/state.json" > "$work/out.txt" 2>&1; }
fail() { cat "$work/out.txt" >&2; echo "save_notice ($case): $*" >&2; exit 1; }

case "$case" in
  damaged)
    head -c 4096 /dev/urandom > "$data/prefs.sqlite3"
    run "$binary"
    grep -q "Alert: Save - The saved game could not be used" "$work/out.txt" || fail "no alert for the player"
    ls "$data" | grep -q '^prefs.sqlite3.damaged-' || fail "the damaged save was not kept aside"
    ;;
  second_copy)
    # Another copy of the game holds the save's lock for as long as this one runs.
    command -v flock > /dev/null || { echo "flock(1) is missing"; exit 77; }
    run flock "$data/prefs.sqlite3.lock" "$binary"
    grep -q "Alert: Save - Nothing will be saved this time: another copy" "$work/out.txt" || fail "no alert for the player"
    [ ! -e "$data/prefs.sqlite3" ] || fail "the second copy wrote a save"
    ;;
  not_a_file)
    mkfifo "$data/prefs.sqlite3"
    run timeout 30 "$binary"
    grep -q "Alert: Save - Nothing will be saved this time" "$work/out.txt" || fail "no alert for the player"
    [ -p "$data/prefs.sqlite3" ] || fail "the FIFO was moved or replaced"
    ;;
esac
grep -q '"frame": *30' "$work/state.json" || fail "the run did not go on to its last frame"
echo "save_notice ($case): told the player and played on"
