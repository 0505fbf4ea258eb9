#!/bin/sh
# Photographs the same moment of a ride with the quality setting on and off (the settings'
# stored flag) and checks that only the picture with quality on has shadows.
# Usage: run_quality_test.sh HALFPIPE COMPARER OUT_DIR. Exits 77 (skipped) without xvfb-run.
set -u
halfpipe=$1 comparer=$2 out=$3
# Sanitizer builds name libraries to keep loaded to the end (see suite.cmake).
preload="${HALFPIPE_DISPLAY_PRELOAD:-}"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed; skipping the display test"
  exit 77
fi
mkdir -p "$out"
for quality in 1 0; do
  rm -rf "$out/data-$quality"
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
    env ${preload:+LD_PRELOAD="$preload"} "$halfpipe" --scene BuildLevel1 --frames 90 --width 1280 --height 720 --seed 1 --quiet \
    --data-dir "$out/data-$quality" --set-pref AAA_Tutorial=0 --set-pref "AAA_Quality=$quality" \
    --screenshot "$out/quality-$quality.png" || {
    echo "the game exited with an error"
    exit 1
  }
done
exec "$comparer" "$out/quality-1.png" "$out/quality-0.png"
