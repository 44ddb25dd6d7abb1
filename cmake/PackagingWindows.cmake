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
# The licences of what mingw-w64's static runtime puts into the exe, which
# ask to be passed on with it: the C runtime and winpthreads (mingw-w64's
# notices) and GCC's libgcc and libstdc++. Debian's notices point to the GNU
# licences' texts in /usr/share/common-licenses, which Windows has not: those
# texts are shipped beside them, and the notices name them there.
find_file(LONGDIV_MINGW_LICENSE copyright PATHS /usr/share/doc/mingw-w64-x86-64-dev REQUIRED
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_file(LONGDIV_GCC_RUNTIME_LICENSE copyright
          PATHS /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime REQUIRED
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(common_licenses /usr/share/common-licenses)
# The same Notepads read them, so they get the mark and CR LF too, but
# nothing filled in: what they quote is shipped word for word.
function(longdiv_windows_license content name)
  string(REPLACE "\n" "\r\n" content "${content}")
  set(shipped ${PROJECT_BINARY_DIR}/windows-texts/licenses/${name}.txt)
  file(WRITE ${shipped} "${utf8_mark}${content}")
  install(FILES ${shipped} DESTINATION licenses)
endfunction()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${LONGDIV_MINGW_LICENSE} ${LONGDIV_GCC_RUNTIME_LICENSE})

file(READ ${LONGDIV_MINGW_LICENSE} mingw)
string(REGEX MATCHALL "${common_licenses}/[A-Za-z0-9.+-]+" texts "${mingw}")
string(REGEX REPLACE "On Debian systems the full text" "The full text" mingw "${mingw}")
string(REGEX REPLACE "`${common_licenses}/([A-Za-z0-9.+-]+)' file" "file \\1.txt beside this one"
       mingw "${mingw}")
longdiv_windows_license("${mingw}" mingw-w64)

# GCC's runtime is GPL-3 with the GCC Runtime Library Exception, whose text
# Debian's notice for the whole compiler quotes.
file(READ ${LONGDIV_GCC_RUNTIME_LICENSE} gcc)
string(FIND "${gcc}" "GCC RUNTIME LIBRARY EXCEPTION" start)
string(FIND "${gcc}" "requirements of the license of GCC." end)
if(start EQUAL -1 OR end LESS start)
  message(FATAL_ERROR "${LONGDIV_GCC_RUNTIME_LICENSE}: no GCC Runtime Library Exception in it")
endif()
math(EXPR length "${end} - ${start} + 35")
string(SUBSTRING "${gcc}" ${start} ${length} exception)
string(REGEX MATCH "^[0-9]+" gcc_major "${CMAKE_CXX_COMPILER_VERSION}")
longdiv_windows_license("longdiv.exe carries parts of GCC ${gcc_major}'s runtime libraries, libgcc and
libstdc++, linked into the program as mingw-w64 builds them. They are
Copyright (C) the Free Software Foundation, Inc., and licensed under the GNU
General Public License, version 3 or later (file GPL-3.txt beside this one),
with version 3.1 of the GCC Runtime Library Exception, which follows.


${exception}
" gcc-runtime)

list(APPEND texts ${common_licenses}/GPL-3)
list(REMOVE_DUPLICATES texts)
foreach(text IN LISTS texts)
  file(READ ${text} content)
  get_filename_component(name ${text} NAME)
  longdiv_windows_license("${content}" ${name})
endforeach()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME longdiv)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
