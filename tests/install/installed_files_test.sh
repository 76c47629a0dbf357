#!/usr/bin/env bash
# The installed tree as the desktop and software centres read it: the desktop entry and the
# metainfo pass their validators, the icons are where the entry's Icon= finds them, and the
# metainfo's screenshot is the build's picture of a flight.
# Usage: installed_files_test.sh BUILD_DIR
. "$(dirname "$0")/helpers.sh" "$1"

prefix=$scratch/usr
install_tree "$prefix"
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml

desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
grep -qx 'Categories=Game;ArcadeGame;' "$desktop" || fail "the desktop entry's categories"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate: $metainfo"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree: $prefix"

# The PNG's width and height, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'
}
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png
  [[ -f $icon ]] || fail "no icon at $size pixels"
  [[ $(png_size "$icon") == "${size}x$size" ]] || fail "$icon is $(png_size "$icon")"
done

screenshot=$build/packaging/screenshots/flight.png
[[ $(png_size "$screenshot") == 640x480 ]] || fail "the screenshot is not a 640 x 480 PNG"
grep -q '<image type="source" width="640" height="480">.*/screenshots/flight.png</image>' \
  "$metainfo" || fail "the metainfo does not show the flight screenshot"

[[ -f $prefix/share/man/man6/quillomar.6.gz ]] || fail "no man page quillomar.6"
[[ -x $prefix/bin/quillomar-archive ]] || fail "quillomar-archive is not installed"
echo "installed files: all checks passed"
