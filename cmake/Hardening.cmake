# SPDX-License-Identifier: MIT
# The hardening flags every Debian package is built with, as dpkg-buildflags
# gives them, for every build that can make the package: stack protector,
# fortified functions, read-only relocations with immediate binding, and the
# stack-clash and control-flow protection that Debian 12's defaults do not yet
# add (a maintainer asks for them through DEB_CXXFLAGS_MAINT_APPEND; Debian
# 13's defaults have them, and asking twice changes nothing).
#
# The build type keeps deciding optimisation and debug information, so -O
# and -g are taken out of what dpkg-buildflags gives. Sanitizer and fuzz
# builds, and Debug builds (fortified functions need optimisation), go
# without.
option(PELORIN_HARDENING "Build with Debian's hardening flags from dpkg-buildflags" ON)

if(PELORIN_HARDENING AND NOT PELORIN_SANITIZE AND NOT PELORIN_FUZZ AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    find_program(PELORIN_DPKG_BUILDFLAGS dpkg-buildflags)
    if(NOT PELORIN_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "dpkg-buildflags not found; install the Debian package dpkg-dev "
                            "(bash scripts/setup installs it), or configure with -DPELORIN_HARDENING=OFF")
    endif()

    function(pelorin_buildflags variable out)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env
                    DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    "DEB_CXXFLAGS_MAINT_APPEND=-fstack-clash-protection -fcf-protection"
                    ${PELORIN_DPKG_BUILDFLAGS} --get ${variable}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
        set(${out} ${flags} PARENT_SCOPE)
    endfunction()

    pelorin_buildflags(CPPFLAGS _pelorin_cppflags)
    pelorin_buildflags(CXXFLAGS _pelorin_cxxflags)
    pelorin_buildflags(LDFLAGS _pelorin_ldflags)
    add_compile_options(${_pelorin_cppflags} ${_pelorin_cxxflags})
    add_link_options(${_pelorin_ldflags})
    message(STATUS "Hardening flags from dpkg-buildflags: ${_pelorin_cppflags} ${_pelorin_cxxflags} ${_pelorin_ldflags}")
endif()
