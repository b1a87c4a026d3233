# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced where Debian's Emscripten is used: Qt asks for an SDK folder whose
# .emscripten names, relative to it, a folder holding emcc and Emscripten's
# CMake files. Debian keeps them apart, so the folder in the cache holds links
# to both. Emscripten's own cache stays as Debian sets it, frozen.
emscripten_root=/usr/share/emscripten
# Emscripten's own toolchain file, which Qt's goes on to (the web preset reads it).
VORNIX_EMSCRIPTEN_TOOLCHAIN=$emscripten_root/cmake/Modules/Platform/Emscripten.cmake
export VORNIX_EMSCRIPTEN_TOOLCHAIN
emscripten_version=$(tr -d "\"\n" <"$emscripten_root/emscripten-version.txt")
EMSDK=$cache/emsdk
mkdir -p "$EMSDK/emscripten"
ln -sfn /usr/bin/emcc "$EMSDK/emscripten/emcc"
ln -sfn "$emscripten_root/cmake" "$EMSDK/emscripten/cmake"
echo "EMSCRIPTEN_ROOT = 'emscripten'" >"$EMSDK/.emscripten"
export EMSDK
# Emscripten's tools load Debian's JavaScript modules (acorn), which a Node.js
# that is not Debian's own does not look for.
export NODE_PATH=/usr/share/nodejs
