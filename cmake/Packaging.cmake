# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by "cpack -G DEB" in the build folder.
set(CPACK_PACKAGE_NAME zalporama)
set(CPACK_PACKAGE_VENDOR "The Zalporama developers")
set(CPACK_PACKAGE_CONTACT "${ZALPORAMA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "naval battle against the computer")
set(CPACK_PACKAGE_DESCRIPTION "Zalporama (${ZALPORAMA_TITLE}) is the classic naval guessing game for one player
against the computer. Each side hides ten ships on a board of ten by ten
cells, and no two ships touch, not even at a corner. Place your fleet with
the mouse, then fire at the computer's board one cell at a time; whoever
hits fires again.

The game has a Russian interface and is played with the mouse and the menu.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without dpkg-shlibdeps or file, CPack would still write a package, one that names no library.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTools.cmake)
# The window's fonts, and the face that fontconfig takes for "sans-serif", which Qt draws the menu
# bar in: without DejaVu a minimal system gives Liberation Mono. Liberation 2 is fonts-liberation
# from Debian 13 on, fonts-liberation2 before (where fonts-liberation is the older 1.07). Qt's X11
# plugin comes with libqt6gui6, its Wayland plugin is separate.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation (>= 1:2) | fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian 13's lintian warns of the metainfo's missing homepage, which the override accepts; Debian 12's
# knows no such tag and would call its override an error.
cmake_host_system_information(RESULT ZALPORAMA_DEBIAN_CODENAME QUERY DISTRIB_VERSION_CODENAME)
if(NOT ZALPORAMA_DEBIAN_CODENAME STREQUAL "bookworm")
  # Copied with a mode of its own: cpack keeps the mode of what it copies, which the checkout's umask set.
  file(COPY ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides/zalporama DESTINATION ${PROJECT_BINARY_DIR}/lintian-overrides
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  set(CPACK_INSTALLED_DIRECTORIES "${PROJECT_BINARY_DIR}/lintian-overrides;usr/share/lintian/overrides")
endif()

# The times of the package's files: the release date, unless the builder sets SOURCE_DATE_EPOCH, so that
# the same sources give the same bytes wherever and whenever they are packaged. PackageTools.cmake hands it
# to cpack, whose archives take their times from that variable.
include(ReleaseDate)
zalporama_date_epoch(CPACK_ZALPORAMA_SOURCE_DATE_EPOCH ${ZALPORAMA_RELEASE_DATE})

include(CPack)
