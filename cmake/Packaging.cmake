# Installing (the program and its manual page) and the Debian package; on
# Windows a ZIP of the program and the README.
if(WIN32)
  include(cmake/PackagingWindows.cmake)
  return()
endif()

install(TARGETS longdiv RUNTIME DESTINATION bin)
include(GNUInstallDirs)

# The page in the source tree stays readable with `man -l`; the installed one
# carries the version.
configure_file(${PROJECT_SOURCE_DIR}/docs/longdiv.1 ${PROJECT_BINARY_DIR}/longdiv.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/longdiv.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(LONGDIV_PACKAGE_MAINTAINER "longdiv maintainers <longdiv@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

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
