# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release date, YYYY-MM-DD, in the forms the package needs. CMake's own TIMESTAMP formats only the
# present, so both are worked out here.

# year, month (1 to 12) and day (two digits) of a YYYY-MM-DD date, in the caller's variables of those names.
macro(zalporama_date_parts date)
  if(NOT "${date}" MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "The date '${date}' is not YYYY-MM-DD")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(day ${CMAKE_MATCH_3})
  math(EXPR month "${CMAKE_MATCH_2}")
  if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
    message(FATAL_ERROR "The date '${date}' has no such month or day")
  endif()
endmacro()

# The date as a Debian changelog's trailer gives it, the form of RFC 5322 with the day of the week:
# "Tue, 22 Dec 2026 00:00:00 +0000"; the day of the week by Sakamoto's rule (0 is a Sunday).
function(zalporama_changelog_date out date)
  zalporama_date_parts("${date}")
  math(EXPR month "${month} - 1")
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

# The seconds from 1970-01-01 to the date's midnight in UTC, as SOURCE_DATE_EPOCH counts them: the days by
# the civil-calendar rule of 400-year eras, March first, so that a leap day ends its year.
function(zalporama_date_epoch out date)
  zalporama_date_parts("${date}")
  set(y ${year})
  if(month LESS_EQUAL 2)
    math(EXPR y "${year} - 1")
    math(EXPR shifted "${month} + 9")
  else()
    math(EXPR shifted "${month} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR year_of_era "${y} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${shifted} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR seconds "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()
