# SPDX-License-Identifier: MIT
# A Debian package of the installed files (see cmake/Install.cmake):
#
#   cpack -G DEB        (in a configured and built build directory)
#
# The shared-library dependencies are worked out by dpkg-shlibdeps (package
# dpkg-dev) from the linked binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pelorin developers")
set(CPACK_PACKAGE_CONTACT "Pelorin developers <pelorin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep a tennis player's match statistics by hand")
# Wrapped by hand: the control file keeps the line breaks.
set(CPACK_PACKAGE_DESCRIPTION
    "Pelorin counts how each serve and each rally point of a tennis match\n\
ended on fourteen counters, one click at a time. On request it works out\n\
a summary page of seventeen figures, shows it in a window of its own and\n\
prints it.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME pelorin)
# Pelorin is not made for Debian alone, so its package is not a native one:
# the first Debian revision of the project's version, with the changelog
# under the name a non-native package uses (cmake/Install.cmake).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: Qt loads its window-system plugin at run
# time; the layout names fonts whose substitutes must be installed for the
# windows to look as laid out; menus and message boxes are drawn in
# fontconfig's default sans-serif, which without DejaVu can be the comic face;
# Qt's own catalogues put its standard dialogs (the print dialog) in the
# user's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation, fonts-comic-neue, fonts-roboto-slab, qt6-translations-l10n")

include(CPack)
