#!/usr/bin/env bash
# Installs the program into a throwaway prefix and builds the .deb: both hold the binary,
# the desktop entry and the icon in the standard places, and the packaged program starts.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for file in bin/rotasi share/applications/rotasi.desktop share/icons/hicolor/scalable/apps/rotasi.svg; do
    [ -f "$scratch/prefix/$file" ] || { echo "install is missing $file"; exit 1; }
done

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/*.deb)
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/rotasi ./usr/share/applications/rotasi.desktop \
    ./usr/share/icons/hicolor/scalable/apps/rotasi.svg; do
    grep -q " $file\$" <<<"$contents" || { echo "the package is missing $file"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || { echo "the package does not depend on Qt Widgets: $depends"; exit 1; }
# libjpeg is loaded at run time only, so no tool finds it by itself.
grep -q libjpeg62-turbo <<<"$depends" || { echo "the package does not depend on libjpeg: $depends"; exit 1; }
echo "package: $(basename "$deb"), depends on: $depends"

# Unpacked into a throwaway root, the program starts and keeps running until stopped.
dpkg-deb -x "$deb" "$scratch/root"
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/root/usr/bin/rotasi"
status=$?
set -e
[ $status -eq 124 ] || { echo "the packaged program ended with status $status"; exit 1; }
echo "the packaged program started and ran until stopped"
