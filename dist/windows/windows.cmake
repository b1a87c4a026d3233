# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows side of vornix_install_edition, called from it and reading its
# names: the program file's resources (icon, version block, manifest) and the
# edition's Windows Installer package, written to the build folder as
# TARGET-VERSION-x64.msi.

find_program(ICOTOOL icotool REQUIRED)
find_program(WIXL wixl REQUIRED)

function(vornix_windows_program target)
  set(PUBLISHER ${publisher})
  set(COPYRIGHT ${copyright})
  # Every size in one icon file, the largest stored as PNG, as Windows wants it.
  set(smaller ${icons})
  list(POP_BACK smaller largest_png)
  set(ICON_FILE ${out}/${target}.ico)
  add_custom_command(OUTPUT ${ICON_FILE}
    COMMAND ${ICOTOOL} --create --output=${ICON_FILE} ${smaller} --raw=${largest_png}
    DEPENDS ${icons}
    COMMENT "Windows icon of ${target}"
    VERBATIM)
  set(MANIFEST_FILE ${out}/${target}.manifest)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.manifest.in ${MANIFEST_FILE} @ONLY)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.rc.in ${out}/${target}.rc @ONLY)
  # The program is made in another folder: the icon is a target of its own
  # that the program waits for, and the resources are rebuilt when it changes.
  add_custom_target(${target}-icon DEPENDS ${ICON_FILE})
  add_dependencies(${target} ${target}-icon)
  # The sizes are made by the icons' target alone: a Makefile build that
  # made them for both targets at once wrote a picture while the icon file
  # read it ("premature end").
  add_dependencies(${target}-icon ${target}-icons)
  set_source_files_properties(${out}/${target}.rc TARGET_DIRECTORY ${target}
                              PROPERTIES OBJECT_DEPENDS "${ICON_FILE};${MANIFEST_FILE}")
  target_sources(${target} PRIVATE ${out}/${target}.rc)
  # A windowed program: Windows opens no console for it.
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)

  # The installer's codes are derived from the edition's name and version, so
  # that a rebuild makes the same package and each edition installs apart.
  set(namespace 6ba7b811-9dad-11d1-80b4-00c04fd430c8) # names that are URLs
  foreach(code UPGRADE_CODE PROGRAM_GUID)
    string(UUID ${code} NAMESPACE ${namespace} NAME "${HOMEPAGE}#${DESKTOP_ID}/${code}" TYPE SHA1 UPPER)
  endforeach()
  string(UUID PRODUCT_CODE NAMESPACE ${namespace} NAME "${HOMEPAGE}#${DESKTOP_ID}/${numeric_version}" TYPE SHA1
         UPPER)
  # wixl takes the files by paths relative to the folder it runs in.
  set(licence ${PROJECT_SOURCE_DIR}/LICENSE)
  file(RELATIVE_PATH LICENCE_FILE ${PROJECT_BINARY_DIR} ${licence})
  file(RELATIVE_PATH INSTALLER_ICON ${PROJECT_BINARY_DIR} ${ICON_FILE})
  set(PROGRAM_FILE "$<PATH:RELATIVE_PATH,$<TARGET_FILE:${target}>,${PROJECT_BINARY_DIR}>")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/installer.wxs.in ${out}/installer.wxs.in @ONLY)
  file(GENERATE OUTPUT ${out}/installer.wxs INPUT ${out}/installer.wxs.in)
  set(msi ${PROJECT_BINARY_DIR}/${target}-${numeric_version}-x64.msi)
  add_custom_command(OUTPUT ${msi}
    COMMAND ${WIXL} --arch x64 --output ${msi} ${out}/installer.wxs
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DEPENDS ${target} ${out}/installer.wxs ${ICON_FILE} ${licence}
    COMMENT "Windows Installer package of ${target}"
    VERBATIM)
  add_custom_target(${target}-installer ALL DEPENDS ${msi})
endfunction()
