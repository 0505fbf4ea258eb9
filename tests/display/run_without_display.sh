#!/bin/sh
# With no screen at all the game must say so plainly and exit non-zero, never crash.
# Usage: run_without_display.sh HALFPIPE
set -u
data=$(mktemp -d)
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1" --frames 5 --data-dir "$data" 2>&1)
status=$?
rm -rf "$data"
echo "$output"
if [ "$status" -eq 0 ]; then
  echo "expected a non-zero exit without a display"
  exit 1
fi
if [ "$status" -gt 128 ]; then
  echo "the game crashed (status $status)"
  exit 1
fi
case "$output" in
  *"No display was found"*"--headless"*"xvfb-run"*) exit 0 ;;
esac
echo "the message does not explain what to do"
exit 1
