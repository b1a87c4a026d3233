# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# One edition's package: its name and version, dependencies computed from its
# own program plus the desktop's opener for the links and the icon theme
# that owns the icons' folders, and exactly the
# EXPECTED files (one path a line; directories left out).
#   cmake -DDEB=… -DPACKAGE=… -DVERSION=… -DEXPECTED=… -P check_package.cmake
set(failed OFF)
foreach(field Package Version Depends)
  execute_process(COMMAND dpkg-deb --field ${DEB} ${field}
    OUTPUT_VARIABLE ${field} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT Package STREQUAL PACKAGE OR NOT Version STREQUAL VERSION)
  message("${DEB} is ${Package} ${Version}, not ${PACKAGE} ${VERSION}")
  set(failed ON)
endif()
foreach(dependency xdg-utils hicolor-icon-theme libc6 libqt6widgets6)
  if(NOT Depends MATCHES "(^|, )${dependency}( |,|$)")
    message("Depends lacks ${dependency}: ${Depends}")
    set(failed ON)
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents ${DEB} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" listing "${listing}")
set(found "")
foreach(line IN LISTS listing)
  if(line MATCHES "^-[^ ]* .* \\./(.*)$")
    list(APPEND found "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Package not as its edition needs it")
endif()
file(STRINGS ${EXPECTED} expected)
include(${CMAKE_CURRENT_LIST_DIR}/../install/same_files.cmake)
expect_same_files("${DEB} files" "${found}" "${expected}")
