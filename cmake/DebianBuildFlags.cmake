# The program built as Debian builds its packages: the compiler and linker
# flags that dpkg-buildflags gives, with all of its hardening (fortify, stack
# protector, relro, bindnow), and linked against the system's C++ runtime
# (src/CMakeLists.txt). CMake reads no CPPFLAGS, so they go with CXXFLAGS, as
# debhelper passes them; what CXXFLAGS and LDFLAGS already hold stays first.
find_program(LONGDIV_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT LONGDIV_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags (dpkg-dev) not found: the program is built without Debian's "
                 "hardening flags")
  return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  # Paths under the source tree are mapped to "." from where it runs.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${LONGDIV_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
# Stack clash and control flow protection: newer dpkg-buildflags give them
# on amd64, Debian 12's does not, so each is added where it left them out and
# the compiler has them.
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "longdiv_has${flag}" has_flag)
  string(FIND " ${CMAKE_CXX_FLAGS} " " ${flag}" given)
  if(given EQUAL -1)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      string(APPEND CMAKE_CXX_FLAGS " ${flag}")
    endif()
  endif()
endforeach()
