#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: under each locale a user may have, set or not, generated or not, in UTF-8 or another code set,
# --help prints what the locale's code set can show (the Russian title where it has Cyrillic, Latin letters
# alone where it has not, never bytes it would misread), and the game starts without a word, its title reaching
# the window manager whole: _NET_WM_NAME in UTF-8, and WM_NAME as Xlib encodes it for the X server, read back
# from its bytes under the C locale.
# Usage: locales.sh PATH_TO_ZALPORAMA
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
exe=${1:?usage: locales.sh PATH_TO_ZALPORAMA}
here=$(dirname "${BASH_SOURCE[0]}")

# The locales the cases need, made here whatever the machine has generated; LOCPATH points the C library at
# them alone, so that de_DE.UTF-8 is missing everywhere.
locales=$E2E_TMP/locales
mkdir -p "$locales"
command -v localedef >/dev/null || e2e_fail "'localedef' is not installed (package libc-bin)"
for made in "C UTF-8 C.UTF-8" "ru_RU UTF-8 ru_RU.UTF-8" "ru_RU KOI8-R ru_RU.KOI8-R" "en_US ANSI_X3.4-1968 en_US.ASCII"; do
  read -r source codeset name <<<"$made"
  # -c: en_US has letters that ASCII lacks, of which localedef warns.
  localedef -c -i "$source" -f "$codeset" "$locales/$name" >"$E2E_TMP/localedef.log" 2>&1 || true
  [ -f "$locales/$name/LC_CTYPE" ] ||
    e2e_fail "localedef could not make $name (package locales): $(tail -n 5 "$E2E_TMP/localedef.log")"
done
long=$(printf 'x%.0s' $(seq 10240))

# name | LC_ALL | LC_CTYPE | LANG | LC_MESSAGES (empty: unset; @long: 10 kB of letters) | the code set --help
# is read in | its description: with the Russian title (cyrillic) or without (latin)
cases=(
  "no locale set|||||ANSI_X3.4-1968|latin"
  "LC_ALL=C|C||||ANSI_X3.4-1968|latin"
  "LANG=C.UTF-8|||C.UTF-8||UTF-8|cyrillic"
  "LANG=ru_RU.UTF-8|||ru_RU.UTF-8||UTF-8|cyrillic"
  "LC_ALL=ru_RU.UTF-8|ru_RU.UTF-8||||UTF-8|cyrillic"
  "LANG=de_DE.UTF-8, not generated|||de_DE.UTF-8||ANSI_X3.4-1968|latin"
  "LC_ALL=garbage|garbage||||ANSI_X3.4-1968|latin"
  "LC_CTYPE=garbage under LANG=ru_RU.UTF-8||garbage|ru_RU.UTF-8||ANSI_X3.4-1968|latin"
  "LC_MESSAGES=garbage under LANG=ru_RU.UTF-8|||ru_RU.UTF-8|garbage|ANSI_X3.4-1968|latin"
  "LANG of 10 kB|||@long||ANSI_X3.4-1968|latin"
  "LANG=ru_RU.KOI8-R|||ru_RU.KOI8-R||KOI8-R|cyrillic"
  "LC_ALL=ru_RU.KOI8-R|ru_RU.KOI8-R||||KOI8-R|cyrillic"
  "LC_CTYPE=en_US.ASCII under LANG=ru_RU.UTF-8||en_US.ASCII|ru_RU.UTF-8||ANSI_X3.4-1968|latin"
)
what="naval battle against the computer."
declare -A descriptions=([cyrillic]="Zalporama ($E2E_TITLE): $what" [latin]="Zalporama: $what")

# Fills the array ASSIGNED with the case's locale variables, VAR=value words.
assigned() {
  local var value
  ASSIGNED=()
  for var in LC_ALL LC_CTYPE LANG LC_MESSAGES; do
    value=${1%%|*}
    set -- "${1#*|}"
    [ "$value" = @long ] && value=$long
    [ -z "$value" ] || ASSIGNED+=("$var=$value")
  done
}

