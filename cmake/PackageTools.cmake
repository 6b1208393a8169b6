# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before each package: the release date stands for SOURCE_DATE_EPOCH where the builder
# sets none, and the Debian package stops here when a tool it needs is missing, where CPack itself
# would only warn and write a package that names none of its libraries.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_ZALPORAMA_SOURCE_DATE_EPOCH}")
endif()

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

# CPack looks for these tools itself and, like this search, takes only a file it may execute.
cmake_policy(SET CMP0109 NEW)
function(zalporama_need_tool tool package why)
  find_program(zalporama_tool_${tool} ${tool})
  if(NOT zalporama_tool_${tool})
    message(FATAL_ERROR "${tool} is missing (install ${package}): ${why}")
  endif()
endfunction()

zalporama_need_tool(dpkg-shlibdeps dpkg-dev
  "without it the package would depend on none of the libraries it links, and could not start")
zalporama_need_tool(file file "without it CPack cannot tell the programs whose libraries the package needs")
