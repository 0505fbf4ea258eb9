#!/usr/bin/env bash
# Usage: soak.sh HALFPIPE_BINARY WORK_DIR
set -euo pipefail
binary="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
"$binary" --headless --autoplay --frames 36000 --seed 7 --stats --quiet \
  --data-dir "$work/data" --dump-state "$work/state.json" > "$work/stats.txt"
cat "$work/stats.txt"

value() { awk -v key="$1" 'index($0, key) == 1 { print $NF == "KB" ? $(NF-1) : $NF }' "$work/stats.txt"; }
runs=$(value "runs ")
coins=$(value "coins ")
half=$(value "peak memory at half")
end=$(value "peak memory at end")
balance=$(grep -o '"AAA_currency": *[0-9-]*' "$work/state.json" | grep -o '[0-9-]*$' || echo missing)

fail() { echo "soak: $*" >&2; exit 1; }
[ "$runs" -ge 5 ] || fail "only $runs runs in ten minutes of play"
[ "$balance" = "$coins" ] || fail "stored balance $balance differs from the $coins coins the runs earned"
# Allow a page or two of allocator noise, nothing more.
if [ -z "${SOAK_SKIP_MEMORY_CHECK:-}" ]; then
  [ "$end" -le $((half + 512)) ] || fail "peak memory grew from $half KB to $end KB in the second half"
fi
echo "soak: $runs runs, balance $balance = coins of the runs, peak memory $half KB -> $end KB"
