# SPDX-License-Identifier: MIT
# Installs Pelorin the way a desktop expects to find it: the program in bin,
# its menu entry, its AppStream metainfo, its icon theme files and its
# licence.
#
#   cmake --install build --prefix /usr
include(GNUInstallDirs)

install(TARGETS pelorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/resources/org.pelorin.Pelorin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The metainfo names the release from the project's version.
configure_file(${PROJECT_SOURCE_DIR}/resources/org.pelorin.Pelorin.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/resources/org.pelorin.Pelorin.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/resources/org.pelorin.Pelorin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Every size directory of the hicolor theme, plus the scalable one; only the
# application's own icons, in case anything else lands in resources/icons.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING
        PATTERN "org.pelorin.Pelorin.png"
        PATTERN "org.pelorin.Pelorin.svg")

# The licence, and the same terms as a Debian copyright file (Debian calls
# the MIT licence "Expat"), where a Debian system looks for them.
set(PELORIN_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/pelorin)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE _pelorin_licence)
# The terms without their title and copyright line, each line indented by
# one blank and an empty line written " .", as the copyright format wants.
string(REGEX REPLACE "^.*\nPermission" "Permission" _pelorin_terms "${_pelorin_licence}")
string(STRIP "${_pelorin_terms}" _pelorin_terms)
string(REPLACE "\n\n" "\n.\n" _pelorin_terms "${_pelorin_terms}")
string(REPLACE "\n" "\n " PELORIN_LICENCE_TERMS " ${_pelorin_terms}")
configure_file(${PROJECT_SOURCE_DIR}/resources/debian-copyright.in
               ${PROJECT_BINARY_DIR}/resources/copyright @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/resources/copyright
        DESTINATION ${PELORIN_DOCDIR})
