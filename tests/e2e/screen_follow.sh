#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the window follows its screen on a real X server whose screen is split into RandR monitors, each a
# screen to Qt, or resized while the game runs; with or without a window manager around it.
# Usage: screen_follow.sh PATH_TO_ZALPORAMA CASE [openbox], CASE one of
#   scale-1-to-2, scale-2-to-1  two monitors side by side at those scales: the window moved onto the second shows
#                               the whole game there at its ratio, every board pixel a solid block, and a press lands
#   narrow                      a monitor of 400 x 768 beside one of 1648 x 768: it opens whole on the second
#   unplugged                   the monitor at scale 2 that holds it goes: it comes back whole on the first, at 1
#   resized                     the screen resized under it: whole on it while it can be, else its menu and the
#                               player's board at the top left, and one line on stderr for each such fit
#   320x240, 320x200            a screen smaller than the game from the start: the same, one line on stderr
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

exe=${1:?usage: screen_follow.sh PATH_TO_ZALPORAMA CASE [openbox]}
case_name=${2:?} wm=${3-}
readonly LEFT=1024x768+0+0 RIGHT=1024x768+1024+0

start_wm() {
  case $wm in
    "") ;;
    openbox) e2e_start_wm ;;
    *) e2e_fail "unknown window manager '$wm'" ;;
  esac
}

# FRAME_X, FRAME_Y, FRAME_W, FRAME_H := the frame now: the window itself without a window manager.
frame_now() {
  e2e_geometry
  if [ -z "$wm" ]; then
    FRAME_X=$WIN_X FRAME_Y=$WIN_Y FRAME_W=$WIN_W FRAME_H=$WIN_H
  elif ! e2e_frame; then
    E2E_ERRORS+=("$wm has put no frame around the window")
    return 1
  fi
}

# Adds to E2E_ERRORS what keeps the window from standing whole on the area $1 (WIDTHxHEIGHT+X+Y) at the device pixel
# ratio $2, and, when $3 is given (X,Y), from standing there.
whole_on() {
  local w h x y
  IFS='x+' read -r w h x y <<<"$1"
  frame_now || return 0
  local where="frame at $FRAME_X,$FRAME_Y, $FRAME_W x $FRAME_H"
  ((WIN_W == E2E_CLIENT_W * $2)) || E2E_ERRORS+=("$where: the window is $WIN_W device pixels wide, not $E2E_CLIENT_W x $2")
  ((FRAME_X >= x && FRAME_Y >= y && FRAME_X + FRAME_W <= x + w && FRAME_Y + FRAME_H <= y + h)) ||
    E2E_ERRORS+=("$where: not whole on the monitor at $1")
  [ -z "${3-}" ] || [ "$FRAME_X,$FRAME_Y" = "$3" ] || E2E_ERRORS+=("$where: expected it at $3")
}

# The player's board at ratio $1, each cell of kind $2 but those of the array named $3 (e2e_scaled_board_shows).
board_shows() {
  e2e_scaled_board_shows "board-$step" "$@"
}

# Lines that the game printed that say the screen is too small.
too_small_lines() {
  grep -c 'is smaller than the game' "$E2E_TMP/app.log" || true
}

# Adds to E2E_ERRORS unless the game has said $1 times that the screen is too small, the last time naming $2.
said() {
  local n
  n=$(too_small_lines)
  ((n == $1)) || E2E_ERRORS+=("the game said $n times that the screen is too small, expected $1: $(cat "$E2E_TMP/app.log")")
  [ -z "${2-}" ] || grep 'is smaller than the game' "$E2E_TMP/app.log" | tail -n1 | grep -qF "$2" ||
    E2E_ERRORS+=("its last such line does not name '$2': $(tail -n1 "$E2E_TMP/app.log")")
}

declare -A none=() placed=([3,2]=gray [4,2]=gray [5,2]=gray [6,2]=gray)
step=0
# Settles the check "$2 ARGS..." under the title $1, each look counted so that its screenshots keep apart.
expect() {
  local title=$1
  shift
  step=$((step + 1))
  e2e_settle "$case_name${wm:+ under $wm}, $title:" "$@"
}

# Moves the window's top-left corner to the root position $1 $2, as a player dragging it there would.
move_to() {
  timeout "$E2E_COMMAND_TIMEOUT" xdotool windowmove "$E2E_WID" "$1" "$2" || e2e_fail "could not move the window"
}

# The longest ship placed at cell (3, 2) by a press there at ratio $1: four grey cells, the rest blue.
press_lands() {
  e2e_ratio "$1"
  e2e_scaled_click player 3 2
  expect "the press at ratio $1 places the ship on cells 3 to 6 of row 2" board_shows "$1" blue placed
}