# Reads the property $1 of the game's window as a window manager does: "TYPE|TEXT", or why it cannot.
property() {
  local bytes
  bytes=$(timeout "$E2E_COMMAND_TIMEOUT" xprop -id "$E2E_WID" -f "$1" 8x "$1") || {
    REPLY="xprop could not read $1"
    return 0
  }
  REPLY=$(/usr/bin/python3 "$here/xprop_text.py" <<<"$bytes" | paste -sd '|') || true
}

failures=()
e2e_start_x
E2E_APP_ENV=("LOCPATH=$locales")
for entry in "${cases[@]}"; do
  IFS='|' read -r name lc_all lc_ctype lang lc_messages codeset description <<<"$entry"
  assigned "$lc_all|$lc_ctype|$lang|$lc_messages"
  why=()
  clean=(env -u LC_ALL -u LC_CTYPE -u LANG -u LC_MESSAGES -u LANGUAGE "LOCPATH=$locales" "${ASSIGNED[@]}")

  rc=0
  "${clean[@]}" timeout 60 "$exe" --help >"$E2E_TMP/help" 2>"$E2E_TMP/help.err" </dev/null || rc=$?
  [ "$rc" -eq 0 ] || why+=("--help: exit status $rc: $(head -c 300 "$E2E_TMP/help.err")")
  if ! iconv -f "$codeset" -t UTF-8 "$E2E_TMP/help" >"$E2E_TMP/help.utf8" 2>/dev/null; then
    why+=("--help printed bytes that $codeset cannot hold: $(od -An -c "$E2E_TMP/help" | head -n 3 | tr -s ' \n' ' ')")
  elif [ "$(sed -n 2p "$E2E_TMP/help.utf8")" != "${descriptions[$description]}" ]; then
    why+=("--help's description, read in $codeset: '$(sed -n 2p "$E2E_TMP/help.utf8")'," \
      "expected '${descriptions[$description]}'")
  fi
  "${clean[@]}" timeout 60 "$exe" --version >"$E2E_TMP/version" 2>&1 </dev/null || why+=("--version failed")
  grep -Eqx 'zalporama [0-9.]+' "$E2E_TMP/version" || why+=("--version printed: $(head -c 200 "$E2E_TMP/version")")

  E2E_CALLER_LOCALE=(-u LC_ALL)
  [ -z "$lc_all" ] || E2E_CALLER_LOCALE=("LC_ALL=$lc_all")
  unset LC_CTYPE LANG LANGUAGE LC_MESSAGES
  for word in "${ASSIGNED[@]}"; do
    [[ $word == LC_ALL=* ]] || export "${word?}"
  done
  e2e_start_app "$exe"
  e2e_wait_idle
  property _NET_WM_NAME
  [ "$REPLY" = "UTF8_STRING|$E2E_TITLE" ] || why+=("_NET_WM_NAME reads '$REPLY', expected UTF8_STRING '$E2E_TITLE'")
  property WM_NAME
  [[ $REPLY == COMPOUND_TEXT\|"$E2E_TITLE" ]] || why+=("WM_NAME reads '$REPLY', expected COMPOUND_TEXT '$E2E_TITLE'")
  [ ! -s "$E2E_TMP/app.log" ] || why+=("the game printed: $(head -n 6 "$E2E_TMP/app.log" | head -c 600)")
  e2e_stop_app
  unset LC_CTYPE LANG LC_MESSAGES

  if [ ${#why[@]} -gt 0 ]; then
    failures+=("$name:")
    for w in "${why[@]}"; do failures+=("    $w"); done
  fi
done
[ ${#failures[@]} -eq 0 ] || e2e_fail "locales in which the help or the title came out wrong" "${failures[@]}"
echo "PASS: ${#cases[@]} locales: --help in each code set's own letters, the title whole in _NET_WM_NAME and WM_NAME"
