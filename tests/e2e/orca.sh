#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end with the real screen reader: Debian's Orca, with speech-dispatcher speaking into a null sound device
# and Orca's debug file as the transcript of what a blind player hears. The game starts before Orca, as it may on a
# player's desktop. A lost and a won game are played through real X input, a part of them with Orca's own commands
# (flat review and its click); after each shot the player's result and each of the computer's answers must be
# heard, each answer as the player's board shows it, the end of each game once and not cut short, and a cell's name
# and state under the pointer.
# Usage: orca.sh PATH_TO_ZALPORAMA PATH_TO_SCREEN_PROBE PATH_TO_WINNING_SHOTS
#   The screen probe holds the clock still, so that every game is the same; the winning shots are that game's.
set -eu -o pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/orca_lib.sh"
orca_namespace "$0" "$@"
source "$here/lib.sh"

usage="usage: orca.sh PATH_TO_ZALPORAMA PATH_TO_SCREEN_PROBE PATH_TO_WINNING_SHOTS"
exe=${1:?$usage} probe=${2:?$usage} winning=${3:?$usage}

e2e_won_game "$probe" "$winning"
letters=(А Б В Г Д Е Ж З И К)
# REPLY := the name of cell "x,y" as the labels name it.
cell_name() {
  REPLY=${letters[${1%,*} - 1]}${1#*,}
}

# --- A desktop session without sound: X, a window manager, the session bus, the accessibility bus ---------------
e2e_start_x
e2e_start_wm
e2e_start_bus
orca_session

# --- The game, started before Orca --------------------------------------------------------------------------------
E2E_APP_ENV=("LD_PRELOAD=$probe")
e2e_start_app "$exe"
e2e_focus
orca_start

# A cell of board $1 under the pointer, "x,y" $2: its name and what it shows, $3. The pointer comes from the cell
# beside it, once Orca has named that one: mouse review tells only what differs from what it told last.
hover_heard() {
  local board=$1 xy=$2 x=${2%,*} y=${2#*,} next
  next=$((x < 10 ? x + 1 : x - 1)),$y
  cell_name "$next"
  orca_mark
  e2e_hover "$board" "${next%,*}" "$y"
  orca_await "$REPLY, .*" "the cell $REPLY under the pointer"
  orca_mark
  e2e_hover "$board" "$x" "$y"
  cell_name "$xy"
  orca_await "$REPLY, $3\\.?$" "the cell $REPLY under the pointer as '$3'"
}

# Orca's mouse review finds the windows under the pointer a moment after it says it is on: the pointer goes to a cell
# again and again until Orca names it, then once more, that the naming be of that move.
mouse_review_ready() {
  local deadline=$((SECONDS + E2E_PATIENCE)) said
  while :; do
    orca_mark
    e2e_move 3 250  # off the boards
    e2e_hover player 3 3
    sleep 0.5
    said=$(orca_heard "$ORCA_MARK" | cut -f2)
    grep -q -F "В3, пусто" <<<"$said" && return 0
    ((SECONDS < deadline)) || e2e_fail "Orca's mouse review named no cell within $E2E_PATIENCE s; it said:" "$said"
  done
}
mouse_review_ready
hover_heard player 4,3 пусто

# Places the legal fleet by real clicks; the last ship opens the computer's board.
place_fleet() {
  local xy
  orca_mark
  for xy in "${E2E_FLEET[@]}"; do e2e_click player "${xy%,*}" "${xy#*,}"; done
  orca_await '.*Корабль: К5\. Все корабли расставлены\. Поле компьютера открыто\.' "the last ship and the board opening"
}

# The pictures of the player's board a computer's shot may leave, by the word told.
declare -A ANSWER_PICTURE=([промах]=miss [ранен]=crossed [убит]=red)
answers=0  # the computer's shots heard so far in this game

# Checks the narration $1 of a player's shot at "x,y" $2: its result first, then each of the computer's answers,
# each as the player's board shows it.
check_answers() {
  local said=$1 xy=$2 answer cell word x y i
  cell_name "$xy"
  [[ $said == *"$REPLY: "* ]] || e2e_fail "the shot at $REPLY was not heard first: '$said'"
  [[ $said == *"Компьютер: "* ]] || return 0
  local list=${said#*Компьютер: }
  list=${list%%.*}
  e2e_shot "answers-$answers"
  IFS=';' read -ra told <<<"$list"
  for answer in "${told[@]}"; do
    answer=${answer# }
    cell=${answer%%, *} word=${answer#*, }
    # The letter and the number, split where the digits begin: the script reads bytes (LC_ALL=C).
    y=${cell##*[!0-9]} x=
    for ((i = 0; i < 10; i++)); do [ "${cell%"$y"}" = "${letters[i]}" ] && x=$((i + 1)); done
    [ -n "$x" ] || e2e_fail "the computer's answer '$answer' names no cell"
    e2e_classify player "$x" "$y" "${ANSWER_PICTURE[$word]:-none}"
    [ -n "$REPLY" ] || e2e_fail "the computer's answer '$answer' is heard, but its cell on the player's board is" \
      "$E2E_WHY"
    answers=$((answers + 1))
  done
}

# Fires at the computer's cell "x,y" $1 by a click and waits for what it did to be heard, the result matching $2.
fire() {
  local xy=$1
  orca_mark
  e2e_click computer "${xy%,*}" "${xy#*,}"
  heard_shot "$xy" "$2"
}

# The narration of the shot at "x,y" $1, whose result matches $2: SHOT_SAID, at the transcript's line SHOT_AT; its
# answers checked against the player's board, unless the shot ended the game, whose box may stand over that board.
heard_shot() {
  cell_name "$1"
  orca_await "(.*\\. )?$REPLY: ($2)\\..*" "the shot at $REPLY"
  SHOT_SAID=$REPLY SHOT_AT=$HEARD_AT SHOT_XY=$1
  [[ $SHOT_SAID == *"$LOSS"* || $SHOT_SAID == *"$WIN"* ]] || check_answers "$SHOT_SAID" "$1"
}

# Counts the shots on the player's board, which the computer's answers heard must all have been.
check_every_answer_heard() {
  local shot=0 x y
  e2e_shot "every-answer"
  for ((y = 1; y <= 10; y++)); do
    for ((x = 1; x <= 10; x++)); do
      e2e_classify player "$x" "$y" "miss|crossed|red"
      [ -z "$REPLY" ] || shot=$((shot + 1))
    done
  done
  ((shot == answers)) || e2e_fail "the player's board shows $shot shots of the computer's, $answers were heard"
}

# The end of a game, $1 as the narration speaks it, heard once in all, and not cut short before input $2 goes.
heard_once() {
  local n
  n=$(orca_heard | cut -f2 | grep -c -F -- "$1") || true
  [ "$n" = 1 ] || e2e_fail "'$1' was heard $n times, not once"
}

# Closes the box with key $1, sent to the box's own window.
close_box() {
  local w box=
  for w in $(xdotool search --onlyvisible --classname '^zalporama$' 2>/dev/null); do
    [ "$w" = "$E2E_WID" ] || box=$w
  done
  [ -n "$box" ] || e2e_fail "no box window is visible at the end of the game"
  timeout "$E2E_COMMAND_TIMEOUT" xdotool windowfocus --sync "$box" key "$1" || e2e_fail "could not close the box"
}

# --- A lost game: water only, until the computer has sunk the player's fleet ----------------------------------
LOSS='Извините но вы проиграли. Попробуйте с игратьещё раз!'
WIN='Поздравляю! Вы победили.'
place_fleet
lost=
for xy in "${water[@]}"; do
  fire "$xy" промах
  if [[ $SHOT_SAID == *"$LOSS"* ]]; then
    lost=$xy
    break
  fi
done
[ -n "$lost" ] || e2e_fail "the computer did not win while we shot into all the water"
[[ $SHOT_SAID == *"Потоплено ваших кораблей: 10 из 10. $LOSS" ]] || e2e_fail "the loss was heard as '$SHOT_SAID'"
orca_not_cut_after "$SHOT_AT" "$SHOT_SAID"
heard_once "$LOSS"
close_box Escape
hover_heard computer "$lost" промах
check_answers "$SHOT_SAID" "$SHOT_XY"
check_every_answer_heard
lost_answers=$answers

# --- A won game after a new game, its first shots by flat review and Orca's click ------------------------------
e2e_focus
orca_mark
e2e_key F2
orca_await '.*Новая игра\.' "the new game"
answers=0
place_fleet

# Orca's flat review, started afresh at the board in play, moved line by line to the line of cell "x,y" $1, then item
# by item (a cell is two items, its name and what it shows) past the number that begins the computer's row, which
# its board's name marks (the rows of both boards may run along one line), to the cell; and Orca's left click there.
flat_review_click() {
  local i=0 row=${1#*,} want past=
  cell_name "$1"
  want=$REPLY
  orca_mark
  e2e_key KP_Subtract  # out of flat review, or into it: either way the next review starts afresh
  orca_await_last '.+' "flat review toggled"
  orca_mark
  e2e_key KP_Up  # the current line
  orca_await_last '.*[А-К][0-9]+, .*' "flat review's first line of cells"
  until [[ " $REPLY" == *" А$row, "* ]] || ((++i > 12)); do
    orca_mark
    e2e_key KP_Page_Up  # the next line
    orca_await_last ".+" "flat review's next line"
  done
  [[ " $REPLY" == *" А$row, "* ]] || e2e_fail "flat review never reached the line of $want: '$REPLY'"
  orca_mark
  e2e_key KP_Begin  # the line's current item, its first
  orca_await_last ".+" "flat review's first item"
  i=0
  until [ -n "$past" ] && [ "${REPLY% }" = "$want," ] || ((++i > 60)); do
    [ "${REPLY% }" != "компьютера," ] || past=1
    orca_mark
    e2e_key KP_Right  # the next item
    orca_await_last ".+" "flat review's next item"
  done
  [ "${REPLY% }" = "$want," ] || e2e_fail "flat review never reached the computer's $want: '$REPLY'"
  orca_mark
  e2e_key KP_Divide  # Orca's left click on the item
}
shots=0
for xy in "${won_shots[@]:0:2}"; do
  flat_review_click "$xy"
  heard_shot "$xy" "промах|ранен|убит"
  shots=$((shots + 1))
done
for xy in "${won_shots[@]:2}"; do
  fire "$xy" "промах|ранен|убит"
  shots=$((shots + 1))
done
[[ $SHOT_SAID == *"Потоплено кораблей компьютера: 10 из 10. $WIN" ]] || e2e_fail "the win was heard as '$SHOT_SAID'"
orca_not_cut_after "$SHOT_AT" "$SHOT_SAID"
heard_once "$WIN"
close_box Return
hover_heard computer "${won_shots[-1]}" убит
check_every_answer_heard

echo "PASS: Orca heard a lost game (its $lost_answers answers of the computer's, each as the board shows it) and a" \
  "won one of $shots shots, two by flat review and its click; each end once and whole; the cells under the pointer"
