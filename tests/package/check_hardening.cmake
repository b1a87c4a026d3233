# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Unpacks each package of DEBS into WORK and runs hardening-check on every
# program in it; fails when a package has no program, when hardening-check
# fails, or when it answers "no" to any of its questions: position-independent
# program, stack protector, RELRO and immediate binding. Two questions are
# left out. Control flow protection: Debian 12's C start files carry no such
# marks, so no program linked there has it. Fortified functions: the programs
# make no call whose buffer size the compiler knows (their only candidates are
# memcpy and memset on sizes known at run time), so the answer is "no" even
# with _FORTIFY_SOURCE on. Branch protection, which newer versions of the tool
# ask of every program, is AArch64's (BTI and PAC): it is asked only of an
# arm64 package, and where the tool knows the question.
#   cmake -DDEBS=a.deb;b.deb -DWORK=… -P check_hardening.cmake
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND hardening-check --help OUTPUT_VARIABLE usage ERROR_VARIABLE usage)
set(failed OFF)
foreach(deb IN LISTS DEBS)
  get_filename_component(name "${deb}" NAME)
  set(root "${WORK}/${name}")
  file(MAKE_DIRECTORY "${root}")
  execute_process(COMMAND dpkg-deb -x "${deb}" "${root}" COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB programs "${root}/usr/bin/*")
  set(options --nocfprotection --nofortify)
  execute_process(COMMAND dpkg-deb --field "${deb}" Architecture OUTPUT_VARIABLE architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(usage MATCHES "--nobranchprotection" AND NOT architecture STREQUAL "arm64")
    list(APPEND options --nobranchprotection)
  endif()
  if(NOT programs)
    message("${deb} holds no program")
    set(failed ON)
  endif()
  foreach(program IN LISTS programs)
    execute_process(COMMAND hardening-check ${options} "${program}"
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("${output}")
    string(REGEX REPLACE "[^\n]*\\(ignored\\)\n" "" asked "${output}")
    if(NOT result EQUAL 0 OR asked MATCHES ": no")
      set(failed ON)
    endif()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "Hardening missing")
endif()
