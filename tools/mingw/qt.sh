#!/bin/sh
# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's base module for Windows, static, cross-built with Debian's MinGW-w64
# from Debian's own qt6-base source package, with only what the programs and
# their tests use. It is built once into a cache folder outside the clone,
# named by Qt version, compiler and options, and reused while that folder is
# there. Prints the folder on its last line; progress goes to stderr.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cache=${VORNIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vornix}

# The host tools (moc, rcc, uic) are Debian's own, so the sources must be of
# the same version as the installed Qt.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)

# Only Core, Gui, Widgets and Test with the windows and offscreen platforms.
# Debian's source lacks the non-free wintab.h that tablet events need.
# Direct2D stays: the Windows platform's DirectWrite font database is built
# only with it, yet always called.
options="-static -release -optimize-size -nomake examples -nomake tests -nomake benchmarks
 -no-feature-network -no-feature-sql -no-feature-xml -no-dbus -no-feature-printsupport
 -no-feature-concurrent -no-feature-tabletevent -no-feature-vulkan
 -no-feature-jpeg -no-feature-gif -no-icu -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz
 -qt-freetype"
hash=$(printf '%s\n' "$options" | cat - "$here/toolchain.cmake" | sha256sum | cut -c1-12)
prefix=$cache/qt-$upstream-mingw-w64-posix-gcc-$compiler-static-$hash

# Written last, so that a build cut short is started again.
done_stamp=$prefix/.vornix-complete
built() { [ -f "$done_stamp" ] && [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; }
if built; then
    echo "$prefix"
    exit 0
fi

say() { echo "qt: $*" >&2; }
# One build at a time: a second `make windows` waits for the first, then
# finds its result.
mkdir -p "$cache"
exec 9>"$prefix.lock"
if ! flock -n 9; then
    say "waiting for the Qt build already under way"
    flock 9
fi
if built; then
    echo "$prefix"
    exit 0
fi
work=$cache/work-$upstream-$hash
rm -rf "$work" "$prefix"
mkdir -p "$work"

# apt-get source needs a deb-src entry; it is made from the Debian mirror
# that is already configured.
if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
    say "adding a deb-src entry for the configured Debian mirror"
    sources=/etc/apt/sources.list.d/vornix-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$sources"
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "${sources%.sources}.list"
    fi
    apt-get update >&2
fi
say "fetching the source of qt6-base $version"
(cd "$work" && apt-get source --only-source "qt6-base=$version" >&2)
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

# The toolchain is copied beside the build, since Qt's own toolchain file
# keeps pointing at it after the clone is gone.
mkdir -p "$prefix"
cp "$here/toolchain.cmake" "$prefix/mingw-toolchain.cmake"

say "configuring into $prefix"
mkdir -p "$work/build"
# shellcheck disable=SC2086 # the options are words
(cd "$work/build" && "$src/configure" -prefix "$prefix" $options \
    -xplatform win32-g++ -qt-host-path /usr -- \
    -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-toolchain.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1) || {
    tail -n 40 "$work/configure.log" >&2
    exit 1
}

# Ninja's own [done/total] lines, one in every hundred, as progress.
say "building (about 1,100 steps; the first time takes a long while)"
start=$(date +%s)
(cd "$work/build" && ninja -j"$(nproc)" 2>&1) | tee "$work/build.log" |
    awk '/^\[[0-9]+\/[0-9]+\]/ { split($1, n, /[][\/]/); if (n[2] % 100 == 0 || n[2] == n[3]) print "qt: step " n[2] " of " n[3] > "/dev/stderr"; next } /error|FAILED/ { print > "/dev/stderr" }'
[ -f "$work/build/lib/libQt6Widgets.a" ] || { tail -n 40 "$work/build.log" >&2; exit 1; }
(cd "$work/build" && ninja install >"$work/install.log" 2>&1) || { tail -n 40 "$work/install.log" >&2; exit 1; }
say "built and installed in $(( ($(date +%s) - start) / 60 )) min"
touch "$done_stamp"
rm -rf "$work"
echo "$prefix"
