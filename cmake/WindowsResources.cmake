# longdiv.exe's resources: the page's icon rendered into an .ico at build
# time (librsvg2-bin, icoutils), an application manifest and the version
# resource, all from the one version of project().
find_program(LONGDIV_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(LONGDIV_ICOTOOL icotool REQUIRED)
enable_language(RC)

set(resources ${PROJECT_BINARY_DIR}/resources)
set(svg ${PROJECT_SOURCE_DIR}/web/page/icon.svg)
set(LONGDIV_ICON ${resources}/longdiv.ico)
set(pngs)
foreach(size 16 24 32 48 256)
  add_custom_command(OUTPUT ${resources}/icon-${size}.png
    COMMAND ${LONGDIV_RSVG_CONVERT} -w ${size} -h ${size} -o ${resources}/icon-${size}.png ${svg}
    DEPENDS ${svg})
  list(APPEND pngs ${resources}/icon-${size}.png)
endforeach()
# The large one stays a PNG inside the .ico, as Windows takes it; the small
# ones become bitmaps, which every part of Windows reads.
list(POP_BACK pngs large)
add_custom_command(OUTPUT ${LONGDIV_ICON}
  COMMAND ${LONGDIV_ICOTOOL} -c -o ${LONGDIV_ICON} ${pngs} -r ${large}
  DEPENDS ${pngs} ${large})
add_custom_target(longdiv_icon DEPENDS ${LONGDIV_ICON})

if(PROJECT_VERSION_PATCH STREQUAL "")
  set(LONGDIV_VERSION_PATCH 0)
else()
  set(LONGDIV_VERSION_PATCH ${PROJECT_VERSION_PATCH})
endif()
set(LONGDIV_MANIFEST ${resources}/longdiv.manifest)
configure_file(${PROJECT_SOURCE_DIR}/src/windows/longdiv.manifest.in ${LONGDIV_MANIFEST} @ONLY)
set(LONGDIV_RESOURCE_FILE ${resources}/longdiv.rc)
configure_file(${PROJECT_SOURCE_DIR}/src/windows/longdiv.rc.in ${LONGDIV_RESOURCE_FILE} @ONLY)
set_source_files_properties(${LONGDIV_RESOURCE_FILE} PROPERTIES
  OBJECT_DEPENDS "${LONGDIV_ICON};${LONGDIV_MANIFEST}")
