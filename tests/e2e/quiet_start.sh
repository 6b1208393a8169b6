#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the game starts without a word on its output under any locale, none set or C among them, as in
# containers and minimal systems; once its window shows and it has gone idle, it has printed nothing.
# Usage: quiet_start.sh PATH_TO_ZALPORAMA
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
exe=${1:?usage: quiet_start.sh PATH_TO_ZALPORAMA}

# name | LC_ALL | LC_CTYPE | LANG (empty: unset)
cases=(
  "no locale set|||"
  "LC_ALL=C|C||"
  "LANG=POSIX|||POSIX"
  "LANG=C.UTF-8|||C.UTF-8"
  "LC_CTYPE=C under LANG=C.UTF-8||C|C.UTF-8"
)

failures=()
e2e_start_x
for entry in "${cases[@]}"; do
  IFS='|' read -r name lc_all lc_ctype lang <<<"$entry"
  E2E_CALLER_LOCALE=(-u LC_ALL)
  [ -z "$lc_all" ] || E2E_CALLER_LOCALE=("LC_ALL=$lc_all")
  unset LC_CTYPE LANG LANGUAGE LC_MESSAGES
  [ -z "$lc_ctype" ] || export LC_CTYPE=$lc_ctype
  [ -z "$lang" ] || export LANG=$lang
  e2e_start_app "$exe"
  e2e_wait_idle
  if [ -s "$E2E_TMP/app.log" ]; then
    failures+=("$name: the game printed:" "$(sed 's/^/    /' "$E2E_TMP/app.log" | head -n 8)")
  fi
  e2e_stop_app
done
unset LC_CTYPE LANG
[ ${#failures[@]} -eq 0 ] || e2e_fail "the game spoke at start-up" "${failures[@]}"
echo "PASS: a silent start under ${#cases[@]} locales"
