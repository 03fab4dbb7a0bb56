#!/usr/bin/env bash
# Installs the program into a throwaway prefix and builds the .deb. Both hold the binary,
# the desktop entry, the metainfo, the icons, the manual page, the copyright and the change
# log in the standard places; the desktop entry, the metainfo and the .deb pass their
# checkers (desktop-file-validate, appstreamcli, lintian --pedantic); the packaged program
# starts. Ends with status 77 (skipped) when a checker is not installed.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*"; exit 1; }
missing_checkers=()
have() { command -v "$1" >/dev/null || { missing_checkers+=("$1"); false; }; }

metainfo=share/metainfo/id.tim_geometri.rotasi.metainfo.xml
files=(bin/rotasi share/applications/rotasi.desktop "$metainfo"
    share/icons/hicolor/scalable/apps/rotasi.svg share/man/man1/rotasi.1.gz
    share/doc/rotasi/copyright share/doc/rotasi/changelog.gz)
sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    files+=("share/icons/hicolor/${size}x${size}/apps/rotasi.png")
done

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
prefix=$scratch/prefix
for file in "${files[@]}"; do
    [ -f "$prefix/$file" ] || fail "install is missing $file"
done
for size in "${sizes[@]}"; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/rotasi.png" |
        grep -q "PNG image data, $size x $size," || fail "the ${size}x$size icon is not $size pixels"
done
# Compressed without a name or a time stamp: flags and modification time are all zero.
for file in share/man/man1/rotasi.1.gz share/doc/rotasi/changelog.gz; do
    header=$(od -An -tx1 -j3 -N5 "$prefix/$file" | tr -d ' \n')
    [ "$header" = 0000000000 ] || fail "$file carries a name or a time stamp"
done
if have desktop-file-validate; then
    desktop-file-validate "$prefix/share/applications/rotasi.desktop" ||
        fail "the desktop entry does not validate"
fi
if have appstreamcli; then
    appstreamcli validate --pedantic --no-net "$prefix/$metainfo" || fail "the metainfo does not validate"
fi

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/*.deb)
contents=$(dpkg-deb -c "$deb")
for file in "${files[@]}"; do
    grep -q " ./usr/$file\$" <<<"$contents" || fail "the package is missing /usr/$file"
done
# Owned by root; directories 755, files 644, the program 755.
while read -r mode owner _ _ _ path; do
    case $mode in
        d*) expected=drwxr-xr-x ;;
        *) [ "$path" = ./usr/bin/rotasi ] && expected=-rwxr-xr-x || expected=-rw-r--r-- ;;
    esac
    [ "$mode" = "$expected" ] && [ "$owner" = root/root ] || fail "$path is $mode $owner"
done <<<"$contents"

depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || fail "the package does not depend on Qt Widgets: $depends"
# The pictures are decoded by libjpeg, which the package must bring along.
grep -q libjpeg62-turbo <<<"$depends" || fail "the package does not depend on libjpeg: $depends"
# Native on a Wayland desktop when Qt's Wayland plugin is there.
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] ||
    fail "the package does not recommend qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"
# The package, its change log and its metainfo name the same version.
version=$(dpkg-deb -f "$deb" Version)
logged=$(zcat "$prefix/share/doc/rotasi/changelog.gz" | sed -n '1s/^rotasi (\([^)]*\)).*/\1/p')
released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/$metainfo" | head -n 1)
[ "$logged" = "$version" ] && [ "$released" = "$version" ] ||
    fail "package version $version, change log $logged, metainfo release $released"
echo "package: $(basename "$deb"), version $version, depends on: $depends"

if have lintian; then
    # Every tag counts, down to pedantic ones; lintian's own notes (running as root) do not.
    tags=$(lintian --pedantic --display-info --display-experimental "$deb" 2>/dev/null |
        grep -E '^[A-Z]: ' || true)
    [ -z "$tags" ] || fail "lintian: $tags"
    echo "lintian --pedantic: no tags"
fi

# Unpacked into a throwaway root: the program carries no run path of its own, and it
# starts and keeps running until stopped.
dpkg-deb -x "$deb" "$scratch/root"
! readelf -d "$scratch/root/usr/bin/rotasi" | grep -E 'RPATH|RUNPATH' || fail "the program has a run path"
set +e
QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/root/usr/bin/rotasi"
status=$?
set -e
[ $status -eq 124 ] || fail "the packaged program ended with status $status"
echo "the packaged program started and ran until stopped"

if [ ${#missing_checkers[@]} -gt 0 ]; then
    echo "not checked, since not installed: ${missing_checkers[*]} (scripts/install-deps installs them)"
    exit 77
fi
