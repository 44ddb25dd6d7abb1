# A ZIP that is unpacked and run as it is. What goes into it: longdiv.exe,
# the texts for Windows users below (the guide, the licence, the changes),
# and the licences of the runtime linked into the exe.
set(LONGDIV_WINDOWS_TEXTS
  ${PROJECT_SOURCE_DIR}/docs/OLVASSEL.txt
  ${PROJECT_SOURCE_DIR}/LICENSE
  ${PROJECT_SOURCE_DIR}/NEWS.md)

install(TARGETS longdiv RUNTIME DESTINATION .)

# Each text is kept in the source as UTF-8 with LF, and shipped the way every
# Notepad reads it: named .txt, with a byte-order mark, lines ending in CR LF,
# and @PROJECT_VERSION@ filled in.
string(ASCII 239 187 191 utf8_mark)
foreach(text IN LISTS LONGDIV_WINDOWS_TEXTS)
  get_filename_component(name ${text} NAME_WE)
  set(shipped ${PROJECT_BINARY_DIR}/windows-texts/${name}.txt)
  file(READ ${text} content)
  file(CONFIGURE OUTPUT ${shipped} CONTENT "${utf8_mark}${content}" @ONLY NEWLINE_STYLE CRLF)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${text})
  install(FILES ${shipped} DESTINATION .)
endforeach()
# The licences of what mingw-w64's static runtime puts into the exe (the C
# runtime and winpthreads; libgcc and libstdc++), which ask to be passed on
# with it.
find_file(LONGDIV_MINGW_LICENSE copyright PATHS /usr/share/doc/mingw-w64-x86-64-dev REQUIRED
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_file(LONGDIV_GCC_RUNTIME_LICENSE copyright
          PATHS /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime REQUIRED
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
install(FILES ${LONGDIV_MINGW_LICENSE} DESTINATION licenses RENAME mingw-w64.txt)
install(FILES ${LONGDIV_GCC_RUNTIME_LICENSE} DESTINATION licenses RENAME gcc-runtime.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME longdiv)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
