# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# vornix_node_program(target): a build helper built with Emscripten that runs
# under Node.js (CMAKE_CROSSCOMPILING_EMULATOR) while the web pages are made
# or checked. One file, its WebAssembly inside: Emscripten 3.1.6 would fetch()
# a file beside it, which Node.js cannot.
function(vornix_node_program target)
  target_link_options(${target} PRIVATE "SHELL:-s ENVIRONMENT=node" "SHELL:-s SINGLE_FILE=1")
endfunction()
