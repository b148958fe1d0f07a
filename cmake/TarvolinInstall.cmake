# cmake --install: the two programs, the starter prefix database and the maps' fallback pictures
# in share/tarvolin/starter, the man pages, the bash completion of both programs, the README and
# the licence.
install(TARGETS tarvolin tarvolin-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A wholly static tarvolin cannot link hamlib: it hands a --rotator run to its twin, installed
# out of the PATH.
get_target_property(tarvolin_link_options tarvolin LINK_OPTIONS)
if("-static-pie" IN_LIST tarvolin_link_options)
  install(TARGETS tarvolin-preloadable RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tarvolin)
endif()

# The installed data has a folder of its own, never the data directory: with --prefix ~/.local,
# share/tarvolin is the user's data directory itself, and an install there once put the starter
# over the operator's Dx.dat and Dx.BAK. The first start copies the starter from here.
set(TARVOLIN_STARTER_DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvolin/starter)
set(starter_file ${PROJECT_BINARY_DIR}/starter/Dx.dat)
if(EXISTS ${TARVOLIN_CTY_FILE})
  install(FILES ${starter_file} DESTINATION ${TARVOLIN_STARTER_DESTINATION})
endif()

# The maps take their pictures from xplanet-images; a copy of the two they use is installed with
# the program for a machine without that package (NASA Visible Earth, not copyrighted).
set(TARVOLIN_PICTURE_DIR /usr/share/xplanet/images CACHE PATH "Folder of earth.jpg and night.jpg, copied for the maps")
if(EXISTS ${TARVOLIN_PICTURE_DIR}/earth.jpg AND EXISTS ${TARVOLIN_PICTURE_DIR}/night.jpg)
  install(FILES ${TARVOLIN_PICTURE_DIR}/earth.jpg ${TARVOLIN_PICTURE_DIR}/night.jpg
          DESTINATION ${TARVOLIN_STARTER_DESTINATION}/images)
else()
  message(STATUS "No ${TARVOLIN_PICTURE_DIR}/earth.jpg and night.jpg: the maps' pictures are not installed")
endif()

install(FILES ${PROJECT_BINARY_DIR}/man/tarvolin.1 ${PROJECT_BINARY_DIR}/man/tarvolin-calc.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/completion/tarvolin ${PROJECT_SOURCE_DIR}/docs/completion/tarvolin-calc
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The documents the README links to, with their pictures, so that its links hold when installed.
file(GLOB documents ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${documents} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/images/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs/images
        FILES_MATCHING PATTERN "*.svg" PATTERN "*.png" PATTERN "README.md")
