# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs and removes the two packages with dpkg in fresh roots under WORK:
# each alone, then both side by side and one removed while the other stays.
# dpkg refuses a file that two packages ship; `dpkg --verify` finds a file of
# the remaining package that the other's removal took or changed; nothing but
# dpkg's records may stay behind. Dependencies are not installed.
#   cmake -DDEBS=a.deb;b.deb -DWORK=… -P check_install.cmake

function(dpkg root)
  execute_process(COMMAND dpkg --root=${root} --force-not-root --force-depends --log=/dev/null ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg ${ARGN} in ${root} failed:\n${output}")
  endif()
endfunction()

function(fresh_root root)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/var/lib/dpkg/info ${root}/var/lib/dpkg/updates)
  file(TOUCH ${root}/var/lib/dpkg/status)
endfunction()

function(expect_only_records root)
  file(GLOB_RECURSE left LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  list(FILTER left EXCLUDE REGEX "^var/lib/dpkg/")
  if(left)
    list(JOIN left "\n  " left)
    message(FATAL_ERROR "Left behind in ${root}:\n  ${left}")
  endif()
endfunction()

list(LENGTH DEBS count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "Two packages expected, got: ${DEBS}")
endif()
set(names "")
foreach(deb IN LISTS DEBS)
  execute_process(COMMAND dpkg-deb --field ${deb} Package
    OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND names ${name})

  set(root ${WORK}/${name}-alone)
  fresh_root(${root})
  dpkg(${root} --install ${deb})
  dpkg(${root} --verify ${name})
  dpkg(${root} --remove ${name})
  expect_only_records(${root})
endforeach()

list(GET names 0 first)
list(GET names 1 second)
set(root ${WORK}/side-by-side)
fresh_root(${root})
dpkg(${root} --install ${DEBS})
dpkg(${root} --verify ${first} ${second})
dpkg(${root} --remove ${first})
dpkg(${root} --verify ${second})
dpkg(${root} --remove ${second})
expect_only_records(${root})
