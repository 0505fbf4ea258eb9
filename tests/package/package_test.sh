#!/usr/bin/env bash
# Builds the Debian package from the finished build, unpacks it with dpkg-deb into a scratch
# folder and checks it as a player's machine would see it: its files, the desktop entry and the
# metainfo, that every library the game links comes from a declared dependency, and that the
# unpacked game runs from another folder and keeps its save in the user's data folder.
# Usage: package_test.sh BUILD_DIR SCRATCH_DIR APP_ID VERSION
set -euo pipefail
build="$1" scratch="$2" app_id="$3" version="$4"

missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-query desktop-file-validate appstreamcli ldd readelf od; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "package test skipped: ${missing[*]} not found (scripts/install-deps installs them on Debian and Ubuntu)"
  exit 77
fi

fail() {
  echo "package test: $*" >&2
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  fail "cpack failed"
fi
debs=("$scratch"/out/halfpipe_"$version"_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || fail "cpack made no halfpipe_${version}_*.deb"
root="$scratch/root"
dpkg-deb -x "$deb" "$root"

# Exactly the program, its desktop entry, its metainfo and its icons.
expected="usr/bin/halfpipe
usr/share/applications/halfpipe.desktop
usr/share/icons/hicolor/128x128/apps/halfpipe.png
usr/share/icons/hicolor/256x256/apps/halfpipe.png
usr/share/icons/hicolor/48x48/apps/halfpipe.png
usr/share/icons/hicolor/scalable/apps/halfpipe.svg
usr/share/metainfo/$app_id.metainfo.xml"
actual="$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"
[ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "unexpected files in the package:
$actual"
[ -x "$root/usr/bin/halfpipe" ] || fail "usr/bin/halfpipe is not executable"

# Each PNG is what its folder says: a PNG of that many pixels square.
for size in 48 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/halfpipe.png"
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is not a PNG"
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}, not ${size}x${size}"
done
grep -q "<svg " "$root/usr/share/icons/hicolor/scalable/apps/halfpipe.svg" || fail "the scalable icon is no SVG"

desktop="$root/usr/share/applications/halfpipe.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
grep -qx "Exec=halfpipe" "$desktop" || fail "the desktop entry does not start halfpipe"
grep -qx "Icon=halfpipe" "$desktop" || fail "the desktop entry does not name the halfpipe icon"
# The metainfo alone and with its desktop entry; the web addresses cannot be reached from tests.
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli refused the metainfo"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli refused the installed tree"

# Every library the game links comes from a package the game depends on, and what it opens by
# name at run time (fonts, OpenGL) is declared too.
declared="$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$')"
for pkg in fonts-dejavu-core libgl1; do
  grep -qx "$pkg" <<<"$declared" || fail "the package does not depend on $pkg"
done
# The libraries the game itself links (theirs come with their own packages), and where the
# loader finds each.
needed="$(readelf -d "$root/usr/bin/halfpipe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
resolved="$(ldd "$root/usr/bin/halfpipe")"
linked=0
for soname in $needed; do
  path="$(awk -v lib="$soname" '$1 == lib && $2 == "=>" { print $3 }' <<<"$resolved")"
  [ -n "$path" ] && [ "$path" != "not" ] || fail "the game links $soname, which is not on this machine"
  owner="$(dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "$(readlink -f "$path")" 2>/dev/null || true)"
  owner="${owner%%:*}"
  [ -n "$owner" ] || fail "the game links $path, which no installed package provides"
  # A dependency may name the package or a name it provides (libspdlog1.10-fmt9).
  names="$(printf '%s\n%s' "$owner" "$(dpkg-query -W -f='${Provides}' "$owner" | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g')")"
  grep -qxFf <(grep -v '^$' <<<"$names") <<<"$declared" ||
    fail "the game links $soname from $owner, which the package does not depend on"
  linked=$((linked + 1))
done
[ "$linked" -gt 0 ] || fail "readelf found no library the game links"

# The unpacked game, started from an unrelated folder with a scratch home, says which build it
# is, plays a headless run and keeps its save in the user's data folder (and nowhere else).
home="$scratch/home"
mkdir -p "$home/elsewhere"
cd "$home/elsewhere"
line="$(HOME="$home" XDG_DATA_HOME="$scratch/data" "$root/usr/bin/halfpipe" --version)"
[[ "$line" == "Halfpipe $version (commit "*")" ]] || fail "--version printed \"$line\""
HOME="$home" XDG_DATA_HOME="$scratch/data" "$root/usr/bin/halfpipe" --headless --autoplay --frames 600 --quiet ||
  fail "the unpacked game failed its headless run"
save="$scratch/data/halfpipe/prefs.sqlite3"
[ -s "$save" ] || fail "no save at $save"
grep -qa "AAA_Players_SelectedMenuItem" "$save" || fail "the save holds no chosen rider"
[ -z "$(ls -A "$home/elsewhere")" ] || fail "the game wrote into the folder it was started from"
echo "package test: $(basename "$deb") passed ($linked libraries from declared packages)"
