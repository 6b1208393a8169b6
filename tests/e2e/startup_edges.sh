#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: a start-up that cannot work says why in one line on stderr and exits with status 1, rather than
# hang, abort or show a black window; the scale factors that can work still bring the window up.
# Usage: startup_edges.sh PATH_TO_ZALPORAMA PATH_TO_STARTUP_FAULTS_MODULE
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
exe=${1:?usage: startup_edges.sh PATH_TO_ZALPORAMA PATH_TO_STARTUP_FAULTS_MODULE}
faults=${2:?usage: startup_edges.sh PATH_TO_ZALPORAMA PATH_TO_STARTUP_FAULTS_MODULE}
[ -f "$faults" ] || e2e_fail "no fault module at '$faults'"
# The loader takes a path without a slash as a library's name.
faults=$(realpath "$faults")

# name | bits per pixel of the screen | how it is started: VAR=value words, "faults" (the module preloaded,
# its settings among the words) or "nobody" (as an unprivileged user, for a limit that root is not held
# to) | what it must do: "starts", or the one line on stderr (extended regex)
scale="which is not a scale factor above 0$"
screen="whose \"[^\"]*\" is not a scale factor above 0$"
# The system's reason is in the locale's language, as the system gives it.
thread="^zalporama: cannot start a thread \([^()]+\): the limit on processes \(ulimit -u\) or on memory may be too low$"
memory="^zalporama: out of memory$"
cases=(
  "scale factor 0|24|QT_SCALE_FACTOR=0|^zalporama: QT_SCALE_FACTOR is \"0\", $scale"
  "scale factor -1|24|QT_SCALE_FACTOR=-1|^zalporama: QT_SCALE_FACTOR is \"-1\", $scale"
  "scale factor unreadable|24|QT_SCALE_FACTOR=1,5|^zalporama: QT_SCALE_FACTOR is \"1,5\", $scale"
  "scale factor infinite|24|QT_SCALE_FACTOR=inf|^zalporama: QT_SCALE_FACTOR is \"inf\", $scale"
  "screen factor 0|24|QT_SCREEN_SCALE_FACTORS=0|^zalporama: QT_SCREEN_SCALE_FACTORS is \"0\", $screen"
  "screen factor by name unreadable|24|QT_SCREEN_SCALE_FACTORS=M0=1;M1=two|^zalporama: QT_SCREEN_SCALE_FACTORS is \"M0=1;M1=two\", whose \"M1=two\" is not"
  "screen factor by name negative|24|QT_SCREEN_SCALE_FACTORS=M0=-2|\"M0=-2\" is not a scale factor above 0$"
  "scale factor 1.5|24|QT_SCALE_FACTOR=1.5|starts"
  "scale factor empty, as unset|24|QT_SCALE_FACTOR=|starts"
  "screen factors by name|24|QT_SCREEN_SCALE_FACTORS=M0=1;M1=2|starts"
  "screen factors in order|24|QT_SCREEN_SCALE_FACTORS=2;|starts"
  "8-bit screen|8||^zalporama: the screen has 8 bits per pixel, and the game needs at least 16$"
  "16-bit screen|16||starts"
  "no thread can start|24|faults ZALPORAMA_FAULT_THREADS=0|$thread"
  "only one thread can start|24|faults ZALPORAMA_FAULT_THREADS=1|$thread"
  "ulimit -u 1|24|nobody|$thread"
  "memory gone as main begins|24|faults ZALPORAMA_FAULT_NEW=main|$memory"
  "memory gone as the window looks up its faces|24|faults ZALPORAMA_FAULT_NEW=fonts|$memory"
  "memory gone as the window is shown|24|faults ZALPORAMA_FAULT_NEW=map|$memory"
)

runtime=$E2E_TMP/runtime
mkdir -p -m 700 "$runtime"
# The environment of every case: the caller's scale factors and faults left out.
base=(env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR -u WAYLAND_DISPLAY
  -u ZALPORAMA_FAULT_THREADS -u ZALPORAMA_FAULT_NEW "${E2E_CALLER_LOCALE[@]}" QT_QPA_PLATFORM=xcb)

