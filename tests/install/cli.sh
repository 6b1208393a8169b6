#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line and the start without a display: exit status, where the answer goes, how many lines.
# Usage: cli.sh PATH_TO_ZALPORAMA VERSION
# Every case runs without any display: a case that tried to open a window could not exit 0.
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
exe=${1:?usage: cli.sh PATH_TO_ZALPORAMA VERSION}
version=${2:?usage: cli.sh PATH_TO_ZALPORAMA VERSION}

# name | environment | arguments | exit status | stdout (extended regex, empty: nothing) | stderr: lines, regex
cases=(
  "help|                 |--help            |0|^Usage: zalporama \[options\]$|0|"
  "short help|           |-h                |0|^  -v, --version +Show the version and exit\.$|0|"
  "version|              |--version         |0|^zalporama $version$|0|"
  "short version|        |-v                |0|^zalporama $version$|0|"
  "Qt's options pass|    |-platform xcb -style=fusion -reverse --version|0|^zalporama $version$|0|"
  "unknown option|       |--bogus           |2||1|^zalporama: Unknown option 'bogus'\. Try 'zalporama --help'\.$"
  "unknown short option| |-x --help         |2||1|^zalporama: Unknown option 'x'\."
  "stray argument|       |savegame.txt      |2||1|^zalporama: unexpected argument 'savegame.txt'\."
  "missing value|        |-platform         |2||1|^zalporama: Missing value after '-platform'\."
  "no display|           |                  |1||1|^zalporama: this game needs a graphical session \(X11 or Wayland\)"
  "display gone|DISPLAY=:987654|            |1||1|needs a graphical session .*DISPLAY \":987654\""
  "no X11 server, xcb|QT_QPA_PLATFORM=xcb|   |1||1|needs a graphical session .*QT_QPA_PLATFORM \"xcb\"\)$"
)

trim() { REPLY=$(sed 's/^ *//; s/ *$//' <<<"$1"); }

for entry in "${cases[@]}"; do
  IFS='|' read -r name envs args want_rc want_out err_lines err_re <<<"$entry"
  trim "$envs"; envs=$REPLY
  trim "$args"; args=$REPLY
  rc=0
  # shellcheck disable=SC2086  # the arguments and assignments of a case are words
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$tmp" $envs \
    timeout 10 "$exe" $args >"$tmp/out" 2>"$tmp/err" </dev/null || rc=$?
  why=()
  [ "$rc" = "$want_rc" ] || why+=("exit status $rc, expected $want_rc")
  if [ -z "$want_out" ]; then
    [ ! -s "$tmp/out" ] || why+=("unexpected standard output: $(head -c 300 "$tmp/out")")
  else
    grep -Eq -- "$want_out" "$tmp/out" || why+=("standard output lacks /$want_out/: $(head -c 300 "$tmp/out")")
  fi
  n=$(wc -l <"$tmp/err")
  [ "$n" -eq "$err_lines" ] || why+=("$n lines on standard error, expected $err_lines: $(head -c 400 "$tmp/err")")
  if [ -n "$err_re" ]; then
    grep -Eq -- "$err_re" "$tmp/err" || why+=("standard error lacks /$err_re/: $(head -c 300 "$tmp/err")")
  fi
  if [ ${#why[@]} -gt 0 ]; then
    failures+=("$name ($envs zalporama $args):")
    for w in "${why[@]}"; do failures+=("    $w"); done
  fi
done

report_cases "command line" "${#cases[@]} command lines answered as expected"
