# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program started where no display is set: one line naming DISPLAY and
# WAYLAND_DISPLAY, and exit status 1.
#   cmake -DPROGRAM=… -P check_no_display.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${PROGRAM}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 30)
string(STRIP "${out}" line)
if(NOT status EQUAL 1 OR line MATCHES "\n" OR NOT line MATCHES "DISPLAY.*WAYLAND_DISPLAY")
  message(FATAL_ERROR "Without a display: status ${status}, output:\n${out}")
endif()