# Cells of the player's board that lie whole on a screen $1 pixels high show kind $2, or those of the array named $3;
# the rest are below it.
visible_rows_show() {
  local x y
  local -n visible_kinds=$3
  e2e_ratio 1
  e2e_scaled_board "board-$step"
  E2E_ERRORS=()  # the rows below the screen come out torn; only those on it are judged
  for ((y = 1; y <= 10; y++)); do
    ((WIN_Y + E2E_MENU + E2E_PLAYER_Y + 20 * y <= $1)) || break
    for ((x = 1; x <= 10; x++)); do
      e2e_classify player "$x" "$y" "${visible_kinds[$x,$y]-$2}"
      [ -n "$REPLY" ] || E2E_ERRORS+=("player board, cell ($x,$y): $E2E_WHY")
    done
  done
  e2e_geometry
  ((y > 1)) || E2E_ERRORS+=("no row of the player's board lies whole on the screen")
}

# On a screen $1 x $2 smaller than the game: its corner at the screen's, the menu bar whole on the screen, and the
# player's board from its top-left cell on as far as the screen reaches, a press in it landing.
menu_and_board_on() {
  frame_now || return 0
  [ "$FRAME_X,$FRAME_Y" = 0,0 ] || E2E_ERRORS+=("frame at $FRAME_X,$FRAME_Y, expected at the screen's corner 0,0")
  ((WIN_Y >= 0 && WIN_Y + MENU_H <= $2)) || E2E_ERRORS+=("the menu bar, at $WIN_Y to $((WIN_Y + MENU_H)), is not on the screen")
  ((WIN_X + E2E_PLAYER_X + 200 <= $1)) || E2E_ERRORS+=("the player's board is not as wide on the screen as it is")
}

case $case_name in
  scale-1-to-2 | scale-2-to-1)
    from=${case_name#scale-} from=${from%-to-*} to=${case_name##*-to-}
    e2e_start_x 2048x768
    e2e_set_monitors "$LEFT" "$RIGHT"
    start_wm
    E2E_APP_ENV=("QT_SCREEN_SCALE_FACTORS=M0=$from;M1=$to")
    e2e_start_app "$exe"
    expect "at start-up on the first monitor, at scale $from" whole_on "$LEFT" "$from"
    expect "at start-up, the board at scale $from" board_shows "$from" white none
    move_to 1100 100
    expect "moved onto the second monitor, at scale $to" whole_on "$RIGHT" "$to"
    expect "on the second monitor, the board at scale $to" board_shows "$to" white none
    press_lands "$to"
    ;;
  narrow)
    e2e_start_x 2048x768
    e2e_set_monitors 400x768+0+0 1648x768+400+0
    start_wm
    e2e_start_app "$exe"
    expect "whole on the wide monitor, moved no further than it must" whole_on 1648x768+400+0 1 400,141
    e2e_wait_idle
    expect "nothing said" said 0
    ;;
  unplugged)
    e2e_start_x 2048x768
    e2e_set_monitors "$LEFT" "$RIGHT"
    start_wm
    E2E_APP_ENV=("QT_SCREEN_SCALE_FACTORS=M0=1;M1=2")
    e2e_start_app "$exe"
    expect "at start-up" whole_on "$LEFT" 1
    move_to 1300 200
    expect "moved onto the second monitor" whole_on "$RIGHT" 2
    timeout "$E2E_COMMAND_TIMEOUT" xrandr --delmonitor M1 || e2e_fail "could not delete monitor M1"
    expect "its monitor gone, back on the first at scale 1" whole_on "$LEFT" 1
    expect "back on the first monitor, the board at scale 1" board_shows 1 white none
    press_lands 1
    ;;
  resized)
    e2e_start_x 1024x768
    start_wm
    e2e_start_app "$exe"
    expect "at start-up" whole_on 1024x768+0+0 1
    e2e_resize_screen 640x480
    expect "on the screen resized to 640 x 480" whole_on 640x480+0+0 1
    e2e_wait_idle
    expect "nothing said while it fits" said 0
    e2e_resize_screen 320x240
    expect "on the screen resized to 320 x 240" menu_and_board_on 320 240
    expect "one line for 320 x 240" said 1 "(320 x 240)"
    e2e_resize_screen 320x200
    expect "on the screen resized to 320 x 200" menu_and_board_on 320 200
    expect "one line for 320 x 200" said 2 "(320 x 200)"
    e2e_resize_screen 1024x768
    expect "on the screen back at 1024 x 768" whole_on 1024x768+0+0 1
    # The screen shrank under the pointer, which then moved over the board: a preview may stand there.
    expect "the board on the screen back at its size" board_shows 1 "white|blue|red" none
    e2e_wait_idle
    expect "no more lines" said 2
    ;;
  320x240 | 320x200)
    e2e_start_x "$case_name"
    start_wm
    e2e_start_app "$exe"
    expect "its menu and board on the screen" menu_and_board_on "${case_name%x*}" "${case_name#*x}"
    expect "the board's rows on the screen" visible_rows_show "${case_name#*x}" white none
    e2e_ratio 1
    e2e_scaled_click player 3 2
    expect "the press on it places the ship" visible_rows_show "${case_name#*x}" blue placed
    e2e_wait_idle
    expect "one line naming the screen and the window" said 1 "(${case_name/x/ x }) is smaller than the game's window (483 x"
    ;;
  *) e2e_fail "unknown case '$case_name'" ;;
esac
echo "PASS: $case_name${wm:+ under $wm}"