# Starts the game as case $1 ("faults", "nobody" or nothing) with the VAR=value words after it, its output in
# $E2E_TMP/app.log; sets E2E_APP_PID.
start() {
  local how=$1
  shift
  local -a run=("${base[@]}" XDG_RUNTIME_DIR="$runtime" "$@")
  case $how in
    faults) run+=(LD_PRELOAD="$faults" "$exe") ;;
    nobody)
      # Root is not held to RLIMIT_NPROC: the limit is tried on a user that runs nothing else.
      if [ "$(id -u)" -eq 0 ]; then
        # A copy of the program where that user can reach it (a clone in root's home is closed to it),
        # and a runtime folder of its own, as Qt wants one.
        local place=$E2E_TMP/nobody
        mkdir -p -m 755 "$place" "$place/runtime" && chmod o+x "$E2E_TMP"
        install -m 755 "$exe" "$place/zalporama"
        chown 65534:65534 "$place/runtime" && chmod 700 "$place/runtime"
        run=("${base[@]}" XDG_RUNTIME_DIR="$place/runtime" setpriv --reuid=65534 --regid=65534 --clear-groups
          bash -c 'ulimit -u 1 && exec "$0"' "$place/zalporama")
      else
        run+=(bash -c 'ulimit -u 1 && exec "$0"' "$exe")
      fi
      ;;
    *) run+=("$exe") ;;
  esac
  "${run[@]}" >"$E2E_TMP/app.log" 2>&1 </dev/null &
  E2E_APP_PID=$!
  echo "$E2E_APP_PID" >>"$E2E_TMP/pids"
}

# Waits until the game shows its window titled as it should, or exits; REPLY := "showed its window" or
# "exited with status N".
await() {
  local deadline=$((SECONDS + E2E_PATIENCE)) w status
  while ((SECONDS < deadline)); do
    for w in $(xdotool search --onlyvisible --classname '^zalporama$' 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$E2E_TITLE" ] && REPLY="showed its window" && return 0
    done
    if ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
      status=0
      wait "$E2E_APP_PID" || status=$?
      E2E_APP_PID=
      REPLY="exited with status $status"
      return 0
    fi
    sleep 0.1
  done
  REPLY="neither showed its window nor exited within $E2E_PATIENCE s"
}

failures=()
depth_now=
for entry in "${cases[@]}"; do
  IFS='|' read -r name depth how expected <<<"$entry"
  if [ "$depth" != "$depth_now" ]; then
    if [ -n "$E2E_XVFB_PID" ]; then
      kill "$E2E_XVFB_PID" 2>/dev/null || true
      wait "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    e2e_start_x 1024x768 "$depth"
    depth_now=$depth
  fi
  read -ra words <<<"$how"
  mode=
  case ${words[0]-} in faults | nobody) mode=${words[0]} words=("${words[@]:1}") ;; esac
  start "$mode" "${words[@]}"
  await
  got=$REPLY
  why=()
  if [ "$expected" = starts ]; then
    [ "$got" = "showed its window" ] || why+=("expected the window, but the game $got: $(head -c 600 "$E2E_TMP/app.log")")
  else
    [ "$got" = "exited with status 1" ] || why+=("expected exit status 1, but the game $got")
    lines=$(wc -l <"$E2E_TMP/app.log")
    [ "$lines" -eq 1 ] || why+=("$lines lines on its output, expected one: $(head -c 600 "$E2E_TMP/app.log")")
    head -n 1 "$E2E_TMP/app.log" | grep -Eq -- "$expected" ||
      why+=("its line lacks /$expected/: $(head -n 1 "$E2E_TMP/app.log" | head -c 400)")
  fi
  e2e_stop_app
  if [ ${#why[@]} -gt 0 ]; then
    failures+=("$name (${words[*]-}${mode:+ $mode}, $depth bits):")
    for w in "${why[@]}"; do failures+=("    $w"); done
  fi
done

[ ${#failures[@]} -eq 0 ] || e2e_fail "start-ups that went otherwise than expected" "${failures[@]}"
echo "PASS: ${#cases[@]} start-ups: each that cannot work said so in one line with status 1; the others showed the window"
