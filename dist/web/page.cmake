# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# One edition's web page, run as a script by dist/web/CMakeLists.txt:
#   cmake "-DCAPTION= VORNIX (beta)" -DTEMPLATE=program.html.in
#         -DFOLDER=site/vornix -DPROGRAM=vornix -DNAME=VORNIX -DBUILT=app
#         -DSCREEN_WIDTH=1024 -DSCREEN_HEIGHT=768 -P page.cmake
# The title is the band window's caption, its own spaces kept; the program's
# files and Qt's loader are copied beside the page.

string(REPLACE "&" "&amp;" CAPTION "${CAPTION}")
string(REPLACE "<" "&lt;" CAPTION "${CAPTION}")
# The name goes into the page's script and texts as it is.
if(NOT NAME MATCHES "^[A-Za-z0-9 ]+$")
  message(FATAL_ERROR "The name \"${NAME}\" needs escaping in ${TEMPLATE}")
endif()
file(MAKE_DIRECTORY ${FOLDER})
configure_file(${TEMPLATE} ${FOLDER}/index.html @ONLY)
file(COPY ${BUILT}/${PROGRAM}.js ${BUILT}/${PROGRAM}.wasm ${BUILT}/qtloader.js DESTINATION ${FOLDER})
