#!/bin/sh
# Shares from the social panel in a real window and checks that the picture of the screen was
# saved beside the save as a PNG of the window's size. The system's link opener is replaced by
# one of the test's own that only notes the address.
# Usage: run_share_picture_test.sh HALFPIPE WORK_DIR
# Exits 77 (skipped) when xvfb-run is not installed.
set -u
halfpipe=$1 work=$2
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed; skipping the display test"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work/bin" "$work/data"
cat > "$work/bin/xdg-open" <<'OPENER'
#!/bin/sh
echo "$1" >> "$(dirname "$0")/opened.txt"
OPENER
chmod +x "$work/bin/xdg-open"
cp "$work/bin/xdg-open" "$work/bin/open"
printf '# halfpipe input v1\n200 click SocialMediaButton\n240 click ShareButton\n280 click PopupYesButton\n' > "$work/share.txt"
preload="${HALFPIPE_DISPLAY_PRELOAD:-}"
PATH="$work/bin:$PATH" LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
  env ${preload:+LD_PRELOAD="$preload"} "$halfpipe" --frames 320 --width 1280 --height 720 --data-dir "$work/data" --quiet \
  --set-pref AAA_Tutorial=0 --replay "$work/share.txt" --dump-state "$work/state.json" || {
  echo "the game exited with an error"
  exit 1
}
fail() { echo "share picture: $*"; exit 1; }
grep -q 'sharer.php?u=https%3A%2F%2F' "$work/bin/opened.txt" 2>/dev/null || fail "the share page was not opened"
set -- "$work"/data/halfpipe-run-*.png
[ "$#" -eq 1 ] && [ -f "$1" ] || fail "expected one picture in the save's folder, found: $*"
# A PNG's signature, and its header's width and height (1280 x 720, big-endian).
[ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$1 is not a PNG"
[ "$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')" = "00000500000002d0" ] || fail "$1 is not 1280 x 720"
grep -q '"Facebook": 1' "$work/state.json" || fail "the share was not stored"
echo "share picture: $1"
