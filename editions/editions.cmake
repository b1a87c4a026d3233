# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two editions come from one source tree: each edition's libraries,
# programs and tests are the same CMake directories added once per edition,
# their targets named with the edition's suffix (VX). Each links the
# edition's target, vornix_edition${VX}, which carries VORNIX_EDITION_2002
# (read through editions/edition.h) and the source root as include path.

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH VORNIX_SOURCE_DIR)

set(VORNIX_EDITIONS first 2002)

# Sets, for the directories added next: VX (target suffix: "" or "-2002"),
# VORNIX_EDITION and VORNIX_EDITION_BINARY_DIR; makes the edition's target
# the first time.
macro(vornix_enter_edition edition)
  set(VORNIX_EDITION ${edition})
  if(edition STREQUAL "2002")
    set(VX "-2002")
    set(VORNIX_EDITION_BINARY_DIR ${CMAKE_BINARY_DIR}/2002)
  else()
    set(VX "")
    set(VORNIX_EDITION_BINARY_DIR ${CMAKE_BINARY_DIR})
  endif()
  if(NOT TARGET vornix_edition${VX})
    vornix_add_edition_target(${edition})
  endif()
endmacro()

function(vornix_add_edition_target edition)
  add_library(vornix_edition${VX} INTERFACE)
  target_include_directories(vornix_edition${VX} INTERFACE ${VORNIX_SOURCE_DIR})
  if(edition STREQUAL "2002")
    target_compile_definitions(vornix_edition${VX} INTERFACE VORNIX_EDITION_2002=1)
  else()
    target_compile_definitions(vornix_edition${VX} INTERFACE VORNIX_EDITION_2002=0)
  endif()
endfunction()

# add_subdirectory for the current edition: the first edition builds where
# a one-edition tree would, the 2002 edition below 2002/.
macro(vornix_edition_subdirectory dir)
  add_subdirectory(${dir} ${VORNIX_EDITION_BINARY_DIR}/${dir})
endmacro()
