# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The pkg-config modules that the build needs, each looked up at configure time: a missing one stops the
# configure with the name of the Debian package that holds it, rather than a compiler error much later.

# zalporama_require_modules(PREFIX MODULE PACKAGE [MODULE PACKAGE ...]): every module found, or a fatal error
# naming the packages of the missing ones; then pkg_check_modules(PREFIX IMPORTED_TARGET MODULE ...).
function(zalporama_require_modules prefix)
  find_package(PkgConfig QUIET)
  if(NOT PKG_CONFIG_FOUND)
    message(FATAL_ERROR "pkg-config is missing: install the Debian package pkgconf")
  endif()
  set(modules)
  set(missing)
  set(packages)
  while(ARGN)
    list(POP_FRONT ARGN module package)
    list(APPEND modules ${module})
    pkg_check_modules(_zalporama_probe QUIET ${module})
    if(NOT _zalporama_probe_FOUND)
      list(APPEND missing "${module} (Debian package ${package})")
      list(APPEND packages ${package})
    endif()
  endwhile()
  if(missing)
    list(JOIN missing ", " missing)
    list(JOIN packages " " packages)
    message(FATAL_ERROR "pkg-config cannot find ${missing}: install it with apt-get install ${packages}")
  endif()
  pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET ${modules})
  set(${prefix}_FOUND ${${prefix}_FOUND} PARENT_SCOPE)
endfunction()

# zalporama_require_package(NAME DEBIAN_PACKAGE WHY [find_package arguments...]): find_package(NAME ...), or a
# fatal error naming the Debian package to install; WHY ends the message, as what else may be done.
macro(zalporama_require_package name debian why)
  find_package(${name} ${ARGN} QUIET)
  if(NOT ${name}_FOUND)
    message(FATAL_ERROR "${name} ${ARGN} cannot be found: install it with apt-get install ${debian}${why}")
  endif()
endmacro()
