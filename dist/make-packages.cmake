# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the package of each CPack settings file in CONFIGS into OUTPUT, in
# place of the packages there. The files in the packages carry the time of the
# source's last commit, or SOURCE_DATE_EPOCH when it is set, so that one
# commit always gives the same bytes.
#   cmake -DSOURCE_DIR=… -DOUTPUT=… -DCONFIGS=a.cmake;b.cmake -P make-packages.cmake
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SOURCE_DIR} is not a git checkout: set SOURCE_DATE_EPOCH to the time of its sources")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
# Packages of older versions would stand beside the new ones.
file(GLOB old "${OUTPUT}/*.deb")
if(old)
  file(REMOVE ${old})
endif()
# CPack gives the parts of a package the modes its files got from the umask.
foreach(config IN LISTS CONFIGS)
  execute_process(COMMAND sh -c "umask 022 && exec \"$@\"" sh "${CMAKE_CPACK_COMMAND}" --config "${config}" -B "${OUTPUT}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
