#!/bin/sh
# A scene the binary does not have is refused with a non-zero exit, not entered or crashed on.
# Usage: run_unknown_scene.sh HALFPIPE SCENE
set -u
data=$(mktemp -d)
"$1" --headless --scene "$2" --frames 2 --data-dir "$data" --quiet
status=$?
rm -rf "$data"
if [ "$status" -eq 0 ]; then
  echo "the binary entered the scene \"$2\""
  exit 1
fi
if [ "$status" -gt 128 ]; then
  echo "the binary crashed (status $status)"
  exit 1
fi
exit 0
