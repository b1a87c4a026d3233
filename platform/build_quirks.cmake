# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The build's workarounds of other projects' bugs, as platform/workarounds.h
# has the program's: each for the versions that have the bug.

# GCC 12, inlining std::string at -O3, takes its copies for overlapping or
# uninitialised ones (false reports of the kind its bugs 105329 and 105562
# gather): warnings, never errors. Met in the MinGW build, whose optimisation
# inlines most, with Debian 12's GCC 12; Debian 13's GCC 14 builds without.
if(MINGW AND CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-error=restrict -Wno-error=maybe-uninitialized)
endif()

# MinGW GCC 14 takes a loop over every window's identifier for an index past
# the end of the window array (one of the false -Warray-bounds reports that
# GCC's meta-bug 56456 gathers; GCC 12 does not report it): a warning, never
# an error.
if(MINGW AND CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 14)
  add_compile_options(-Wno-error=array-bounds)
endif()
