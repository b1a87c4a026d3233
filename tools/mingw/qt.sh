#!/bin/sh
# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's base module for Windows, static, cross-built with Debian's MinGW-w64
# from Debian's own qt6-base source package, with only what the programs and
# their tests use; cached by Qt version, compiler and options.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cache.sh"
. "$here/../qt-from-source.sh"
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)

# Only Core, Gui, Widgets and Test with the windows and offscreen platforms.
# Debian's source lacks the non-free wintab.h that tablet events need.
# Direct2D stays: the Windows platform's DirectWrite font database is built
# only with it, yet always called.
features="-static -release -optimize-size -nomake examples -nomake tests -nomake benchmarks
 -no-feature-network -no-feature-sql -no-feature-xml -no-dbus -no-feature-printsupport
 -no-feature-concurrent -no-feature-tabletevent -no-feature-vulkan
 -no-feature-jpeg -no-feature-gif -no-icu -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz
 -qt-freetype"
hash=$(printf '%s\n' "$features" | cat - "$here/toolchain.cmake" | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_upstream-mingw-w64-posix-gcc-$compiler-static-$hash
work=$cache/work-$qt_upstream-$hash
options="$features -xplatform win32-g++ -qt-host-path /usr"
# The toolchain is copied beside the build, since Qt's own toolchain file
# keeps pointing at it after the clone is gone.
prepare="cp $here/toolchain.cmake mingw-toolchain.cmake"
# Debian's own Qt for the host tools, in the machine's multiarch folder.
cmake_options="-DCMAKE_TOOLCHAIN_FILE=$prefix/mingw-toolchain.cmake
 -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
build_qt
