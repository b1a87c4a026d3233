# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a checker on each installed file that FILES matches; fails when none
# matches, when the checker exits non-zero, or when it reports an error or a
# warning (some checkers only print warnings and still exit 0).
#   cmake -DFILES=glob -P check_quiet.cmake -- CHECKER ARGS…
set(checker "")
set(after_dashes OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    list(APPEND checker "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes ON)
  endif()
endforeach()

file(GLOB files "${FILES}")
if(NOT files)
  message(FATAL_ERROR "No installed file matches ${FILES}")
endif()
set(failed OFF)
foreach(file IN LISTS files)
  execute_process(COMMAND ${checker} "${file}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(TOLOWER "${output}" lower)
  if(NOT result EQUAL 0 OR lower MATCHES "error|warning")
    list(JOIN checker " " command)
    message("${command} ${file} gave ${result}:\n${output}")
    set(failed ON)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Check failed")
endif()
