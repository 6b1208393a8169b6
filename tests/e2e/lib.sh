# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the end-to-end tests: a private X server, the game's window, screenshots, pixels and board cells.
# Sourced by the test scripts, which run under "set -eu -o pipefail". E2E_KEEP=1 keeps the screenshots of a pass.
# shellcheck disable=SC2034  # the constants and E2E_KINDS are for the scripts that source this file

# The window's title, read where the build sets it.
E2E_TITLE=$(sed -n 's/^set(ZALPORAMA_TITLE "\(.*\)")$/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")
[ -n "$E2E_TITLE" ] || { echo "FAIL: no ZALPORAMA_TITLE in the top CMakeLists.txt" >&2; exit 1; }
readonly E2E_TITLE
readonly E2E_CLIENT_W=483 E2E_CLIENT_H=257
# Top-left pixel of each board image in client coordinates (panel origin plus the image's place in it).
readonly E2E_PLAYER_X=22 E2E_PLAYER_Y=32
readonly E2E_COMPUTER_X=263 E2E_COMPUTER_Y=32

readonly C_BLACK=000000 C_WHITE=ffffff C_BLUE=0000ff C_GRAY=808080 C_YELLOW=ffff00 C_RED=ff0000 C_GREEN=008000

# The one legal fleet that the scripts place, in the placement order (lengths 4 3 3 2 2 2 1 1 1 1), every ship
# along its row: "column,row" of each ship's leftmost deck. The rows 6 to 10 are water. The C++ tests place the
# same fleet: LegalFleet in tests/common/FleetRules.h.
readonly E2E_FLEET=("1,1" "6,1" "1,3" "5,3" "8,3" "1,5" "4,5" "6,5" "8,5" "10,5")

# Pixel rows are sliced as bytes, which is much faster in the C locale; the game gets the caller's locale.
E2E_CALLER_LOCALE=(-u LC_ALL)
[ -n "${LC_ALL+set}" ] && E2E_CALLER_LOCALE=("LC_ALL=$LC_ALL")
export LC_ALL=C

# The game runs on a display of the test's own, not in the caller's desktop session, and nothing of that session
# reaches it: neither its kind (under GNOME Qt takes its GNOME or GTK theme, which asks for the session's bus), nor
# its bus, nor the Qt theme, style, scale or font resolution it asks for. The caller's locale stays.
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION \
  KDE_SESSION_VERSION XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME \
  QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
  QT_FONT_DPI QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# Extra VAR=value words for the game's environment, set by a script before e2e_start_app.
E2E_APP_ENV=()

# How long, in seconds, a wait for the X server, the window or a picture may take before it fails: generous, so
# that a machine whose every core is busy with other work still passes. A wait ends as soon as its thing is there.
E2E_PATIENCE=${E2E_PATIENCE:-60}
# The same for one xdotool, xwininfo or screenshot command, which a busy X server may answer slowly.
E2E_COMMAND_TIMEOUT=${E2E_COMMAND_TIMEOUT:-30}

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zalporama-e2e.XXXXXX")
E2E_XVFB_PID=
E2E_WM_PID=
E2E_APP_PID=
E2E_WATCHDOG_PID=
E2E_BUS_PID=
E2E_HELPER_PIDS=()  # what a script started beside the game, ended before it
E2E_WID=
E2E_SHOT=
E2E_ROWS=()
E2E_ERRORS=()
declare -A E2E_KINDS=()
declare -A E2E_PATTERNS=()

e2e_cleanup() {
  local rc=$?
  local pid i
  for pid in "${E2E_HELPER_PIDS[@]}" "$E2E_APP_PID" "$E2E_WM_PID" "$E2E_BUS_PID" "$E2E_XVFB_PID" "$E2E_WATCHDOG_PID"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null || true
      # A program that does not act on the signal while it is idle (Orca) is killed outright after a while.
      for ((i = 0; i < 50; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  if [ "$rc" -ne 0 ] || [ -n "${E2E_KEEP-}" ]; then
    echo "screenshots and logs kept in $E2E_TMP" >&2
  else
    rm -rf "$E2E_TMP"
  fi
  exit "$rc"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM HUP

# Fails the test with the message $1 and the detail lines that follow it.
e2e_fail() {
  printf 'FAIL: %s\n' "$1" >&2
  shift
  [ $# -eq 0 ] || printf '  %s\n' "$@" >&2
  exit 1
}

# Kills what this script started should the script itself be killed outright (CTest's timeout does so),
# which leaves no trap to run. It reads the process ids from $E2E_TMP/pids.
e2e_watchdog() {
  local owner=$$ pids=$E2E_TMP/pids
  (
    while kill -0 "$owner" 2>/dev/null; do sleep 1; done
    [ -f "$pids" ] && xargs -r kill <"$pids" 2>/dev/null
  ) </dev/null >/dev/null 2>&1 &
  E2E_WATCHDOG_PID=$!
}

# Starts Xvfb on a display number of its own choosing, so that tests can run side by side, and exports DISPLAY.
# $1, if given, is the screen's size (WIDTHxHEIGHT, 1024x768 by default), $2 its bits per pixel (24 by default).
e2e_start_x() {
  local fdfile=$E2E_TMP/display i tool size=${1:-1024x768} depth=${2:-24}
  for tool in Xvfb xdotool xwininfo import convert od awk timeout; do
    command -v "$tool" >/dev/null || e2e_fail "'$tool' is not installed (packages xvfb, xdotool, x11-utils, imagemagick)"
  done
  # A server started before in the same test left its number there, which the new one's shell would truncate
  # only once it runs.
  rm -f "$fdfile"
  # -noreset: the pointer stays where a test put it when the last client goes.
  Xvfb -displayfd 3 -screen 0 "${size}x$depth" -dpi 96 -nolisten tcp -noreset 3>"$fdfile" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  echo "$E2E_XVFB_PID" >>"$E2E_TMP/pids"
  e2e_watchdog
  # Xvfb writes the number and a newline once it accepts clients.
  local deadline=$((SECONDS + E2E_PATIENCE))
  while ((SECONDS < deadline)); do
    if grep -q '^[0-9][0-9]*$' "$fdfile" 2>/dev/null; then
      DISPLAY=":$(head -n1 "$fdfile")"
      export DISPLAY
      return 0
    fi
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "Xvfb exited at start-up: $(cat "$E2E_TMP/xvfb.log")"
    sleep 0.1
  done
  e2e_fail "Xvfb did not report a display within $E2E_PATIENCE s"
}

# Waits until the command "$4 ARGS..." succeeds, while process $1, started as $2 with its output in the file $3,
# still runs: it fails the test with that output when the process exits first, or after E2E_PATIENCE seconds.
e2e_await_start() {
  local pid=$1 name=$2 log=$3 deadline=$((SECONDS + E2E_PATIENCE))
  shift 3
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || e2e_fail "$name exited at start-up: $(cat "$log")"
    ((SECONDS < deadline)) || e2e_fail "$name did not start within $E2E_PATIENCE s"
    sleep 0.1
  done
}

# Tells whether the file $1 holds a whole line: a value written there is complete.
e2e_line_ended() {
  [ -f "$1" ] && [ "$(wc -l <"$1")" -ge 1 ]
}

# Starts a D-Bus session bus of the test's own, as a desktop session has one, and exports its address. The
# accessibility bus and its registry (at-spi2-core) start on it when first asked for, and end with it.
e2e_start_bus() {
  local address=$E2E_TMP/bus-address
  command -v dbus-daemon >/dev/null || e2e_fail "'dbus-daemon' is not installed (package dbus-daemon)"
  mkdir -p -m 700 "$E2E_TMP/runtime"
  XDG_RUNTIME_DIR=$E2E_TMP/runtime dbus-daemon --session --nofork --nopidfile --print-address=3 \
    3>"$address" >"$E2E_TMP/dbus.log" 2>&1 &
  E2E_BUS_PID=$!
  echo "$E2E_BUS_PID" >>"$E2E_TMP/pids"
  e2e_await_start "$E2E_BUS_PID" dbus-daemon "$E2E_TMP/dbus.log" e2e_line_ended "$address"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address")
  export DBUS_SESSION_BUS_ADDRESS
}

# Starts the window manager openbox on the X server of e2e_start_x, with its stock settings, and waits until it
# has finished starting. Openbox announces itself on the root window long before: a window mapped between that and
# its main loop is never managed, and stays unmapped for good. The command given by --startup runs from that loop.
e2e_start_wm() {
  local ready=$E2E_TMP/openbox.ready
  command -v openbox >/dev/null || e2e_fail "'openbox' is not installed (package openbox)"
  mkdir -p "$E2E_TMP/config"
  rm -f "$ready"
  XDG_CONFIG_HOME=$E2E_TMP/config openbox --sm-disable --startup "touch '$ready'" >"$E2E_TMP/openbox.log" 2>&1 &
  E2E_WM_PID=$!
  echo "$E2E_WM_PID" >>"$E2E_TMP/pids"
  local deadline=$((SECONDS + E2E_PATIENCE))
  while [ ! -e "$ready" ]; do
    kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "openbox exited at start-up: $(cat "$E2E_TMP/openbox.log")"
    ((SECONDS < deadline)) || e2e_fail "openbox did not finish starting within $E2E_PATIENCE s"
    sleep 0.1
  done
}

# FRAME_X, FRAME_Y, FRAME_W, FRAME_H := the root geometry of the main window's frame, from where the window
# stands now and the frame's extents that the window manager put on it; fails (status 1) while it has none.
e2e_frame() {
  local info extents left right top bottom
  extents=$(xprop -id "$E2E_WID" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS = //p')
  [ -n "$extents" ] || return 1
  IFS=', ' read -r left right top bottom <<<"$extents"
  info=$(xwininfo -id "$E2E_WID") || return 1
  FRAME_X=$(($(awk -F: '/Absolute upper-left X/ {print $2 + 0}' <<<"$info") - left))
  FRAME_Y=$(($(awk -F: '/Absolute upper-left Y/ {print $2 + 0}' <<<"$info") - top))
  FRAME_W=$(($(awk -F: '/^ *Width/ {print $2 + 0}' <<<"$info") + left + right))
  FRAME_H=$(($(awk -F: '/^ *Height/ {print $2 + 0}' <<<"$info") + top + bottom))
}

# Starts the game ($1) and waits for its main window; sets E2E_WID and the window's root geometry
# WIN_X, WIN_Y, WIN_W, WIN_H, and MENU_H, the height above the 257-pixel client area.
e2e_start_app() {
  local exe=$1
  [ -x "$exe" ] || e2e_fail "no executable program at '$exe'"
  mkdir -p -m 700 "$E2E_TMP/runtime"
  env "${E2E_CALLER_LOCALE[@]}" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_TMP/runtime" "${E2E_APP_ENV[@]}" "$exe" \
    >"$E2E_TMP/app.log" 2>&1 &
  E2E_APP_PID=$!
  echo "$E2E_APP_PID" >>"$E2E_TMP/pids"
  # Without a UTF-8 locale xdotool cannot match the Cyrillic WM_NAME, so find the window by its
  # class and compare the UTF-8 title instead.
  local deadline=$((SECONDS + E2E_PATIENCE)) w
  E2E_WID=
  while [ -z "$E2E_WID" ] && ((SECONDS < deadline)); do
    for w in $(xdotool search --onlyvisible --classname '^zalporama$' 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$E2E_TITLE" ] && E2E_WID=$w && break
    done
    [ -n "$E2E_WID" ] || sleep 0.1
  done
  if [ -z "$E2E_WID" ]; then
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program exited before showing its window: $(cat "$E2E_TMP/app.log")"
    e2e_keep_missing_window
    e2e_fail "no visible window titled '$E2E_TITLE' within $E2E_PATIENCE s (windows.txt, threads.txt)"
  fi
  e2e_geometry
}

# What there is in place of a window that never showed, for the one who reads the kept folder: windows.txt := the
# screen's windows, the game's with their map state and place, and whether the window manager and helpers run;
# threads.txt := where the game's threads wait.
e2e_keep_missing_window() {
  local w pid
  timeout "$E2E_COMMAND_TIMEOUT" xwininfo -root -tree >"$E2E_TMP/windows.txt" 2>&1 || true
  for w in $(xdotool search --classname '^zalporama$' 2>/dev/null); do
    echo "window $w: '$(xdotool getwindowname "$w" 2>/dev/null)'," \
      "$(timeout "$E2E_COMMAND_TIMEOUT" xwininfo -id "$w" 2>/dev/null | grep -E 'Map State|Absolute upper-left')" >>"$E2E_TMP/windows.txt"
  done
  for pid in "${E2E_WM_PID-}" "${E2E_HELPER_PIDS[@]}"; do
    [ -n "$pid" ] || continue
    echo "helper $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null || echo gone)" >>"$E2E_TMP/windows.txt"
  done
  grep -H . /proc/"$E2E_APP_PID"/task/*/wchan /proc/"$E2E_APP_PID"/task/*/stat >"$E2E_TMP/threads.txt" 2>&1 || true
}

# WIN_X, WIN_Y, WIN_W, WIN_H := the main window's root geometry now, in device pixels; MENU_H := the height
# above the 257-pixel client area (meant for scale 1).
e2e_geometry() {
  local info
  info=$(timeout "$E2E_COMMAND_TIMEOUT" xwininfo -id "$E2E_WID") || e2e_fail "xwininfo failed on window $E2E_WID"
  WIN_X=$(awk -F: '/Absolute upper-left X/ {print $2 + 0}' <<<"$info")
  WIN_Y=$(awk -F: '/Absolute upper-left Y/ {print $2 + 0}' <<<"$info")
  WIN_W=$(awk -F: '/^ *Width/ {print $2 + 0}' <<<"$info")
  WIN_H=$(awk -F: '/^ *Height/ {print $2 + 0}' <<<"$info")
  MENU_H=$((WIN_H - E2E_CLIENT_H))
}

# Waits until the game and the X server (or the processes named) have worked through all they were sent: none is
# running or has used any processor time over the last half second. Input sent before returns has then been handled.
e2e_wait_idle() {
  local deadline=$((SECONDS + E2E_PATIENCE)) before= now still=0
  [ $# -gt 0 ] || set -- "$E2E_APP_PID" "$E2E_XVFB_PID"
  while ((SECONDS < deadline)); do
    now=$(e2e_busy_ticks "$@") || return 0  # a process has gone: the caller finds out
    if [ "$now" = "$before" ] && [ "${now#*R}" = "$now" ]; then
      still=$((still + 1))
      ((still >= 5)) && return 0
    else
      still=0
    fi
    before=$now
    sleep 0.1
  done
  e2e_fail "the game or the X server was still busy after $E2E_PATIENCE s (processes $*)"
}

# Prints, for each process id, its threads' states and processor ticks; fails when a process has gone.
e2e_busy_ticks() {
  local pid stat line fields out=
  for pid in "$@"; do
    [ -d "/proc/$pid/task" ] || return 1
    for stat in /proc/"$pid"/task/*/stat; do
      # Read without a process of its own: this runs ten times a second for every thread.
      { read -r line <"$stat"; } 2>/dev/null || continue
      # The fields after the command's name: state (3), then utime and stime (14, 15).
      read -ra fields <<<"${line##*) }"
      out+="${fields[0]} $((fields[11] + fields[12])) "
    done
  done
  printf '%s\n' "$out"
}

# Ends the game started by e2e_start_app, so that the next one starts afresh.
e2e_stop_app() {
  kill "$E2E_APP_PID" 2>/dev/null || true
  wait "$E2E_APP_PID" 2>/dev/null || true
  E2E_APP_PID=
}

e2e_focus() {
  timeout "$E2E_COMMAND_TIMEOUT" xdotool windowfocus --sync "$E2E_WID" || e2e_fail "could not give window $E2E_WID the input focus"
}

# Screenshots the root window into $E2E_TMP/$1.png and loads the main window's pixels into E2E_ROWS:
# one string per row of the window, six hex digits (RRGGBB) per pixel.
e2e_shot() {
  E2E_SHOT=$E2E_TMP/$1.png
  timeout "$E2E_COMMAND_TIMEOUT" import -display "$DISPLAY" -window root "$E2E_SHOT" ||
    e2e_fail "screenshot $E2E_SHOT failed"
  mapfile -t E2E_ROWS < <(convert "$E2E_SHOT" -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage -depth 8 rgb:- |
    od -An -v -tx1 -w$((3 * WIN_W)) | tr -d ' ')
  if [ "${#E2E_ROWS[@]}" -ne "$WIN_H" ] || [ "${#E2E_ROWS[0]}" -ne $((6 * WIN_W)) ]; then
    e2e_fail "could not read the window's ${WIN_W} x ${WIN_H} pixels from $E2E_SHOT"
  fi
}

# REPLY := colour of the client pixel (cx, cy); rows of the menu bar have cy < 0.
e2e_px() {
  REPLY=${E2E_ROWS[$2 + MENU_H]:$1 * 6:6}
}

# REPLY := the colours of $3 pixels from client pixel (cx, cy) rightwards, run together.
e2e_span() {
  REPLY=${E2E_ROWS[$2 + MENU_H]:$1 * 6:$3 * 6}
}

# REPLY := a readable form of the hex colour $1.
e2e_colour() {
  local name
  case $1 in
    "$C_BLACK") name=black ;; "$C_WHITE") name=white ;; "$C_BLUE") name=blue ;;
    "$C_GRAY") name=gray ;; "$C_YELLOW") name=yellow ;; "$C_RED") name=red ;; "$C_GREEN") name=green ;;
    *) name=colour ;;
  esac
  REPLY="$name $((16#${1:0:2})),$((16#${1:2:2})),$((16#${1:4:2}))"
}

# Builds E2E_PATTERNS[$1]: the 400 colours of a cell painted as kind $1, rows top to bottom, run together.
#   white, blue, gray, red, yellow, green  filled cell: black one-pixel ring, that colour inside
#   miss      blue cell with a white 10x10 dot (black ring at u, v = 5 and 14)
#   wounded   gray cell with a red cross (the computer's board)
#   crossed   gray cell with a yellow cross (the player's board)
e2e_pattern() {
  local kind=$1 u v c fill cross=
  [ -n "${E2E_PATTERNS[$kind]+set}" ] && return 0
  case $kind in
    white) fill=$C_WHITE ;; blue | miss) fill=$C_BLUE ;; gray) fill=$C_GRAY ;;
    red) fill=$C_RED ;; yellow) fill=$C_YELLOW ;; green) fill=$C_GREEN ;;
    wounded) fill=$C_GRAY cross=$C_RED ;; crossed) fill=$C_GRAY cross=$C_YELLOW ;;
    *) e2e_fail "unknown cell kind '$kind'" ;;
  esac
  local p=
  for ((v = 0; v < 20; v++)); do
    for ((u = 0; u < 20; u++)); do
      if [ -n "$cross" ] && (((u == v && u >= 1 && u <= 18) || (u + v == 20 && v >= 1 && v <= 18))); then
        c=$cross
      elif ((u == 0 || u == 19 || v == 0 || v == 19)); then
        c=$C_BLACK
      elif [ "$kind" = miss ] && ((u >= 5 && u <= 14 && v >= 5 && v <= 14)); then
        if ((u == 5 || u == 14 || v == 5 || v == 14)); then c=$C_BLACK; else c=$C_WHITE; fi
      else
        c=$fill
      fi
      p+=$c
    done
  done
  E2E_PATTERNS[$kind]=$p
}

# Client coordinates of the top-left pixel of cell (x, y) of board $1 (player or computer): E2E_CX, E2E_CY.
e2e_cell_origin() {
  case $1 in
    player) E2E_CX=$((E2E_PLAYER_X + 20 * ($2 - 1))) E2E_CY=$((E2E_PLAYER_Y + 20 * ($3 - 1))) ;;
    computer) E2E_CX=$((E2E_COMPUTER_X + 20 * ($2 - 1))) E2E_CY=$((E2E_COMPUTER_Y + 20 * ($3 - 1))) ;;
    *) e2e_fail "unknown board '$1'" ;;
  esac
}

# Tells whether cell (x, y) of board $1 on the last screenshot matches one of the kinds in $4 ("miss|yellow").
# REPLY := the kind matched, or empty; E2E_WHY := what differs from the first kind, when none matches.
e2e_classify() {
  local board=$1 x=$2 y=$3 kinds=$4 kind v i actual=
  local -a want=()
  e2e_cell_origin "$board" "$x" "$y"
  for ((v = 0; v < 20; v++)); do
    e2e_span "$E2E_CX" $((E2E_CY + v)) 20
    actual+=$REPLY
  done
  IFS='|' read -ra want <<<"$kinds"
  for kind in "${want[@]}"; do
    e2e_pattern "$kind"
    if [ "$actual" = "${E2E_PATTERNS[$kind]}" ]; then
      REPLY=$kind
      return 0
    fi
  done
  # Describe the first difference from the first kind asked for, and how many pixels differ.
  local p=${E2E_PATTERNS[${want[0]}]} first='' n=0 e g
  for ((i = 0; i < 400; i++)); do
    if [ "${actual:i * 6:6}" != "${p:i * 6:6}" ]; then
      n=$((n + 1))
      if [ -z "$first" ]; then
        e2e_colour "${p:i * 6:6}"
        e=$REPLY
        e2e_colour "${actual:i * 6:6}"
        g=$REPLY
        first="pixel u,v $((i % 20)),$((i / 20)) expected $e, got $g"
      fi
    fi
  done
  E2E_WHY="not $kinds: $first ($n of 400 pixels differ from ${want[0]})"
  REPLY=
}

# Checks every cell of board $1 against the allowed kinds: the entries "x,y" of the associative array named $3,
# or $2 for the cells it leaves out. Fills E2E_KINDS with the kind each cell matched and E2E_ERRORS with the misfits.
e2e_check_board() {
  local board=$1 default=$2 x y
  local -n e2e_allowed=$3
  E2E_KINDS=()
  for ((y = 1; y <= 10; y++)); do
    for ((x = 1; x <= 10; x++)); do
      e2e_classify "$board" "$x" "$y" "${e2e_allowed[$x,$y]-$default}"
      if [ -n "$REPLY" ]; then
        E2E_KINDS[$x,$y]=$REPLY
      else
        E2E_ERRORS+=("$board board, cell ($x,$y): $E2E_WHY")
      fi
    done
  done
}

# Runs the check "$2 ARGS..." until it leaves E2E_ERRORS empty, looking again while the window, its frame or its
# pixels may still be on their way (or the machine is busy); after E2E_PATIENCE seconds it fails with the title $1
# and the errors of the last look.
e2e_settle() {
  local title=$1 deadline=$((SECONDS + E2E_PATIENCE))
  shift
  while :; do
    E2E_ERRORS=()
    "$@"
    [ "${#E2E_ERRORS[@]}" -eq 0 ] && return 0
    ((SECONDS < deadline)) || break
    sleep 0.2
  done
  local shown=("${E2E_ERRORS[@]:0:15}")
  [ "${#E2E_ERRORS[@]}" -gt 15 ] && shown+=("... and $((${#E2E_ERRORS[@]} - 15)) more")
  e2e_fail "$title" "${shown[@]}"
}

# Screenshots as $1 and runs the check "$2 ARGS..." on it, until it passes or the time is up (see e2e_settle).
e2e_until() {
  local name=$1
  shift
  e2e_settle "$name (screenshot $E2E_TMP/$name.png):" e2e_shot_and_check "$name" "$@"
}

e2e_shot_and_check() {
  e2e_shot "$1"
  shift
  "$@"
}

# Moves the pointer to the client pixel (cx, cy) of the main window. No --sync: it waits forever when the pointer
# is already there; the X server keeps the order of the moves and presses anyway.
e2e_move() {
  timeout "$E2E_COMMAND_TIMEOUT" xdotool mousemove $((WIN_X + $1)) $((WIN_Y + MENU_H + $2)) ||
    e2e_fail "could not move the pointer to client pixel $1,$2"
  sleep 0.1
}

# Moves the pointer to the middle of cell (x, y) of board $1.
e2e_hover() {
  e2e_cell_origin "$1" "$2" "$3"
  e2e_move $((E2E_CX + 10)) $((E2E_CY + 10))
}

# Moves the pointer to the middle of cell (x, y) of board $1 and presses button $4 (1 = left, the default).
e2e_click() {
  e2e_hover "$1" "$2" "$3"
  timeout "$E2E_COMMAND_TIMEOUT" xdotool click "${4:-1}" || e2e_fail "could not click on cell ($2,$3) of the $1 board"
  sleep 0.1
}

# Only the prompt's text may stand where the computer's board would be: no blue, no grid lines, and mostly the
# panel's own background, sampled in a corner of the panel away from every label.
check_no_computer_board() {
  local bg row x y c blue=0 onbg=0 hrun hlong=0 vlong=0
  local -a vrun=()
  e2e_px $((E2E_COMPUTER_X - 19)) $((E2E_COMPUTER_Y - 19))
  bg=$REPLY
  for ((x = 0; x < 200; x++)); do vrun[x]=0; done
  for ((y = 0; y < 200; y++)); do
    e2e_span "$E2E_COMPUTER_X" $((E2E_COMPUTER_Y + y)) 200
    row=$REPLY
    hrun=0
    for ((x = 0; x < 200; x++)); do
      c=${row:x * 6:6}
      if [ "$c" = "$C_BLACK" ]; then
        hrun=$((hrun + 1)) vrun[x]=$((vrun[x] + 1))
        if ((hrun > hlong)); then hlong=$hrun; fi
        if ((vrun[x] > vlong)); then vlong=${vrun[x]}; fi
      else
        hrun=0 vrun[x]=0
        if [ "$c" = "$bg" ]; then
          onbg=$((onbg + 1))
        elif [ "$c" = "$C_BLUE" ]; then
          blue=$((blue + 1))
        fi
      fi
    done
  done
  local where="computer's side in the placement phase"
  ((blue == 0)) || E2E_ERRORS+=("$where: $blue blue pixels where its board would be, expected none")
  ((hlong < 40)) || E2E_ERRORS+=("$where: a horizontal black line of $hlong px where its board would be")
  ((vlong < 40)) || E2E_ERRORS+=("$where: a vertical black line of $vlong px where its board would be")
  e2e_colour "$bg"
  ((onbg * 10 >= 40000 * 8)) ||
    E2E_ERRORS+=("$where: only $onbg of 40000 pixels where its board would be show the panel's background ($REPLY)")
}

# Presses ($1 = down) or releases ($1 = up) button $2 where the pointer is, without moving it.
e2e_button() {
  timeout "$E2E_COMMAND_TIMEOUT" xdotool "mouse$1" "$2" || e2e_fail "could not send mouse$1 of button $2"
  sleep 0.1
}

# Sends the key $1 (an X keysym name such as F2) to the focused window.
e2e_key() {
  timeout "$E2E_COMMAND_TIMEOUT" xdotool key "$1" || e2e_fail "could not send the key $1"
  sleep 0.2
}

# Fails unless the game shows exactly one window, so no message box has opened; $1 says when.
e2e_expect_one_window() {
  local n
  n=$(xdotool search --onlyvisible --classname '^zalporama$' 2>/dev/null | wc -l)
  [ "$n" -eq 1 ] || e2e_fail "$1: expected the main window alone, found $n visible windows of the game"
}

# Loads E2E_ROWS from the picture $1 (a screenshot taken some other way) with the client area's top-left
# corner at its pixel ($2, $3), for e2e_px and e2e_check_board; the picture then has no menu bar above.
e2e_load_picture() {
  WIN_W=$E2E_CLIENT_W WIN_H=$E2E_CLIENT_H MENU_H=0 E2E_SHOT=$1
  mapfile -t E2E_ROWS < <(convert "$1" -crop "${WIN_W}x${WIN_H}+$2+$3" +repage -depth 8 rgb:- |
    od -An -v -tx1 -w$((3 * WIN_W)) | tr -d ' ')
  [ "${#E2E_ROWS[@]}" -eq "$WIN_H" ] && [ "${#E2E_ROWS[0]}" -eq $((6 * WIN_W)) ] ||
    e2e_fail "could not read a ${WIN_W} x ${WIN_H} client area at $2,$3 from $1"
}

# Splits the X screen into RandR monitors M0, M1, ... of the geometries $1, $2, ... (WIDTHxHEIGHT+X+Y), as
# monitors side by side: M0 is the primary and holds Xvfb's one output. Qt takes each for a screen, by its name
# (as QT_SCREEN_SCALE_FACTORS names them). The monitors made before are deleted first; none is a deletion.
e2e_set_monitors() {
  local name area i=0 w h x y
  command -v xrandr >/dev/null || e2e_fail "'xrandr' is not installed (package x11-xserver-utils)"
  for name in $(xrandr --listmonitors | awk 'NR > 1 && $2 ~ /^\*?M[0-9]/ {sub(/^\*/, "", $2); print $2}'); do
    timeout "$E2E_COMMAND_TIMEOUT" xrandr --delmonitor "$name" >/dev/null || e2e_fail "could not delete monitor $name"
  done
  for area in "$@"; do
    IFS='x+' read -r w h x y <<<"$area"
    # The sizes in millimetres that 96 dots per inch give, as Xvfb's own.
    timeout "$E2E_COMMAND_TIMEOUT" xrandr --setmonitor "$( ((i > 0)) || echo '*')M$i" \
      "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$x+$y" "$( ((i > 0)) && echo none || echo screen)" >/dev/null ||
      e2e_fail "could not make monitor M$i at $area"
    i=$((i + 1))
  done
}

# Resizes the X screen to $1 (WIDTHxHEIGHT, no larger than Xvfb started with), as a display setting changed
# or a laptop leaving its dock would, through a mode of that size on Xvfb's one output.
e2e_resize_screen() {
  local w=${1%x*} h=${1#*x} mode=e2e-$1
  command -v xrandr >/dev/null || e2e_fail "'xrandr' is not installed (package x11-xserver-utils)"
  if ! xrandr | grep -q "^ *$mode "; then
    timeout "$E2E_COMMAND_TIMEOUT" xrandr --newmode "$mode" 25 "$w" $((w + 16)) $((w + 32)) $((w + 48)) \
      "$h" $((h + 3)) $((h + 6)) $((h + 9)) && timeout "$E2E_COMMAND_TIMEOUT" xrandr --addmode screen "$mode" ||
      e2e_fail "could not make a screen mode of $1"
  fi
  timeout "$E2E_COMMAND_TIMEOUT" xrandr --output screen --mode "$mode" || e2e_fail "could not resize the screen to $1"
}

# The main window's device pixel ratio $1 (1 or more) in the helpers below: client pixel (cx, cy) spans the device
# pixels from c x ratio to (c + 1) x ratio from the window's corner, below a menu bar of its own height.
e2e_ratio() {
  E2E_RATIO=$1
  e2e_geometry
  E2E_MENU=$(awk -v r="$1" -v h="$WIN_H" -v c="$E2E_CLIENT_H" 'BEGIN {print int(h / r + 0.5) - c}')
}

# Screenshots as $1 and reads the player's board at the ratio of e2e_ratio, device pixel by device pixel: each board
# pixel must show as one solid block, in one of the board's colours. E2E_ERRORS gets what is not; E2E_ROWS then holds
# the board's pixels as at scale 1, in a client area of its own (e2e_load_picture), for e2e_check_board player.
e2e_scaled_board() {
  local name=$1 left top size picture=$E2E_TMP/$1-board.png
  E2E_SHOT=$E2E_TMP/$name.png
  timeout "$E2E_COMMAND_TIMEOUT" import -display "$DISPLAY" -window root "$E2E_SHOT" || e2e_fail "screenshot $E2E_SHOT failed"
  read -r left top size < <(awk -v r="$E2E_RATIO" -v m="$E2E_MENU" -v x="$E2E_PLAYER_X" -v y="$E2E_PLAYER_Y" \
    'BEGIN {print int(x * r), int((m + y) * r), int(200 * r + 0.999) + 1}')
  convert "$E2E_SHOT" -crop "${size}x${size}+$((WIN_X + left))+$((WIN_Y + top))" +repage -depth 8 rgb:- |
    od -An -v -tx1 -w$((3 * size)) | tr -d ' ' |
    awk -v r="$E2E_RATIO" -v m="$E2E_MENU" -v x="$E2E_PLAYER_X" -v y="$E2E_PLAYER_Y" -v left="$left" -v top="$top" \
      -v palette="$C_BLACK $C_WHITE $C_BLUE $C_GRAY $C_YELLOW $C_RED $C_GREEN" -v errors="$E2E_TMP/$name.errors" '
      BEGIN { n = split(palette, p, " "); for (i = 1; i <= n; i++) ok[p[i]] = 1; ox = x * r; oy = (m + y) * r }
      # The board pixel whose span holds the middle of the device pixel at d from the board'"'"'s edge; a middle on the
      # border between two belongs to the first, as Qt draws it.
      function at(d,  v) { v = (d + 0.5) / r - 1e-9; return v <= 0 ? -1 : (v == int(v) ? v : int(v) + 1) - 1 }
      function pixel(dx, dy) { return substr(rows[dy - top], (dx - left) * 6 + 1, 6) }
      # Where the layout puts the board'"'"'s edge between two device pixels, Qt draws from there or from a whole pixel
      # next to it, by its version: each is tried, and the one whose board pixels are most solid is judged.
      function origins(o, list) { return o == int(o) ? split(o, list) : split(o " " int(o) " " int(o) + 1, list) }
      # px := the colour of each board pixel for the board drawn from device pixel ox, oy; off and torn := how many
      # device pixels are in no colour of the board, and differ from the rest of their board pixel.
      function judge(ox, oy,  dx, dy, bx, by, c, k) {
        split("", px); off = torn = 0
        for (dy = top; dy - top < NR; dy++) {
          by = at(dy - oy)
          if (by < 0 || by > 199) continue
          for (dx = left; (dx - left) * 6 < length(rows[dy - top]); dx++) {
            bx = at(dx - ox)
            if (bx < 0 || bx > 199) continue
            c = pixel(dx, dy)
            if (!(c in ok) && off++ == 0) first_off = sprintf("device pixel %d,%d of the board is %s", dx - ox, dy - oy, c)
            k = bx "," by
            if (!(k in px)) px[k] = c
            else if (px[k] != c && torn++ == 0) first_torn = sprintf("board pixel %s shows both %s and %s", k, px[k], c)
          }
        }
        return torn
      }
      { rows[NR - 1] = $0 }
      END {
        nx = origins(ox, xs); ny = origins(oy, ys); best = -1
        for (i = 1; i <= nx; i++) for (j = 1; j <= ny; j++) {
          t = judge(xs[i], ys[j])
          if (best < 0 || t < best) { best = t; bi = i; bj = j }
        }
        judge(xs[bi], ys[bj])
        if (off) print off " device pixels of the board in no colour of the board; the first: " first_off > errors
        if (torn) print torn " device pixels of the board that differ from the rest of their board pixel; the first: " first_torn > errors
        for (by = 0; by < 200; by++) { row = ""; for (bx = 0; bx < 200; bx++) row = row ((bx "," by) in px ? px[bx "," by] : "000000"); print row }
      }' | perl -ne 'chomp; print pack "H*", $_' >"$E2E_TMP/$name-board.rgb"
  if [ -s "$E2E_TMP/$name.errors" ]; then
    mapfile -t -O "${#E2E_ERRORS[@]}" E2E_ERRORS <"$E2E_TMP/$name.errors"
    rm -f "$E2E_TMP/$name.errors"
  fi
  # A grey canvas is a one-channel picture to ImageMagick 7, and what is composed onto it turns grey too.
  convert -size "${E2E_CLIENT_W}x${E2E_CLIENT_H}" xc:gray50 -colorspace sRGB \( -size 200x200 -depth 8 "rgb:$E2E_TMP/$name-board.rgb" \) \
    -geometry "+$E2E_PLAYER_X+$E2E_PLAYER_Y" -composite "$picture"
  e2e_load_picture "$picture" 0 0
}

# The computer's fleet of a won game against E2E_FLEET, told by the screen probe $1 through the program $2: won_shots
# := its shots ("x,y"), which end with every deck of the computer's, water before them; decks := those 20;
# is_deck := each deck's "x,y" as a key; water := the rest of the board, in reading order.
e2e_won_game() {
  local won cell x y
  won=$(LD_PRELOAD=$1 "$2" "${E2E_FLEET[*]}") || e2e_fail "no won game to play"
  read -ra won_shots <<<"$won"
  decks=("${won_shots[@]: -20}")
  declare -gA is_deck=()
  for cell in "${decks[@]}"; do is_deck[$cell]=1; done
  water=()
  for ((y = 1; y <= 10; y++)); do
    for ((x = 1; x <= 10; x++)); do
      [ -n "${is_deck[$x,$y]-}" ] || water+=("$x,$y")
    done
  done
}

# Adds to E2E_ERRORS what is wrong with the player's board at the ratio $2 on a fresh screenshot $1: a board pixel that
# is no solid block of the board's colours, a cell that shows no kind of those the array named $4 gives it, else $3.
e2e_scaled_board_shows() {
  e2e_ratio "$2"
  e2e_scaled_board "$1"
  e2e_check_board player "$3" "$4"
}

# Moves the pointer to the middle of cell (x, y) of board $1 at the ratio of e2e_ratio and presses button $4 (1 = left,
# the default; none: only moves).
e2e_scaled_click() {
  local at
  e2e_geometry
  e2e_cell_origin "$1" "$2" "$3"
  at=$(awk -v r="$E2E_RATIO" -v m="$E2E_MENU" -v x="$((E2E_CX + 10))" -v y="$((E2E_CY + 10))" -v wx="$WIN_X" -v wy="$WIN_Y" \
    'BEGIN {print wx + int(x * r), wy + int((m + y) * r)}')
  # shellcheck disable=SC2086  # at holds the two coordinates
  timeout "$E2E_COMMAND_TIMEOUT" xdotool mousemove $at || e2e_fail "could not move the pointer to cell ($2,$3) of the $1 board"
  sleep 0.1
  if [ "${4-1}" != none ]; then
    timeout "$E2E_COMMAND_TIMEOUT" xdotool click "${4:-1}" || e2e_fail "could not click on cell ($2,$3) of the $1 board"
    sleep 0.1
  fi
}
