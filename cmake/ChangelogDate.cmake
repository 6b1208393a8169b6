# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A date of the form YYYY-MM-DD as a Debian changelog's trailer gives it, the form of RFC 5322 with
# the day of the week: "Tue, 22 Dec 2026 00:00:00 +0000". CMake's own TIMESTAMP formats only the
# present, so the day of the week comes from Sakamoto's rule (0 is a Sunday).
function(zalporama_changelog_date out date)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "The date '${date}' is not YYYY-MM-DD")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(day ${CMAKE_MATCH_3})
  math(EXPR month "${CMAKE_MATCH_2} - 1")
  if(month LESS 0 OR month GREATER 11 OR day LESS 1 OR day GREATER 31)
    message(FATAL_ERROR "The date '${date}' has no such month or day")
  endif()
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
  list(GET month_names ${month} month_name)
  list(GET month_offsets ${month} offset)
  # January and February count as the end of the year before.
  set(y ${year})
  if(month LESS 2)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  list(GET weekday_names ${weekday} weekday_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
