#!/bin/sh
# Photographs a scene with the real game binary on a virtual screen and checks the picture.
# Usage: run_display_test.sh HALFPIPE CHECKER SCENE OUT.png quality|low
# Exits 77 (skipped) when xvfb-run is not installed.
set -u
halfpipe=$1 checker=$2 scene=$3 out=$4 mode=$5
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed; skipping the display test"
  exit 77
fi
rm -f "$out"
# A save folder of the test's own, so a run never touches the player's.
data="${out%.png}-data"
mkdir -p "$data"
# Sanitizer builds name libraries to keep loaded to the end (see suite.cmake).
preload="${HALFPIPE_DISPLAY_PRELOAD:-}"
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
  env ${preload:+LD_PRELOAD="$preload"} "$halfpipe" --scene "$scene" --frames 30 --width 1280 --height 720 --screenshot "$out" --data-dir "$data" --quiet || {
  echo "the game exited with an error"
  exit 1
}
exec "$checker" "$out" "$mode"
