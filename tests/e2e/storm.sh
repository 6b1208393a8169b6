#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end storm: thousands of real pointer and key events from the X server at the running game: moves on
# the boards, beside them and across the screen, clicks, double clicks, presses held across other input, the
# wheel and the side buttons, F2, "Новая игра" from the menu, other keys, message boxes closed by their keys.
# Never Alt+F4 and never "Выход": no random point falls on the menu bar, so the menu opens only when asked.
# Afterwards the program must still run, and F2 must give a fresh blue grid with no computer's board.
# Usage: storm.sh PATH_TO_ZALPORAMA [EVENTS] [SEED]     (a longer storm: storm.sh build/app/zalporama 100000)
# shellcheck disable=SC2034  # the arrays of expected kinds are handed to e2e_check_board by name
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

exe=${1:?usage: storm.sh PATH_TO_ZALPORAMA [EVENTS] [SEED]}
events=${2:-3000}
seed=${3:-$(((RANDOM << 15) | RANDOM))}
echo "storm of $events events, seed $seed; again with: storm.sh $exe $events $seed"
RANDOM=$seed

e2e_start_x
e2e_start_app "$exe"
e2e_focus
SCREEN_W=1024 SCREEN_H=768

# REPLY := a random integer lo..hi.
between() { REPLY=$(($1 + RANDOM % ($2 - $1 + 1))); }

# POINT_X, POINT_Y := a random point on the screen, mostly on and around the boards, never on the menu bar.
random_point() {
  local kind=$((RANDOM % 100)) left top
  while :; do
    if ((kind < 30)); then
      left=$E2E_PLAYER_X top=$E2E_PLAYER_Y
      ((RANDOM % 2)) && left=$E2E_COMPUTER_X
      between -25 224
      POINT_X=$((WIN_X + left + REPLY))
      between -25 224
      POINT_Y=$((WIN_Y + MENU_H + top + REPLY))
    elif ((kind < 60)); then
      between 0 $((E2E_PLAYER_X + 199))
      POINT_X=$((WIN_X + E2E_PLAYER_X + REPLY % 200))
      ((RANDOM % 2)) && POINT_X=$((WIN_X + E2E_COMPUTER_X + REPLY % 200))
      between 0 199
      POINT_Y=$((WIN_Y + MENU_H + E2E_PLAYER_Y + REPLY))
    elif ((kind < 80)); then
      between 0 $((WIN_W - 1))
      POINT_X=$((WIN_X + REPLY))
      between "$MENU_H" $((WIN_H - 1))
      POINT_Y=$((WIN_Y + REPLY))
    else
      between 0 $((SCREEN_W - 1))
      POINT_X=$REPLY
      between 0 $((SCREEN_H - 1))
      POINT_Y=$REPLY
    fi
    # The menu bar, and a margin around it, is left to the scripted menu command.
    if ((POINT_X >= WIN_X - 2 && POINT_X < WIN_X + WIN_W + 2 && POINT_Y >= WIN_Y - 2 && POINT_Y < WIN_Y + MENU_H + 1)); then
      kind=90
      continue
    fi
    return 0
  done
}

# Buttons 1 2 3 left, middle, right; 8 9 the side buttons; 4 5 the wheel, clicked only.
BUTTONS=(1 1 1 1 3 3 3 2 2 8 9)
KEYS=(F2 Escape Return space Tab a 1 Left Right Down F1 F3 BackSpace shift+F2 ctrl+F2 KP_Enter)
declare -A held=()
declare -A sent=()
commands=()

add() {
  commands+=("$@")
  sent[$1]=$((${sent[$1]-0} + 1))
}

# A click as a press and a release: xdotool's own click waits a tenth of a second after each.
click() {
  add mousedown "$1"
  commands+=(mouseup "$1")
  sent[click]=$((${sent[click]-0} + 1))
}

