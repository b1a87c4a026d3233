# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# One edition's version reaches its AppStream release and its man page: TEXT
# ("1.08.0010"). The Windows version block is read back from the program file
# itself (tests/on-windows/check-windows).
#   cmake -DTEXT=… -DMETAINFO=… -DMAN_PAGE=… -P check_version.cmake
string(REPLACE "." "\\." text "${TEXT}")
set(wanted
  "${METAINFO}|<release version=\"${text}\""
  "${MAN_PAGE}|\n\\.TH [^\n]* \"[^\"]* ${text}\""
)
set(failed OFF)
foreach(item IN LISTS wanted)
  string(FIND "${item}" "|" bar)
  string(SUBSTRING "${item}" 0 ${bar} file)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${item}" ${bar} -1 pattern)
  file(READ "${file}" content)
  if(NOT "\n${content}" MATCHES "${pattern}")
    message("${file} lacks ${pattern}")
    set(failed ON)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Version not carried through")
endif()
