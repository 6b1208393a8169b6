#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: right after start-up, the window's place and size, the player's white grid, no computer's board;
# on a screen of 24 bits per pixel, or of DEPTH (16: thousands of colours, on which white and black stay exact).
# Usage: startup_grid.sh PATH_TO_ZALPORAMA [DEPTH]
# shellcheck disable=SC2034  # the arrays of expected kinds are handed to e2e_check_board by name
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

exe=${1:?usage: startup_grid.sh PATH_TO_ZALPORAMA [DEPTH]}
depth=${2:-24}
e2e_start_x 1024x768 "$depth"
e2e_start_app "$exe"

[ "$WIN_X,$WIN_Y" = 273,141 ] || e2e_fail "window's top-left corner: expected 273,141, got $WIN_X,$WIN_Y"
[ "$WIN_W" -eq "$E2E_CLIENT_W" ] || e2e_fail "window width: expected $E2E_CLIENT_W, got $WIN_W"
((MENU_H >= 10 && MENU_H <= 60)) ||
  e2e_fail "window height $WIN_H leaves $MENU_H px for a menu bar above a $E2E_CLIENT_H-px client area"

black_run() { # REPLY := "first last" of the black run through client pixel (cx, cy) along axis $3 (h or v)
  local cx=$1 cy=$2 axis=$3 a b
  a=$cx b=$cx
  [ "$axis" = v ] && a=$cy b=$cy
  while :; do
    if [ "$axis" = h ]; then e2e_px $((a - 1)) "$cy"; else e2e_px "$cx" $((a - 1)); fi
    [ "$REPLY" = "$C_BLACK" ] || break
    a=$((a - 1))
  done
  while :; do
    if [ "$axis" = h ]; then e2e_px $((b + 1)) "$cy"; else e2e_px "$cx" $((b + 1)); fi
    [ "$REPLY" = "$C_BLACK" ] || break
    b=$((b + 1))
  done
  REPLY="$a $b"
}

# The board is found, not assumed: its top edge is the first black line across the middle column of where it
# should be; only where that line and the left edge sit tells whether the client area below the menu bar is
# laid out as 483 x 257.
check_player_board_place() {
  local mid=$((E2E_PLAYER_X + 100)) cy first last top=
  for ((cy = -MENU_H; cy < E2E_CLIENT_H - 1; cy++)); do
    e2e_px "$mid" "$cy"
    [ "$REPLY" = "$C_BLACK" ] || continue
    black_run "$mid" "$cy" h
    read -r first last <<<"$REPLY"
    if ((last - first + 1 >= 150)); then top=$cy; break; fi
  done
  if [ -z "$top" ]; then
    E2E_ERRORS+=("no black line of the player's board's top edge crosses client column $mid")
    return 0
  fi
  local vfirst vlast
  black_run "$first" "$top" v
  read -r vfirst vlast <<<"$REPLY"
  local expected="x $E2E_PLAYER_X..$((E2E_PLAYER_X + 199)), y $E2E_PLAYER_Y..$((E2E_PLAYER_Y + 199))"
  local found="x $first..$last, y $vfirst..$vlast"
  [ "$expected" = "$found" ] ||
    E2E_ERRORS+=("player's board edges in client pixels below a $MENU_H-px menu bar: expected $expected, got $found")
}

declare -A everywhere_white=()

check_startup() {
  check_player_board_place
  if [ "${#E2E_ERRORS[@]}" -eq 0 ]; then
    e2e_check_board player white everywhere_white
  fi
  check_no_computer_board
}

e2e_until startup check_startup
echo "PASS: at $depth bits per pixel, window at $WIN_X,$WIN_Y, ${WIN_W} x $WIN_H with a $MENU_H-px menu bar; white grid;" \
  "no computer's board"
