#!/usr/bin/env bash
# Usage: run_fuzzer.sh HARNESS SEED_CORPUS WORK_DIR SECONDS
# Runs one harness for SECONDS over its seeds plus what earlier runs found (kept in WORK_DIR, never
# in the repository's corpus). A crash leaves its input in WORK_DIR and fails the test.
set -uo pipefail
harness="$1"
seeds="$2"
work="$3"
seconds="$4"
if [ ! -x "$harness" ]; then
  echo "fuzz: $harness is not built (scripts/build-fuzz needs clang with libFuzzer); skipped"
  exit 77
fi
mkdir -p "$work/found"
# A harness built from older sources would test code that is gone: the caller rebuilds first.
"$harness" "$work/found" "$seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" > "$work/log.txt" 2>&1
status=$?
tail -n 20 "$work/log.txt"
if [ "$status" -ne 0 ]; then
  echo "fuzz: $(basename "$harness") failed (status $status); the input is in $work"
  exit 1
fi
