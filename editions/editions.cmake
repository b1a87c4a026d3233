# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two editions come from one source tree: each edition's libraries,
# programs and tests are the same CMake directories added once per edition,
# their targets named with the edition's suffix (VX) and compiled with
# VORNIX_EDITION_2002 set to 0 or 1 (read through editions/edition.h).

set(VORNIX_EDITIONS first 2002)

# Sets, for the directories added next: VX (target suffix: "" or "-2002"),
# VORNIX_EDITION, VORNIX_EDITION_BINARY_DIR, and the compile definition.
macro(vornix_enter_edition edition)
  set(VORNIX_EDITION ${edition})
  if(edition STREQUAL "2002")
    set(VX "-2002")
    set(VORNIX_EDITION_BINARY_DIR ${CMAKE_BINARY_DIR}/2002)
    set_directory_properties(PROPERTIES COMPILE_DEFINITIONS "VORNIX_EDITION_2002=1")
  else()
    set(VX "")
    set(VORNIX_EDITION_BINARY_DIR ${CMAKE_BINARY_DIR})
    set_directory_properties(PROPERTIES COMPILE_DEFINITIONS "VORNIX_EDITION_2002=0")
  endif()
endmacro()

# add_subdirectory for the current edition: the first edition builds where
# a one-edition tree would, the 2002 edition below 2002/.
macro(vornix_edition_subdirectory dir)
  add_subdirectory(${dir} ${VORNIX_EDITION_BINARY_DIR}/${dir})
endmacro()
