# SPDX-License-Identifier: MIT
# Installs Pelorin the way a desktop expects to find it: the program in bin,
# its menu entry, its AppStream metainfo, its icon theme files, its manual
# page, and its licence and changelog where Debian looks for them.
#
#   cmake --install build --prefix /usr
include(GNUInstallDirs)

install(TARGETS pelorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The print library, loaded by the program on the first Print.
install(TARGETS pelorin_print LIBRARY DESTINATION ${PELORIN_PRINT_DIR})
# A stripped install (the package's) also drops the compiler's notes, as
# Debian's dh_strip does.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(file ${CMAKE_INSTALL_BINDIR}/pelorin ${PELORIN_PRINT_DIR}/libpelorin_print.so)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

install(FILES ${PROJECT_SOURCE_DIR}/resources/org.pelorin.Pelorin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The metainfo names the release from the project's version, and its
# developer as the AppStream of the machine that builds it wants:
# AppStream 1.0 (Debian 13) deprecates <developer_name> for <developer>,
# which 0.16 (Debian 12) does not know. Without appstreamcli, the Debian
# release tells.
find_program(PELORIN_APPSTREAMCLI appstreamcli)
set(_pelorin_appstream_version "")
if(PELORIN_APPSTREAMCLI)
    execute_process(COMMAND ${PELORIN_APPSTREAMCLI} --version OUTPUT_VARIABLE _pelorin_appstream_version)
    string(REGEX MATCH "[0-9]+\\.[0-9]+" _pelorin_appstream_version "${_pelorin_appstream_version}")
elseif(EXISTS /etc/os-release)
    file(STRINGS /etc/os-release _pelorin_os_version REGEX "^VERSION_ID=")
    if(_pelorin_os_version MATCHES "\"(1[0-2]|[0-9])\"")
        set(_pelorin_appstream_version 0.16)
    endif()
endif()
if(_pelorin_appstream_version AND _pelorin_appstream_version VERSION_LESS 1.0)
    set(PELORIN_METAINFO_DEVELOPER "  <developer_name>Pelorin developers</developer_name>")
else()
    set(PELORIN_METAINFO_DEVELOPER "  <developer id=\"org.pelorin\">\n    <name>Pelorin developers</name>\n  </developer>")
endif()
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

# The licence as a Debian copyright file (Debian calls the MIT licence
# "Expat"), where a Debian system looks for it; Debian wants no second copy.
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
install(FILES ${PROJECT_BINARY_DIR}/resources/copyright DESTINATION ${PELORIN_DOCDIR})

# The manual page and the Debian changelog, both naming the project's version,
# compressed as Debian ships them: gzip -9n, so that no name or time stamp
# makes two builds differ.
find_program(PELORIN_GZIP gzip REQUIRED)
set(_pelorin_gzipped)
foreach(file pelorin.1 changelog.Debian)
    configure_file(${PROJECT_SOURCE_DIR}/resources/${file}.in ${PROJECT_BINARY_DIR}/resources/${file} @ONLY)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/resources/${file}.gz
                       COMMAND ${PELORIN_GZIP} -9nkf ${file}
                       DEPENDS ${PROJECT_BINARY_DIR}/resources/${file}
                       WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/resources
                       COMMENT "Compressing ${file}")
    list(APPEND _pelorin_gzipped ${PROJECT_BINARY_DIR}/resources/${file}.gz)
endforeach()
# Built with the program, so that installing after building it alone finds them.
add_custom_target(pelorin_docs DEPENDS ${_pelorin_gzipped})
add_dependencies(pelorin pelorin_docs)
install(FILES ${PROJECT_BINARY_DIR}/resources/pelorin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/resources/changelog.Debian.gz DESTINATION ${PELORIN_DOCDIR})
# The lintian tags that do not apply to this package, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/resources/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME pelorin)