# One random event, appended to the chain of xdotool commands.
storm_event() {
  local roll=$((RANDOM % 100)) button=${BUTTONS[RANDOM % ${#BUTTONS[@]}]}
  if ((roll < 45)); then
    random_point
    add mousemove "$POINT_X" "$POINT_Y"
  elif ((roll < 65)); then
    click "$button"
  elif ((roll < 73)); then
    if [ -z "${held[$button]-}" ]; then
      held[$button]=1
      add mousedown "$button"
    else
      click 1
    fi
  elif ((roll < 81)); then
    local down=("${!held[@]}")
    if ((${#down[@]} > 0)); then
      button=${down[RANDOM % ${#down[@]}]}
      unset "held[$button]"
      add mouseup "$button"
    else
      click "$button"
    fi
  elif ((roll < 85)); then
    click "$button"
    click "$button"
    sent[double]=$((${sent[double]-0} + 1))
  elif ((roll < 88)); then
    click $((4 + RANDOM % 2))
  elif ((roll < 92)); then
    add key --delay 0 F2
  elif ((roll < 98)); then
    add key --delay 0 "${KEYS[RANDOM % ${#KEYS[@]}]}"
  elif ((roll < 99)); then
    # A new game and a whole fleet, so that the storm reaches the battle and the ends of games; the buttons
    # held are let go first, and a box left open is answered.
    for button in "${!held[@]}"; do add mouseup "$button"; done
    held=()
    add key --delay 0 Escape
    add key --delay 0 F2
    local ship
    for ship in "${E2E_FLEET[@]}"; do
      e2e_cell_origin player "${ship%,*}" "${ship#*,}"
      add mousemove $((WIN_X + E2E_CX + 10)) $((WIN_Y + MENU_H + E2E_CY + 10))
      click 1
    done
    sent[fleet]=$((${sent[fleet]-0} + 1))
    # Half the time a volley at every cell of the computer's board, in a random order: a sure end of the game.
    if ((RANDOM % 2)); then
      local cells=() c j t
      for ((c = 0; c < 100; c++)); do cells+=("$c"); done
      for ((c = 99; c > 0; c--)); do
        j=$((RANDOM % (c + 1))) t=${cells[c]}
        cells[c]=${cells[j]} cells[j]=$t
      done
      for c in "${cells[@]}"; do
        e2e_cell_origin computer $((c % 10 + 1)) $((c / 10 + 1))
        add mousemove $((WIN_X + E2E_CX + RANDOM % 20)) $((WIN_Y + MENU_H + E2E_CY + RANDOM % 20))
        click $((1 + RANDOM % 3))
      done
      sent[volley]=$((${sent[volley]-0} + 1))
      flush=1
    fi
  else
    # "Новая игра" from the menu: the bar's first item, then the first item of its popup; Escape closes the
    # popup should it still be open.
    add mousemove $((WIN_X + 16)) $((WIN_Y + MENU_H / 2))
    click 1
    commands+=(sleep 0.3)
    add mousemove $((WIN_X + 40)) $((WIN_Y + MENU_H + 12))
    click 1
    commands+=(sleep 0.1)
    add key --delay 0 Escape
    sent[menu]=$((${sent[menu]-0} + 1))
  fi
  # A pause now and then, so that Qt's time between presses is a person's, not only the machine's.
  ((RANDOM % 8 == 0)) && commands+=(sleep 0.02)
  return 0
}

alive() {
  kill -0 "$E2E_APP_PID" 2>/dev/null ||
    e2e_fail "the program died during the storm: $(tail -n 20 "$E2E_TMP/app.log")"
}

start=$SECONDS
boxes_seen=0
for ((done_events = 0; done_events < events; )); do
  commands=()
  flush=0
  for ((i = 0; i < 50 && done_events < events && !flush; i++, done_events++)); do storm_event; done
  timeout 60 xdotool "${commands[@]}" || e2e_fail "xdotool failed on: ${commands[*]}"
  alive
  # After a volley the game is over: its message box should be open.
  if ((flush)); then
    sleep 0.3
    (($(xdotool search --onlyvisible --classname '^zalporama$' 2>/dev/null | wc -l) > 1)) && boxes_seen=$((boxes_seen + 1))
    [ -n "${STORM_SHOTS-}" ] && e2e_shot "volley-${sent[volley]}"
  fi
done
for button in "${!held[@]}"; do timeout "$E2E_COMMAND_TIMEOUT" xdotool mouseup "$button"; done
sent[mousedown]=$((${sent[mousedown]} - ${sent[click]-0}))
inputs=$((${sent[mousemove]-0} + 2 * ${sent[click]-0} + ${sent[mousedown]-0} + ${sent[mouseup]-0} + ${sent[key]-0}))
summary=""
for kind in mousemove click double mousedown mouseup key menu fleet volley; do summary+="${sent[$kind]-0} $kind, "; done
echo "sent $events storm events ($inputs X input events) in $((SECONDS - start)) s: ${summary%, }" \
  "(clicks count the wheel's and the double clicks' own; mousedown and mouseup are held presses);" \
  "a message box was open after $boxes_seen of the ${sent[volley]-0} volleys"

# Close what the storm left open: message boxes (further windows of the game) by Return, a menu by Escape. A
# busy game may still be working through the storm's last input (a volley's box can open after the storm has
# ended), so each look waits until the game and the X server have nothing left to do.
close_boxes() {
  local w deadline=$((SECONDS + E2E_PATIENCE))
  while :; do
    e2e_wait_idle
    local others=()
    for w in $(xdotool search --onlyvisible --classname '^zalporama$' 2>/dev/null); do
      [ "$w" = "$E2E_WID" ] || others+=("$w")
    done
    ((${#others[@]} == 0)) && return 0
    ((SECONDS < deadline)) || e2e_fail "a window of the game other than the main window stays open after the storm"
    for w in "${others[@]}"; do
      timeout "$E2E_COMMAND_TIMEOUT" xdotool windowfocus --sync "$w" key Return 2>/dev/null || true
    done
  done
}
alive
close_boxes
e2e_focus
e2e_key Escape
close_boxes
alive

# F2 gives a fresh game: the player's grid blue, the computer's side only the prompt.
e2e_focus
e2e_key F2
declare -A none=()
fresh_game() {
  e2e_check_board player blue none
  check_no_computer_board
}
e2e_until after-storm fresh_game
alive
echo "PASS: the program ran through the storm, and F2 then gave a fresh blue grid and the prompt alone"
