#!/bin/sh
# --dump-state works in the window as it does headless: the state of the last frame is written.
# Usage: run_dump_state.sh HALFPIPE OUT_DIR. Exits 77 (skipped) when xvfb-run is not installed.
set -u
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed; skipping the display test"
  exit 77
fi
out=$2
rm -rf "$out" && mkdir -p "$out"
# Sanitizer builds name libraries to keep loaded to the end (see suite.cmake).
preload="${HALFPIPE_DISPLAY_PRELOAD:-}"
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
  env ${preload:+LD_PRELOAD="$preload"} "$1" --frames 12 --data-dir "$out/data" --dump-state "$out/state.json" --quiet || {
  echo "the game exited with an error"
  exit 1
}
grep -q '"frame": 12' "$out/state.json" || {
  echo "no state of frame 12 in $out/state.json"
  exit 1
}
