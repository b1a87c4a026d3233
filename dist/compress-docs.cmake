# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack on a package's staged files: compresses the man pages and
# changelogs as Debian wants them, with gzip -9n so that the compressed files
# carry neither a name nor a time.
file(GLOB_RECURSE docs "${CPACK_TEMPORARY_DIRECTORY}/*/share/man/*" "${CPACK_TEMPORARY_DIRECTORY}/*/share/doc/*/changelog")
foreach(doc IN LISTS docs)
  execute_process(COMMAND gzip -9n "${doc}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
