#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the fleet placed by mouse (two presses refused), the computer's board revealed, shots answered.
# Usage: place_and_fire.sh PATH_TO_ZALPORAMA
# shellcheck disable=SC2034  # the arrays of expected kinds are handed to e2e_check_board by name
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

exe=${1:?usage: place_and_fire.sh PATH_TO_ZALPORAMA}
e2e_start_x
e2e_start_app "$exe"
e2e_focus

# The fleet in placement order, all horizontal: origin column, row, length. No two touch, not even at a corner;
# the four-deck and a two-deck end on column 10, and three ships take corners of the board.
ships=("7 1 4" "1 1 3" "1 3 3" "9 3 2" "5 3 2" "1 10 2" "10 10 1" "5 5 1" "7 7 1" "3 7 1")
# The one ship placed with the middle button, which places exactly as the left one does.
middle_ship=6

declare -A none=() fleet=() ship_of=()
for i in "${!ships[@]}"; do
  read -r sx sy len <<<"${ships[i]}"
  for ((k = 0; k < len; k++)); do
    fleet[$((sx + k)),$sy]=gray
    ship_of[$((sx + k)),$sy]=$i
  done
done

# Presses go to the window only once its start-up picture is there.
e2e_until startup e2e_check_board player white none

# The four-deck's preview at column 8 shows only the part on the board, and a press there is refused.
declare -A edge_preview=([8,1]=red [9,1]=red [10,1]=red)
e2e_hover player 8 1
e2e_until preview-at-edge e2e_check_board player blue edge_preview
e2e_click player 8 1
e2e_until refused-past-edge e2e_check_board player blue edge_preview

# Placed at column 7 it ends on column 10. A three-deck at (4,2) would touch it at a corner: refused, its preview
# left on screen.
e2e_click player 7 1
declare -A corner_preview=([7,1]=gray [8,1]=gray [9,1]=gray [10,1]=gray [4,2]=red [5,2]=red [6,2]=red)
e2e_click player 4 2
e2e_until refused-at-corner e2e_check_board player blue corner_preview

for ((i = 1; i < ${#ships[@]}; i++)); do
  read -r sx sy len <<<"${ships[i]}"
  button=1
  if [ "$i" -eq "$middle_ship" ]; then button=2; fi
  e2e_click player "$sx" "$sy" "$button"
done
# A pointer move off the ships wipes the last preview; in the battle phase it previews nothing.
e2e_hover player 5 9

check_fleet_and_reveal() {
  e2e_check_board player blue fleet
  e2e_check_board computer blue none
}
e2e_until fleet-placed check_fleet_and_reveal

# Our shots by cell "x,y": the kinds allowed there, and the kind each showed at the last check.
declare -A shots=() shot_kinds=()
answer_summary=

# After our shots: each shot cell shows a miss, a sunk deck or a wounded one, every other cell is still blue.
# Each of our misses gave the computer one turn, and each turn ends with exactly one miss on the player's board;
# the computer hits only in its turns, and a sunk ship of the player is red on every deck.
check_after_shots() {
  local cell misses=0 player_misses=0 player_hits=0 i
  e2e_check_board computer blue shots
  for cell in "${!shots[@]}"; do
    [ -n "${E2E_KINDS[$cell]-}" ] || continue
    if [ -n "${shot_kinds[$cell]-}" ] && [ "${shot_kinds[$cell]}" != "${E2E_KINDS[$cell]}" ]; then
      E2E_ERRORS+=("computer board, cell ($cell): showed ${shot_kinds[$cell]} after its shot, now ${E2E_KINDS[$cell]}")
    fi
    if [ "${E2E_KINDS[$cell]}" = miss ]; then misses=$((misses + 1)); fi
  done
  [ "${#E2E_ERRORS[@]}" -eq 0 ] || return 0
  for cell in "${!shots[@]}"; do shot_kinds[$cell]=${E2E_KINDS[$cell]}; done

  declare -A answer=()
  for cell in "${!fleet[@]}"; do answer[$cell]="gray|crossed|red"; done
  e2e_check_board player "blue|miss" answer
  declare -A hit_decks=() red_decks=()
  for cell in "${!E2E_KINDS[@]}"; do
    case ${E2E_KINDS[$cell]} in
      miss) player_misses=$((player_misses + 1)) ;;
      crossed | red)
        player_hits=$((player_hits + 1))
        i=${ship_of[$cell]}
        hit_decks[$i]=$((${hit_decks[$i]-0} + 1))
        if [ "${E2E_KINDS[$cell]}" = red ]; then red_decks[$i]=$((${red_decks[$i]-0} + 1)); fi
        ;;
    esac
  done
  answer_summary="$player_misses miss dots and $player_hits decks hit on the player's board"
  ((player_misses == misses)) ||
    E2E_ERRORS+=("player board: $player_misses miss dots after $misses misses of ours, expected $misses")
  if ((misses == 0 && player_hits > 0)); then
    E2E_ERRORS+=("player board: $player_hits decks hit although the computer had no turn")
  fi
  # A ship hit on every deck is sunk, red all over; one with a deck left shows its hits as yellow crosses.
  local sx sy len hits reds want
  for i in "${!hit_decks[@]}"; do
    read -r sx sy len <<<"${ships[i]}"
    hits=${hit_decks[$i]} reds=${red_decks[$i]-0} want=0
    if ((hits == len)); then want=$len; fi
    ((reds == want)) ||
      E2E_ERRORS+=("player board: ship at ($sx,$sy) of $len decks, $hits hit: $reds red (sunk) decks, expected $want")
  done
}

fire() {
  shots[$1,$2]="miss|yellow|wounded"
  e2e_click computer "$1" "$2"
}

fire 4 6
e2e_until first-shot check_after_shots

# A second press on a shot cell does nothing: no repaint and no turn for the computer. The shot that follows,
# in another row and column and so at another ship, shows that the press has been handled.
e2e_click computer 4 6
fire 8 9
e2e_until repeat-and-second-shot check_after_shots

echo "PASS: fleet placed, computer's board revealed; shots at (4,6) and (8,9): ${shot_kinds[4,6]} and" \
  "${shot_kinds[8,9]}; $answer_summary"
