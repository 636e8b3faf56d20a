# Installs Pelorin the way a desktop expects to find it: the program in bin,
# its menu entry, its AppStream metainfo and its icon theme files.
#
#   cmake --install build --prefix /usr
include(GNUInstallDirs)

install(TARGETS pelorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/resources/org.pelorin.Pelorin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.pelorin.Pelorin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Every size directory of the hicolor theme, plus the scalable one; only the
# application's own icons, in case anything else lands in resources/icons.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING
        PATTERN "org.pelorin.Pelorin.png"
        PATTERN "org.pelorin.Pelorin.svg")

# `make install` and cpack would otherwise first bring the whole tree up to
# date, which with AUTOMOC means re-checking every target, test programs
# included: slow, and pointless right after a build. Build first, then
# install or package.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
