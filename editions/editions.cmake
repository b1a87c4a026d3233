# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two editions come from one source tree: each edition's libraries,
# programs and tests are the same CMake directories added once per edition,
# their targets named with the edition's suffix (VX). Each links the
# edition's target, vornix_edition${VX}, which carries VORNIX_EDITION_2002
# (read through editions/edition.h), the source root as include path and
# the edition's generated release header (editions/release.h).

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH VORNIX_SOURCE_DIR)

set(VORNIX_EDITIONS first 2002)

# The facts of each edition's release, held here once: the program (through
# editions/release.h), the install rules, the packages, the Windows version
# resource and the install and package tests all read them.
#   PROGRAM       the program's file name, also its package's name
#   NAME          the name a desktop shows
#   FILE_VERSION  major, two-digit minor, four-digit revision
#   ABOUT_VERSION the version the About window shows, beside the release date
#   RELEASE_DATE  yyyy-mm-dd
#   DESKTOP_ID    the desktop entry's and AppStream id
#   CAPTION       the band window's caption, its leading space kept; also the
#                 web page's title
# The homepage is both editions'.
set(VORNIX_HOMEPAGE "https://www.example.org/vornix/")
# The web site's folder of the light pages, beside the Qt pages' folders:
# LIGHT/PROGRAM/ holds an edition's light page, PROGRAM/ its Qt page.
set(VORNIX_LIGHT_FOLDER light)
set(VORNIX_RELEASE_FIELDS PROGRAM NAME FILE_VERSION ABOUT_VERSION RELEASE_DATE DESKTOP_ID CAPTION)
#                         PROGRAM      NAME          FILE_VERSION ABOUT_VERSION RELEASE_DATE DESKTOP_ID             CAPTION
set(VORNIX_RELEASE_first  vornix       "VORNIX"      1.08.0010    v1.14         2001-11-08   org.example.Vornix     " VORNIX (beta)")
set(VORNIX_RELEASE_2002   vornix-2002  "VORNIX 2002" 1.08.0015    v1.17         2002-09-20   org.example.Vornix2002 " VORNIX (beta)")

# vornix_release_facts(edition): sets each field of the edition's row as
# RELEASE_<field>, and what follows from them: RELEASE_NUMERIC_VERSION
# (1.8.0.10: the revision last behind a build number of 0, as Windows
# version resources count), RELEASE_VERSION_COMMAS (1,8,0,10) and
# RELEASE_ABOUT_TEXT ("v1.14  (08/11/2001)").
function(vornix_release_facts edition)
  set(row ${VORNIX_RELEASE_${edition}})
  foreach(field IN LISTS VORNIX_RELEASE_FIELDS)
    list(POP_FRONT row value)
    set(RELEASE_${field} "${value}" PARENT_SCOPE)
    set(${field} "${value}")
  endforeach()
  if(NOT FILE_VERSION MATCHES "^([0-9]+)\\.([0-9][0-9])\\.([0-9][0-9][0-9][0-9])$")
    message(FATAL_ERROR "Edition ${edition}: FILE_VERSION \"${FILE_VERSION}\" is not like 1.08.0010")
  endif()
  math(EXPR major "${CMAKE_MATCH_1}")
  math(EXPR minor "${CMAKE_MATCH_2}")
  math(EXPR revision "${CMAKE_MATCH_3}")
  set(RELEASE_NUMERIC_VERSION "${major}.${minor}.0.${revision}" PARENT_SCOPE)
  set(RELEASE_VERSION_COMMAS "${major},${minor},0,${revision}" PARENT_SCOPE)
  if(NOT RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "Edition ${edition}: RELEASE_DATE \"${RELEASE_DATE}\" is not like 2001-11-08")
  endif()
  set(RELEASE_ABOUT_TEXT "${ABOUT_VERSION}  (${CMAKE_MATCH_3}/${CMAKE_MATCH_2}/${CMAKE_MATCH_1})" PARENT_SCOPE)
endfunction()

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
  vornix_release_facts(${edition})
  set(generated ${VORNIX_EDITION_BINARY_DIR}/generated)
  configure_file(${VORNIX_SOURCE_DIR}/editions/release.h.in ${generated}/editions/release.h @ONLY)
  add_library(vornix_edition${VX} INTERFACE)
  target_include_directories(vornix_edition${VX} INTERFACE ${VORNIX_SOURCE_DIR} ${generated})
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
