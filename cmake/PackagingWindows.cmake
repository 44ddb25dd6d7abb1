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
# The same Notepads read them, so they get the mark and CR LF too, but
# nothing filled in: they are shipped word for word.
function(longdiv_windows_license source name)
  file(READ ${source} content)
  string(REPLACE "\n" "\r\n" content "${content}")
  set(shipped ${PROJECT_BINARY_DIR}/windows-texts/licenses/${name}.txt)
  file(WRITE ${shipped} "${utf8_mark}${content}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${shipped} DESTINATION licenses)
endfunction()
longdiv_windows_license(${LONGDIV_MINGW_LICENSE} mingw-w64)
longdiv_windows_license(${LONGDIV_GCC_RUNTIME_LICENSE} gcc-runtime)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME longdiv)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
