# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The staged install holds exactly the EXPECTED files under PREFIX, nothing
# elsewhere, and each desktop entry starts an installed program and shows an
# installed icon.
#   cmake -DSTAGE=… -DPREFIX=… -DEXPECTED=list -DBINDIR=… -DDATADIR=… -P check_files.cmake
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
file(STRINGS "${EXPECTED}" expected)
list(TRANSFORM expected PREPEND "${PREFIX}/")
list(TRANSFORM expected REPLACE "^/" "")

include(${CMAKE_CURRENT_LIST_DIR}/same_files.cmake)
expect_same_files("Installed files" "${found}" "${expected}")

set(root "${STAGE}${PREFIX}")
file(GLOB entries "${root}/${DATADIR}/applications/*.desktop")
foreach(entry IN LISTS entries)
  file(STRINGS "${entry}" exec REGEX "^Exec=")
  file(STRINGS "${entry}" icon REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon}")
  if(exec STREQUAL "" OR NOT EXISTS "${root}/${BINDIR}/${exec}")
    message(FATAL_ERROR "${entry}: Exec=${exec} is not an installed program")
  endif()
  file(GLOB icons "${root}/${DATADIR}/icons/hicolor/*/apps/${icon}.png")
  if(NOT icons)
    message(FATAL_ERROR "${entry}: Icon=${icon} is not an installed icon")
  endif()
endforeach()
