# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening flags that Debian builds its packages with: PIE, full RELRO with bind-now,
# fortified libc calls and stack protection.
option(ZALPORAMA_HARDENING "Build with PIE, bind-now, fortify and stack protection" ON)
if(NOT ZALPORAMA_HARDENING)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "ZALPORAMA_HAS${flag}" var)
  check_cxx_compiler_flag(${flag} ${var})
  if(${var})
    add_compile_options(${flag})
  endif()
endforeach()
# Fortify needs the optimiser, so it is left out of unoptimised builds.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
