# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# One edition's web page, run as a script by dist/web/CMakeLists.txt:
#   cmake "-DCAPTION= VORNIX (beta)" -DTEMPLATE=program.html.in
#         -DFOLDER=site/vornix -DPROGRAM=vornix -DNAME=VORNIX -DBUILT=app
#         -DLIGHT=light -DQT_VERSION=6.8.2 -DENTRY=vornix_start -P page.cmake
# The title is the band window's caption, its own spaces kept; the program's
# files and Qt's loader are copied beside the page. The page links to the
# edition's light page, in the site's folder LIGHT, and counts the .wasm's
# bytes as they arrive against its size.

string(REPLACE "&" "&amp;" CAPTION "${CAPTION}")
string(REPLACE "<" "&lt;" CAPTION "${CAPTION}")
# The name goes into the page's script and texts as it is.
if(NOT NAME MATCHES "^[A-Za-z0-9 ]+$")
  message(FATAL_ERROR "The name \"${NAME}\" needs escaping in ${TEMPLATE}")
endif()

# What the page hands Qt's loader, as the Qt the build uses has it:
#   SCREEN_ELEMENT  the element the page gives Qt as its screen;
#   LOADER_SCRIPTS  the scripts loaded before the page's own;
#   LOADER_START    how the page's own starts the program, with the loader
#                   told of its loading(), failed(text), shown() and
#                   ended(crashed).
if(QT_VERSION VERSION_LESS 6.6)
  # QtLoader() fetches the program's files itself and draws in a canvas; it
  # reports an exit only with a failure.
  set(SCREEN_ELEMENT canvas)
  set(LOADER_SCRIPTS "<script src=\"qtloader.js\"></script>")
  set(LOADER_START "QtLoader({ canvasElements: [screen], showLoader: loading, showError: failed, \
showCanvas: shown, showExit: ended }).loadEmscriptenModule(\"${PROGRAM}\");")
else()
  # qtLoad() starts the module that the page has loaded, whose function is
  # named at the build; Qt puts its windows in a div.
  set(SCREEN_ELEMENT div)
  set(LOADER_SCRIPTS "<script src=\"${PROGRAM}.js\"></script>\n<script src=\"qtloader.js\"></script>")
  set(LOADER_START "loading();
  qtLoad({ qt: { containerElements: [screen], entryFunction: window.${ENTRY}, onLoaded: shown,
                 onExit: function (exit) { ended(exit.crashed); } } })
    .catch(function (error) { failed(error.message); });")
endif()
set(LIGHT_PAGE "../${LIGHT}/${PROGRAM}/")
file(SIZE ${BUILT}/${PROGRAM}.wasm WASM_BYTES)
file(MAKE_DIRECTORY ${FOLDER})
configure_file(${TEMPLATE} ${FOLDER}/index.html @ONLY)
file(COPY ${BUILT}/${PROGRAM}.js ${BUILT}/${PROGRAM}.wasm ${BUILT}/qtloader.js DESTINATION ${FOLDER})
