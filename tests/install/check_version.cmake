# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# One edition's version reaches its Windows version resource, its AppStream
# release and its man page: TEXT ("1.08.0010") and NUMBERS ("1,8,0,10").
#   cmake -DTEXT=… -DNUMBERS=… -DRESOURCE=… -DMETAINFO=… -DMAN_PAGE=… -P check_version.cmake
string(REPLACE "." "\\." text "${TEXT}")
set(wanted
  "${RESOURCE}|\nFILEVERSION ${NUMBERS}\n"
  "${RESOURCE}|\nPRODUCTVERSION ${NUMBERS}\n"
  "${RESOURCE}|VALUE \"FileVersion\", \"${text}\""
  "${RESOURCE}|VALUE \"ProductVersion\", \"${text}\""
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
