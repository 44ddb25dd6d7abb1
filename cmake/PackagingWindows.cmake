# A ZIP that is unpacked and run as it is. What goes into it: longdiv.exe and
# the texts for Windows users below.
set(LONGDIV_WINDOWS_TEXTS
  ${PROJECT_SOURCE_DIR}/docs/OLVASSEL.txt)

install(TARGETS longdiv RUNTIME DESTINATION .)

# Each text is kept in the source as UTF-8 with LF, and shipped the way every
# Notepad reads it: with a byte-order mark, lines ending in CR LF, and
# @PROJECT_VERSION@ filled in.
string(ASCII 239 187 191 utf8_mark)
foreach(text IN LISTS LONGDIV_WINDOWS_TEXTS)
  get_filename_component(name ${text} NAME)
  set(shipped ${PROJECT_BINARY_DIR}/windows-texts/${name})
  file(READ ${text} content)
  file(CONFIGURE OUTPUT ${shipped} CONTENT "${utf8_mark}${content}" @ONLY NEWLINE_STYLE CRLF)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${text})
  install(FILES ${shipped} DESTINATION .)
endforeach()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME longdiv)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
