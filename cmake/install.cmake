# Installing the Linux program: the overlay and its two tools
# (plenwick-render, plenwick-settings), its icon at the icon themes' sizes
# and as SVG (made at build time from the one icon drawing), the desktop
# entry, AppStream metainfo, the man pages, the README, the licence and, as
# Debian's policy asks, the copyright file and the changelog; and the .deb
# built from them by CPack, its dependencies read from the shared libraries
# the programs link.
# The documentation's folder is the package's name, lower case.
set(CMAKE_INSTALL_DOCDIR share/doc/plenwick)
include(GNUInstallDirs)

add_executable(plenwick-icons tools/plenwick_icons.cpp)
target_link_libraries(plenwick-icons PRIVATE plenwick_headless)
set(PLENWICK_ICONS ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${PLENWICK_ICONS}/hicolor/scalable/apps/plenwick.svg
  COMMAND plenwick-icons ${PLENWICK_ICONS}
  DEPENDS plenwick-icons
  COMMENT "Drawing the icon theme's pictures")

set(PLENWICK_METAINFO ${CMAKE_BINARY_DIR}/packaging/example.plenwick.Plenwick.metainfo.xml)
configure_file(packaging/linux/example.plenwick.Plenwick.metainfo.xml ${PLENWICK_METAINFO} @ONLY)
# The man pages and the changelog, compressed as Debian's policy asks.
set(PLENWICK_COMPRESSED)
foreach(page plenwick.1 plenwick-render.1 plenwick-settings.1 changelog)
  configure_file(packaging/linux/${page} ${CMAKE_BINARY_DIR}/packaging/${page} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${page}.gz
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/${page}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/${page})
  list(APPEND PLENWICK_COMPRESSED ${CMAKE_BINARY_DIR}/packaging/${page}.gz)
endforeach()
add_custom_target(plenwick_desktop_files ALL
  DEPENDS ${PLENWICK_ICONS}/hicolor/scalable/apps/plenwick.svg ${PLENWICK_COMPRESSED})

install(TARGETS plenwick plenwick-render plenwick-settings RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/linux/plenwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PLENWICK_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/packaging/plenwick.1.gz
              ${CMAKE_BINARY_DIR}/packaging/plenwick-render.1.gz
              ${CMAKE_BINARY_DIR}/packaging/plenwick-settings.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(DIRECTORY ${PLENWICK_ICONS}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES LICENSE README.md packaging/linux/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME plenwick)
set(CPACK_PACKAGE_VENDOR "Plenwick developers")
set(CPACK_PACKAGE_CONTACT "Plenwick developers <developers@plenwick.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "grid and composition guides floating over the screen")
# The extended description in lines of Debian's width.
set(CPACK_PACKAGE_DESCRIPTION
    "A see-through, click-through frame over the screen with a pixel or percent\ngrid, composition guides (thirds, spirals, diagonals, circles, ellipses,\nrectangles, angle rays, ratio-spaced lines) and the frame's size. Comes with\nplenwick-render, which paints the guides as a PNG layer, and\nplenwick-settings.")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://www.plenwick.example")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The ruler's text is Tahoma, as on Windows: Debian's is Wine's (in
# /usr/share/wine/fonts, which the program adds to fontconfig's list), so
# the picture is the Windows program's at every scale. The shared-library
# dependencies are added to this.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-wayland")
include(CPack)
