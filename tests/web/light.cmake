# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The edition's light page as a user meets it, included by web/CMakeLists.txt
# once per edition: served from 127.0.0.1 and opened in Debian's Chromium,
# headless, as a phone and as a desktop, driven through the DevTools
# protocol; every code of the table dump set against what the core's own
# model window shows (core-answers); axe-core's checks, from the npm
# registry (tools/npm-fetch.sh), in VORNIX_AXE_CORE.
set(VORNIX_AXE_CORE "" CACHE FILEPATH "axe-core's axe.min.js, fetched by tools/npm-fetch.sh")
if(NOT VORNIX_AXE_CORE)
  message(FATAL_ERROR "VORNIX_AXE_CORE is not set: make test-web fetches axe-core and sets it")
endif()
add_executable(core-answers${VX} ${root}/tests/web/core_answers.cpp)
target_link_libraries(core-answers${VX} PRIVATE vornix_catalogue${VX})
vornix_node_program(core-answers${VX})
add_test(NAME light_check${VX}
         COMMAND ${PYTHON3} ${root}/tests/web/light-check --edition ${VORNIX_EDITION}
                 --node ${CMAKE_CROSSCOMPILING_EMULATOR} --dump $<TARGET_FILE:table-dump${VX}>
                 --answers $<TARGET_FILE:core-answers${VX}> --axe ${VORNIX_AXE_CORE}
                 ${VORNIX_WEB_SITE} ${VORNIX_LIGHT_FOLDER}/${RELEASE_PROGRAM}/)
set_tests_properties(light_check${VX} PROPERTIES TIMEOUT 600 LABELS web)
