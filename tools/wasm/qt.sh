#!/bin/sh
# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's base module for WebAssembly, static and single-threaded, built with
# Debian's Emscripten from Debian's own qt6-base source package, with only
# what the programs use; cached by Qt version, Emscripten version and options.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cache.sh"
. "$here/../qt-from-source.sh"
. "$here/emscripten.sh"

# Core, Gui, Widgets and OpenGL (the browser's compositor draws the windows
# with WebGL) and nothing that the programs do not use.
features="-static -release -optimize-size -nomake examples -nomake tests -nomake benchmarks
 -no-feature-thread -no-feature-network -no-feature-sql -no-feature-xml -no-dbus
 -no-feature-printsupport -no-feature-concurrent -no-feature-tabletevent -no-feature-vulkan
 -no-feature-jpeg -no-feature-gif -no-icu -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz
 -qt-freetype"
hash=$(printf '%s\n' "$features" | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_upstream-wasm-emscripten-$emscripten_version-static-$hash
work=$cache/work-$qt_upstream-wasm-$hash
options="$features -xplatform wasm-emscripten -qt-host-path /usr"
prepare=:
# Debian's own Qt for the host tools, in the machine's multiarch folder.
cmake_options="-DCMAKE_TOOLCHAIN_FILE=$VORNIX_EMSCRIPTEN_TOOLCHAIN
 -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
build_qt
