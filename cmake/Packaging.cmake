# Installing (the program and its manual page) and the Debian package; on
# Windows a ZIP of the program and the README.
if(WIN32)
  include(cmake/PackagingWindows.cmake)
  return()
endif()

install(TARGETS longdiv RUNTIME DESTINATION bin)
# A stripped install (the package's) also drops the compilers' notes in
# .comment, as Debian's packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/longdiv\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
include(GNUInstallDirs)

set(LONGDIV_PACKAGE_MAINTAINER "longdiv maintainers <longdiv@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

# The manual page is dated by the release it belongs to, the newest section of
# NEWS.md ("## 1.0.0 (2026-12-24)"), so that a build at any time gives the
# same page.
include(${PROJECT_SOURCE_DIR}/cmake/news_heading.cmake)
longdiv_newest_news(${PROJECT_SOURCE_DIR}/NEWS.md news_version LONGDIV_RELEASE_DATE)

# The page in the source tree stays readable with `man -l`; the installed one
# carries the version and the date. Installed compressed, with no name or
# time in the gzip header, as the package wants; so is NEWS.md, in the form
# of a Debian changelog.
set(docs ${PROJECT_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/docs/longdiv.1 ${docs}/longdiv.1 @ONLY)
add_custom_command(OUTPUT ${docs}/longdiv.1.gz
  COMMAND gzip -9n -c ${docs}/longdiv.1 > ${docs}/longdiv.1.gz
  DEPENDS ${docs}/longdiv.1)
add_custom_command(OUTPUT ${docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DNEWS=${PROJECT_SOURCE_DIR}/NEWS.md -DOUT=${docs}/changelog
          -DMAINTAINER=${LONGDIV_PACKAGE_MAINTAINER}
          -P ${PROJECT_SOURCE_DIR}/cmake/news_to_changelog.cmake
  COMMAND gzip -9n -c ${docs}/changelog > ${docs}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/NEWS.md ${PROJECT_SOURCE_DIR}/cmake/news_to_changelog.cmake
          ${PROJECT_SOURCE_DIR}/cmake/news_heading.cmake
  VERBATIM)
add_custom_target(longdiv_docs ALL DEPENDS ${docs}/longdiv.1.gz ${docs}/changelog.gz)
install(FILES ${docs}/longdiv.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${docs}/changelog.gz ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME longdiv)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "longdiv works a long division out the way it is written by hand, for
Hungarian users: the quotient grows digit by digit on the first row and the
partial remainders form a staircase below. Piped, it prints each division as
plain text.")
set(CPACK_PACKAGE_CONTACT "${LONGDIV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LONGDIV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends is computed from the binary by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only the binary package; a source tarball is what git gives.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
