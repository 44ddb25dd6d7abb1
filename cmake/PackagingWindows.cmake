# A ZIP holding longdiv.exe and the README, unpacked and run as it is.
install(TARGETS longdiv RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
# The licence, the changes, and the licences of what mingw-w64's static
# runtime puts into the exe (the C runtime and winpthreads; libgcc and
# libstdc++), which ask to be passed on with it.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/NEWS.md DESTINATION . RENAME NEWS.txt)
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
