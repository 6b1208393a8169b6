#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line and the start without a display: exit status, where the answer goes, what it says.
# Usage: cli.sh PATH_TO_ZALPORAMA VERSION
# Every case runs without any display: a case that tried to open a window could not exit 0.
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
exe=${1:?usage: cli.sh PATH_TO_ZALPORAMA VERSION}
version=${2:?usage: cli.sh PATH_TO_ZALPORAMA VERSION}

# name | environment | arguments | stdout goes to (empty: a file) | exit status | stdout (extended regex,
# empty: nothing) | lines on stderr (N+: at least N) | stderr's first line | its second line (extended regexes,
# empty: any). Where no window opens, our two lines come first and Qt's own messages follow them; those differ
# between Qt's versions and are not checked here.
no_x="no X11 display \(DISPLAY unset\)" no_wl="no Wayland display \(WAYLAND_DISPLAY unset\)"
needs="; this game needs a graphical session \(X11 or Wayland\)$"
qt_follows="^zalporama: no Qt platform plugin could start; what Qt said follows$"
cases=(
  "help|                 |--help     |          |0|^Usage: zalporama \[options\]$|0||"
  "short help|           |-h         |          |0|^  -v, --version +Show the version and exit\.$|0||"
  "version|              |--version  |          |0|^zalporama $version$|0||"
  "short version|        |-v         |          |0|^zalporama $version$|0||"
  "Qt's options pass|    |-platform xcb -style=fusion -reverse --version| |0|^zalporama $version$|0||"
  "help, disk full|      |--help     |/dev/full |1||1|^zalporama: cannot write the help: No space left on device$|"
  "version, C locale|LC_ALL=C|--version|     |0|^zalporama $version$|0||"
  "version, POSIX character type|LC_CTYPE=POSIX|--version| |0|^zalporama $version$|0||"
  "version, disk full|   |--version  |/dev/full |1||1|^zalporama: cannot write the version: No space left on device$|"
  "version, stdout closed| |-v       |closed    |1||1|^zalporama: cannot write the version: Bad file descriptor$|"
  "unknown option|       |--bogus    |          |2||1|^zalporama: Unknown option 'bogus'\. Try 'zalporama --help'\.$|"
  "unknown short option| |-x --help  |          |2||1|^zalporama: Unknown option 'x'\.|"
  "stray argument|       |savegame.txt|         |2||1|^zalporama: unexpected argument 'savegame.txt'\.|"
  "missing value|        |-platform  |          |2||1|^zalporama: Missing value after '-platform'\.|"
  "no display|           |           |          |1||3+|^zalporama: cannot open a window: Qt's default platform, $no_x, $no_wl$needs|$qt_follows"
  "no display, C locale|LC_ALL=C|      |          |1||3+|^zalporama: cannot open a window: Qt's default platform, $no_x, $no_wl$needs|$qt_follows"
  "no display, LANG=C.UTF-8|LANG=C.UTF-8| |         |1||3+|^zalporama: cannot open a window: Qt's default platform, $no_x, $no_wl$needs|$qt_follows"
  "display gone|DISPLAY=:987654|     |          |1||3+|^zalporama: cannot open a window: Qt's default platform, X11 display \":987654\" \(DISPLAY\), $no_wl$|$qt_follows"
  "-display gone|DISPLAY=:987653|-display :987654| |1||3+|: Qt's default platform, X11 display \":987654\" \(-display\), $no_wl$|$qt_follows"
  "--display gone|       |--display :987654|    |1||3+|: Qt's default platform, X11 display \":987654\" \(-display\), $no_wl$|$qt_follows"
  "no X11 server, xcb|QT_QPA_PLATFORM=xcb| |    |1||3+|: platform \"xcb\" \(QT_QPA_PLATFORM\), $no_x, $no_wl$needs|$qt_follows"
  "no such plugin|QT_QPA_PLATFORM=bogus|  |     |1||3+|: platform \"bogus\" \(QT_QPA_PLATFORM\), $no_x, $no_wl$needs|$qt_follows"
  "-platform bogus|QT_QPA_PLATFORM=xcb DISPLAY=:987654|-platform bogus| |1||3+|: platform \"bogus\" \(-platform\), X11 display \":987654\" \(DISPLAY\), $no_wl$|$qt_follows"
  "no Wayland server|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=zalporama-none| | |1||3+|: platform \"wayland\" \(QT_QPA_PLATFORM\), $no_x, Wayland display \"zalporama-none\" \(WAYLAND_DISPLAY\)$|$qt_follows"
)

trim() { REPLY=$(sed 's/^ *//; s/ *$//' <<<"$1"); }

for entry in "${cases[@]}"; do
  IFS='|' read -r name envs args to want_rc want_out err_lines err_first err_second <<<"$entry"
  trim "$envs"; envs=$REPLY
  trim "$args"; args=$REPLY
  trim "$to"; to=$REPLY
  rc=0
  : >"$tmp/out"
  # shellcheck disable=SC2086  # the arguments and assignments of a case are words
  case $to in
    "") env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$tmp" $envs \
          timeout 60 "$exe" $args >"$tmp/out" 2>"$tmp/err" </dev/null || rc=$? ;;
    closed) env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$tmp" $envs \
          timeout 60 "$exe" $args >&- 2>"$tmp/err" </dev/null || rc=$? ;;
    *) env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$tmp" $envs \
          timeout 60 "$exe" $args >"$to" 2>"$tmp/err" </dev/null || rc=$? ;;
  esac
  why=()
  [ "$rc" = "$want_rc" ] || why+=("exit status $rc, expected $want_rc")
  if [ -z "$want_out" ]; then
    [ ! -s "$tmp/out" ] || why+=("unexpected standard output: $(head -c 300 "$tmp/out")")
  else
    grep -Eq -- "$want_out" "$tmp/out" || why+=("standard output lacks /$want_out/: $(head -c 300 "$tmp/out")")
  fi
  n=$(wc -l <"$tmp/err")
  if [[ $err_lines == *+ ]]; then
    ((n >= ${err_lines%+})) || why+=("$n lines on standard error, expected $err_lines: $(head -c 600 "$tmp/err")")
  else
    [ "$n" -eq "$err_lines" ] || why+=("$n lines on standard error, expected $err_lines: $(head -c 600 "$tmp/err")")
  fi
  line=1
  for re in "$err_first" "$err_second"; do
    if [ -n "$re" ]; then
      sed -n "${line}p" "$tmp/err" | grep -Eq -- "$re" ||
        why+=("line $line of standard error lacks /$re/: $(sed -n "${line}p" "$tmp/err" | head -c 400)")
    fi
    line=$((line + 1))
  done
  if [ ${#why[@]} -gt 0 ]; then
    failures+=("$name ($envs zalporama $args${to:+ >$to}):")
    for w in "${why[@]}"; do failures+=("    $w"); done
  fi
done

report_cases "command line" "${#cases[@]} command lines answered as expected"
