#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: which board real pointer input reaches: a press without a move, buttons that hold the
# pointer or not, and a button held across a new game.
# Usage: pointer_holding.sh PATH_TO_ZALPORAMA
# shellcheck disable=SC2034  # the arrays of expected kinds are handed to e2e_check_board by name
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

exe=${1:?usage: pointer_holding.sh PATH_TO_ZALPORAMA}
e2e_start_x

# The pointer rests where cell (3,5) of the player's board will appear; a first start tells where.
e2e_start_app "$exe"
e2e_stop_app
e2e_cell_origin player 3 5
timeout "$E2E_COMMAND_TIMEOUT" xdotool mousemove $((WIN_X + E2E_CX + 10)) $((WIN_Y + MENU_H + E2E_CY + 10))
sleep 0.2
e2e_start_app "$exe"
e2e_focus
declare -A none=()
e2e_until startup e2e_check_board player white none

# A press without a move runs the press alone: the four-deck ship, grey on the white grid.
e2e_button down 1
e2e_button up 1
declare -A four_deck=([3,5]=gray [4,5]=gray [5,5]=gray [6,5]=gray)
e2e_until press-without-move e2e_check_board player white four_deck

# A move and a press in the same instant (xdotool sends both in one millisecond) run both: the
# three-deck, refused past the edge, leaves its red preview.
e2e_cell_origin player 9 1
timeout "$E2E_COMMAND_TIMEOUT" xdotool mousemove $((WIN_X + E2E_CX + 10)) $((WIN_Y + MENU_H + E2E_CY + 10)) click 1
declare -A edge_preview=([3,5]=gray [4,5]=gray [5,5]=gray [6,5]=gray [9,1]=red [10,1]=red)
e2e_until move-and-press-at-once e2e_check_board player blue edge_preview

# The right button pressed on the panel, held onto the board: the three-deck's red preview follows.
e2e_move 12 240
e2e_button down 3
e2e_hover player 4 8
declare -A red_preview=([3,5]=gray [4,5]=gray [5,5]=gray [6,5]=gray [4,8]=red [5,8]=red [6,8]=red)
e2e_until right-held-onto-board e2e_check_board player blue red_preview
e2e_button up 3

# A right press on a cell turns the ship; dragged off the board with the button held, the green
# board and the yellow turned ship stay.
e2e_hover player 8 2
e2e_button down 3
e2e_move 12 240
e2e_move 470 250
timeout "$E2E_COMMAND_TIMEOUT" xdotool mousemove 900 700
sleep 0.2
declare -A turned=([3,5]=gray [4,5]=gray [5,5]=gray [6,5]=gray [8,2]=yellow [8,3]=yellow [8,4]=yellow)
e2e_until right-dragged-off e2e_check_board player green turned
e2e_button up 3

# The legal fleet, for a battle; then a button held on the computer's board across F2, and another
# pressed where that board was: nothing fires, the new game shows its grid and prompt.
place_fleet() {
  local ship
  for ship in "${E2E_FLEET[@]}"; do
    e2e_click player "${ship%,*}" "${ship#*,}"
  done
  e2e_hover player 10 10
}

check_fresh_game() {
  e2e_check_board player blue none
  check_no_computer_board
}

held_across_new_game() {
  local held=$1 pressed=$2
  e2e_key F2
  e2e_until "new-game-before-$held-$pressed" check_fresh_game
  place_fleet
  e2e_until "battle-$held-$pressed" e2e_check_board computer blue none
  e2e_hover computer 5 5
  e2e_button down "$held"
  e2e_key F2
  e2e_button down "$pressed"
  e2e_button up "$pressed"
  e2e_hover computer 8 3
  e2e_button down "$pressed"
  e2e_button up "$pressed"
  e2e_button up "$held"
  e2e_expect_one_window "button $held held across F2, button $pressed pressed"
  e2e_until "after-$held-held-$pressed-pressed" check_fresh_game
}

e2e_hover player 10 10
held_across_new_game 1 3
held_across_new_game 3 1
held_across_new_game 2 1
echo "PASS: a press alone places the ship, a move with it previews; right held from the panel previews, dragged off keeps the turn;" \
  "buttons held on the computer's board across F2 fire nothing"
