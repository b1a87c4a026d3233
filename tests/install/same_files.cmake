# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# expect_same_files(WHAT FOUND EXPECTED): fails, naming the missing and the
# unexpected ones, when the two lists of paths differ.
function(expect_same_files what found expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${found})
  set(unexpected ${found})
  list(REMOVE_ITEM unexpected ${expected})
  if(missing OR unexpected)
    list(JOIN missing "\n  " missing)
    list(JOIN unexpected "\n  " unexpected)
    message(FATAL_ERROR "${what} differ.\nMissing:\n  ${missing}\nUnexpected:\n  ${unexpected}")
  endif()
endfunction()
