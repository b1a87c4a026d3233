# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The fuzzer's compilers: the clang of the testing list, whose release the
# list names once, in its clang-format package (tools/packages/test.txt).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../../tools/packages/test.txt llvm REGEX "^clang-format-[0-9]+$")
string(REPLACE "clang-format-" "" llvm "${llvm}")
if(NOT llvm MATCHES "^[0-9]+$")
  message(FATAL_ERROR "tools/packages/test.txt names no one clang-format-<release>")
endif()
set(CMAKE_C_COMPILER clang-${llvm})
set(CMAKE_CXX_COMPILER clang++-${llvm})
