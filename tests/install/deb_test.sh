#!/usr/bin/env bash
# The Debian package of the build: named the Debian way, its dependencies worked out, and the
# installed tree inside it. Prints its contents.
# Usage: deb_test.sh BUILD_DIR VERSION
. "$(dirname "$0")/helpers.sh" "$1"
version=$2

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >/dev/null
deb=$scratch/quillomar_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb") among: $(ls "$scratch")"

dpkg-deb --info "$deb"
contents=$(dpkg-deb --contents "$deb")
echo "$contents"
for path in /usr/bin/quillomar /usr/bin/quillomar-archive /usr/libexec/quillomar/quillomar \
    "${data_files[@]/#//usr/share/quillomar/}" "/usr/share/applications/$app_id.desktop" \
    "/usr/share/metainfo/$app_id.metainfo.xml" "/usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    /usr/share/man/man6/quillomar.6.gz /usr/share/doc/quillomar/copyright; do
  grep -q " \.$path\$" <<<"$contents" || fail "$path is not in the package"
done

[[ $(dpkg-deb --field "$deb" Package) == quillomar ]] || fail "the package's name"
depends=$(dpkg-deb --field "$deb" Depends)
for library in libsdl2 libcairo2 libfontconfig1 libc6 fonts-liberation2; do
  [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
echo "Debian package: all checks passed"
