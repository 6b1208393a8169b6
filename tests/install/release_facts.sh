#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The version and the release date are written once, in the top CMakeLists.txt; everything that the
# install and the package hold must say the same, read as the tools that use it read it.
# Usage: release_facts.sh facts VERSION DATE STAGE_DIR DEB_DIR
#        release_facts.sh dates SOURCE_DIR
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
readonly APP_ID=org.zalporama.Zalporama
case_name=${1:?usage: release_facts.sh facts VERSION DATE STAGE_DIR DEB_DIR | dates SOURCE_DIR}
shift

# A date as a Debian changelog's trailer has it, by GNU date.
changelog_date() {
  LC_ALL=C date -u -R -d "$1"
}

# What root $2 says in artifact $1: "VERSION DATE", or "VERSION" where it names no date; in REPLY.
read_artifact() {
  local what=$1 root=$2 page
  case $what in
    metainfo)
      # AppStream's own reading of the newest release, as software centres show it.
      appstreamcli metainfo-to-news --format yaml "$root/usr/share/metainfo/$APP_ID.metainfo.xml" "$tmp/news.yaml" ||
        return
      REPLY="$(sed -n '0,/^Version: /s/^Version: //p' "$tmp/news.yaml") $(sed -n '0,/^Date: /s/^Date: //p' "$tmp/news.yaml")"
      ;;
    changelog)
      zcat "$root/usr/share/doc/zalporama/changelog.gz" >"$tmp/changelog" || return
      REPLY="$(dpkg-parsechangelog -l "$tmp/changelog" -S Version) $(dpkg-parsechangelog -l "$tmp/changelog" -S Date)"
      ;;
    man | ru/man)
      page=$root/usr/share/man/${what%man}man6/zalporama.6.gz
      REPLY=$(zcat "$page" | sed -n 's/^\.TH ZALPORAMA 6 "\([^"]*\)" "Zalporama \([^"]*\)".*/\2 \1/p') || return
      ;;
    news)
      # The newest entry's heading, "Zalporama VERSION, DATE".
      REPLY=$(zcat "$root/usr/share/doc/zalporama/NEWS.gz" | sed -n '0,/^Zalporama [0-9]/s/^Zalporama \([^,]*\), \(.*\)$/\1 \2/p')
      [ -n "$REPLY" ] || return
      ;;
    program)
      REPLY=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp" \
        "$root/usr/games/zalporama" --version 2>&1 </dev/null) || return
      REPLY=${REPLY#zalporama }
      ;;
  esac
}

check_facts() {
  local version=${1:?} date=${2:?} stage=${3:?} debs=("${4:?}"/zalporama_*.deb)
  local deb=${debs[0]} trailer where root name what expected
  need appstreamcli dpkg-parsechangelog dpkg-deb
  [ -f "$deb" ] || fail "no package in $4"
  dpkg-deb -x "$deb" "$tmp/deb"
  trailer=$(changelog_date "$date")
  # name | artifact | what it must say
  local artifacts=(
    "the metainfo's newest release|metainfo|$version $date"
    "the changelog's top entry|changelog|$version $trailer"
    "the English manual page|man|$version $date"
    "the Russian manual page|ru/man|$version $date"
    "the news's newest release|news|$version $date"
    "zalporama --version|program|$version"
  )
  for where in "installed:$stage" "packaged:$tmp/deb"; do
    root=${where#*:}
    for entry in "${artifacts[@]}"; do
      IFS='|' read -r name what expected <<<"$entry"
      REPLY=
      read_artifact "$what" "$root" || failures+=("${where%%:*}, $name: cannot be read")
      [ "$REPLY" = "$expected" ] || failures+=("${where%%:*}, $name says \"$REPLY\", expected \"$expected\"")
    done
  done
  REPLY=$(dpkg-deb -f "$deb" Version)
  [ "$REPLY" = "$version" ] || failures+=("the package's Version is \"$REPLY\", expected \"$version\"")
  report_cases "the release facts" \
    "version $version of $date in the metainfo, the changelog, the manual pages, the news and --version, installed and packaged, and the package's Version"
}

# The changelog's date and the packages' SOURCE_DATE_EPOCH are worked out by CMake, which formats no
# date but the present: each of these
# (every month, the turn of a year, leap days, centuries with and without one) as GNU date has it.
readonly DATES=(
  2026-12-22 2027-01-01 2027-02-28 2028-02-29 2028-03-01 2000-02-29 2000-03-01 2100-02-28 2100-03-01
  1999-12-31 2026-04-05 2026-05-17 2026-06-30 2026-07-04 2026-08-09 2026-09-13 2026-10-31 2026-11-01
)

check_dates() {
  local source_dir=${1:?} script=$tmp/dates.cmake line date got
  printf 'include("%s/cmake/ReleaseDate.cmake")\nforeach(date IN LISTS DATES)\n' "$source_dir" >"$script"
  printf '  zalporama_changelog_date(out ${date})\n  zalporama_date_epoch(epoch ${date})\n' >>"$script"
  printf '  message("${date}|${out}|${epoch}")\nendforeach()\n' >>"$script"
  local IFS=';'
  cmake -DDATES="${DATES[*]}" -P "$script" >"$tmp/dates" 2>&1 || fail "the date rule failed:" "$(cat "$tmp/dates")"
  unset IFS
  for date in "${DATES[@]}"; do
    line=$(grep -m1 "^$date|" "$tmp/dates") || { failures+=("$date: no answer"); continue; }
    IFS='|' read -r _ got epoch <<<"$line"
    [ "$got" = "$(changelog_date "$date")" ] || failures+=("$date: \"$got\", expected \"$(changelog_date "$date")\"")
    [ "$epoch" = "$(date -u -d "$date" +%s)" ] ||
      failures+=("$date: SOURCE_DATE_EPOCH $epoch, expected $(date -u -d "$date" +%s)")
  done
  report_cases "the release date's forms" "${#DATES[@]} dates written and counted as GNU date has them"
}

case $case_name in
  facts) check_facts "$@" ;;
  dates) check_dates "$@" ;;
  *) fail "unknown case '$case_name'" ;;
esac
