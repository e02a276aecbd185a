# SPDX-FileCopyrightText: 2026 The Tessivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built by cpack -G DEB from the install rules
# (scripts/package.sh drives it). The package is native, so its changelog is
# share/doc/tessivar/changelog.gz, made from CHANGELOG.md.
set(CPACK_PACKAGE_NAME tessivar)
set(CPACK_PACKAGE_VENDOR "The Tessivar developers")
set(CPACK_PACKAGE_CONTACT "${TESSIVAR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal feng shui self-evaluation")
set(CPACK_PACKAGE_DESCRIPTION
    "Vore Vade Vudoruda keeps a list of person profiles, each with a name, a\n"
    "gender and a birth date, and gives two readings of the selected one: the\n"
    "suitable home or office (kua number, trigram, a compass chart of the eight\n"
    "sectors and the direction of the main door) and a numerology reading (the\n"
    "Talent Number and the Life Number).")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_TESSIVAR_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStrip.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries that dpkg-shlibdeps finds, what is loaded at run time:
# Qt's platform plugins, which libqt6gui6 only recommends, open the window, and
# libX11 loads libXcursor for the cursor theme; Qt's own dialogs speak the
# reader's language from qt6-translations-l10n; names and translations in
# Chinese need the letters of fonts-noto-cjk, on screen and in the PDF.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libxcursor1, qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

include(CPack)
