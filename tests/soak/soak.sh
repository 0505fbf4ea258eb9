#!/usr/bin/env bash
# Usage: soak.sh HALFPIPE_BINARY WORK_DIR
set -euo pipefail
binary="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
# A player back after a while: the last free prize an hour before the clock's start, so a prize
# is due at once (the stored form: local ticks since 0001 with the top bit set, as decimal text).
start=2024-03-31T12:00:00Z
lastPrize=$(( ($(date -u -d 2024-03-31T11:00:00Z +%s) + 62135596800) * 10000000 | (1 << 63) ))
# Peak memory also rises the first time the bot reaches something new (a rider bought late, say),
# which is no leak; this seed's ten minutes meet everything in their first half.
"$binary" --headless --autoplay --frames 36000 --seed 9 --stats --quiet --clock "$start" \
  --set-pref PLAYER_FIRST_LOADED_APP=text:1 --set-pref "PLAYER_LAST_OFFERED_PRIZE=text:$lastPrize" \
  --data-dir "$work/data" --dump-state "$work/state.json" > "$work/stats.txt"
cat "$work/stats.txt"

# The number on the line that is exactly KEY and a number (with KB for memory).
value() { awk -v key="$1" 'substr($0, 1, length(key) + 1) == key " " && substr($0, length(key) + 2) ~ /^-?[0-9]+( KB)?$/ { print $(NF - ($NF == "KB")) }' "$work/stats.txt"; }
runs=$(value "runs")
coins=$(value "coins")
granted=$(value "coins granted")
spent=$(value "coins spent")
purchases=$(value "purchases")
videos=$(value "videos paid")
videoCoins=$(value "video coins")
interstitials=$(value "interstitials")
recorded=$(value "runs recorded")
watched=$(value "replays watched")
off=$(value "replays off their recording")
prizes=$(value "prizes")
prizeCoins=$(value "prize coins")
half=$(value "peak memory at half")
end=$(value "peak memory at end")
balance=$(grep -o '"AAA_currency": *[0-9-]*' "$work/state.json" | grep -o '[0-9-]*$' || echo missing)

fail() { echo "soak: $*" >&2; exit 1; }
[ "$runs" -ge 5 ] || fail "only $runs runs in ten minutes of play"
[ "$interstitials" -ge 1 ] || fail "no interstitial was shown and closed in ten minutes of play"
# Every run is recorded (and its recording dropped at the next one), and a replay the bot
# watched to its end ended as the run did.
[ "$recorded" -eq "$runs" ] || fail "$recorded of the $runs runs were recorded"
[ "$watched" -ge 1 ] || fail "no replay was watched in ten minutes of play"
[ "$off" -eq 0 ] || fail "$off of the $watched replays watched ended otherwise than their runs"
[ "$prizes" -ge 1 ] || fail "no prize was paid in ten minutes of play, with one due from the start"
[ "$granted" -ge "$((coins + videoCoins + prizeCoins))" ] ||
  fail "the ledger granted $granted coins, fewer than the $coins the runs, the $videoCoins the videos and the $prizeCoins the prizes earned"
[ "$balance" = "$((granted - spent))" ] ||
  fail "stored balance $balance differs from the $granted coins granted minus the $spent spent"
# Allow a page or two of allocator noise, nothing more.
if [ -z "${SOAK_SKIP_MEMORY_CHECK:-}" ]; then
  [ "$end" -le $((half + 512)) ] || fail "peak memory grew from $half KB to $end KB in the second half"
fi
echo "soak: $runs runs, $interstitials interstitials, $videos videos, $prizes prizes, $purchases purchases, balance $balance = $granted granted - $spent spent," \
  "peak memory $half KB -> $end KB"
