#!/usr/bin/env bash
# Usage: best_run.sh HALFPIPE WORK_DIR
set -euo pipefail
binary="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
data="$work/data"
fail() { echo "best_run: $*" >&2; exit 1; }
fingerprint() { (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

# A bot's session keeps its best run of the City.
"$binary" --headless --autoplay --seed 3 --frames 3000 --data-dir "$data" --quiet
best="$data/replays/best-City.replay"
[ -f "$best" ] || fail "no best run was kept"
head -1 "$best" | grep -qx '# halfpipe replay v1' || fail "the best run is not a replay file"
score=$(awk '$1 == "result" && $2 == "score" { print $3 }' "$best")

# Played again, headless: the same end, and not one byte of the save changed.
before=$(fingerprint)
"$binary" --headless --replay "$best" --frames 2400 --data-dir "$data" > "$work/replay.txt" 2>&1 ||
  { cat "$work/replay.txt" >&2; fail "the replay did not run"; }
grep -q "Replay over: score $score, .*, as recorded" "$work/replay.txt" || { cat "$work/replay.txt" >&2; fail "the replay ended otherwise than the run"; }
[ "$(fingerprint)" = "$before" ] || fail "the replay changed the save"

# A file from another version, or with a bad line, is refused with its file and line.
sed 's/^game .*/game 0.0.1/' "$best" > "$work/old.replay"
if "$binary" --headless --replay "$work/old.replay" --frames 10 --data-dir "$data" > "$work/old.txt" 2>&1; then
  fail "a file of another version was played"
fi
grep -q "old.replay:3: recorded by version 0.0.1" "$work/old.txt" || { cat "$work/old.txt" >&2; fail "no line named"; }
sed '5s/.*/pose 1 2/' "$best" > "$work/bad.replay"
if "$binary" --headless --replay "$work/bad.replay" --frames 10 --data-dir "$data" > "$work/bad.txt" 2>&1; then
  fail "a damaged file was played"
fi
grep -q "bad.replay:5: 'pose' needs seven finite numbers" "$work/bad.txt" || { cat "$work/bad.txt" >&2; fail "no line named"; }
[ "$(fingerprint)" = "$before" ] || fail "a refused replay changed the save"
echo "best_run: the best run ($score points) played again as recorded; the save is untouched"
