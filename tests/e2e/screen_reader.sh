#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the game as a screen reader reads it over the accessibility bus, after real X input. Each board is a
# group of 100 cells, each named as its picture shows it, every shot is told by an event to a listener and spoken in
# its narration, the board and the labels without area have no place on the screen, a lost and a won game end in an alert whose message the
# last narration speaks, and the menu's actions invoked through the bus while the alert is open do nothing.
# Usage: screen_reader.sh PATH_TO_ZALPORAMA PATH_TO_SCREEN_PROBE PATH_TO_WINNING_SHOTS
#   The screen probe holds the clock still, so that every game is the same; the winning shots are that game's.
set -eu -o pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"

usage="usage: screen_reader.sh PATH_TO_ZALPORAMA PATH_TO_SCREEN_PROBE PATH_TO_WINNING_SHOTS"
exe=${1:?$usage} probe=${2:?$usage} winning=${3:?$usage}
# Debian's own python3, which has pyatspi, whatever other python3 comes first on the PATH.
python=/usr/bin/python3
reader=$here/atspi_reader.py
"$python" -c 'import pyatspi' 2>/dev/null || e2e_fail "pyatspi cannot be imported by $python (package python3-pyatspi)"
[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
  e2e_fail "the accessibility bus cannot be started (package at-spi2-core)"
export PYTHONIOENCODING=utf-8

e2e_won_game "$probe" "$winning"

letters=(А Б В Г Д Е Ж З И К)
# REPLY := the name of cell (x, y) as the window's labels call it.
cell_name() {
  REPLY=${letters[$1 - 1]}$2
}

e2e_start_x
e2e_start_bus
events=$E2E_TMP/events
"$python" "$reader" listen "$events" "$E2E_TMP/listening" 2>"$E2E_TMP/listener.log" &
E2E_HELPER_PIDS+=($!)
echo "$!" >>"$E2E_TMP/pids"
e2e_await_start "$!" "the listener" "$E2E_TMP/listener.log" test -f "$E2E_TMP/listening"
# As under a screen reader, the bridge is on; the still clock makes this game the winning shots' game.
E2E_APP_ENV=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "LD_PRELOAD=$probe")
e2e_start_app "$exe"
e2e_focus
"$python" "$reader" wait "$E2E_APP_PID" "$E2E_PATIENCE" || e2e_fail "the game is not on the accessibility bus"

# --- Events -------------------------------------------------------------------------------------------------------
# The listener's lines, one an event: event TYPE ROLE BOARD NAME DESCRIPTION DETAIL1 DATA, joined by tabs.
T=$'\t'
# Fields are split at this one instead: a tab in IFS would run empty fields together.
U=$'\037'
DESCRIBED="event${T}object:property-change:accessible-description$T"
NAMED="event${T}object:property-change:accessible-name$T"
SHOWING="event${T}object:state-changed:showing$T"
last=0  # the line of the last event awaited

# Waits for an event after line $1 that matches the extended regular expression $2; $3 says what is awaited.
# Sets last to its line.
await_event() {
  local from=$1 pattern=$2 what=$3 found deadline=$((SECONDS + E2E_PATIENCE))
  while :; do
    found=$(tail -n +$((from + 1)) "$events" | grep -n -m1 -E -- "$pattern" | cut -d: -f1) || true
    if [ -n "$found" ]; then
      last=$((from + found))
      return 0
    fi
    ((SECONDS < deadline)) || e2e_fail "no event within $E2E_PATIENCE s: $what; the last events:" \
      "$(tail -n 8 "$events" | tr '\t' '|')"
    sleep 0.1
  done
}

# Tells whether an event after line $1 matches $2, without waiting.
event_since() {
  tail -n +$(($1 + 1)) "$events" | grep -q -E -- "$2"
}

# A cell of board $1 at (x, y) = ($2, $3) named as showing $4 (a regular expression).
cell_event() {
  cell_name "$2" "$3"
  REPLY="^${NAMED}table cell$T$1$T$REPLY, ($4)$T"
}

# A narration spoken, its text ending in a part that matches $1 (a regular expression): inputs in quick succession
# are spoken together.
narration_event() {
  REPLY="^narration$T(.* )?$1$"
}

# --- What is read, against what is shown ------------------------------------------------------------------------
declare -A READ=() BOARD_SHOWING=() BOARD_DESCRIPTION=()
LABELS=()

# Reads the game through the bus into READ[board,x,y] (what a cell's name says it shows, and its showing, after a
# tab), BOARD_SHOWING, BOARD_DESCRIPTION and LABELS (name, showing and height, joined by U); a board of other than 100
# cells, or a cell whose name is not that of its place in reading order, is an error.
read_game() {
  local kind a b c d e x y
  READ=() BOARD_SHOWING=() BOARD_DESCRIPTION=() LABELS=()
  "$python" "$reader" read "$E2E_APP_PID" >"$E2E_TMP/read-$1" || e2e_fail "could not read the game over the bus"
  while IFS=$U read -r kind a b c d e; do
    case $kind in
      board)
        BOARD_SHOWING[$a]=$c BOARD_DESCRIPTION[$a]=$b
        [ "$d" = 100 ] || E2E_ERRORS+=("board $a is a group of $d cells, not 100")
        ;;
      cell)
        x=$((b % 10 + 1)) y=$((b / 10 + 1))
        cell_name "$x" "$y"
        [ "${c%%, *}" = "$REPLY" ] || E2E_ERRORS+=("board $a, child $b: named '$c', not '$REPLY, …' in reading order")
        [ -z "$d" ] || E2E_ERRORS+=("board $a, cell $REPLY: described '$d', which its name says already")
        READ[$a,$x,$y]=${c#*, }$T$e
        ;;
      label) LABELS+=("$a$U$b$U$c") ;;
    esac
  done < <(tr '\t' '\037' <"$E2E_TMP/read-$1")
}

# The words heard for each picture a cell can show, by board and phase.
# The preview under the pointer reads as the water it covers.
declare -A PLACEMENT_WORD=([white]=пусто [blue]=пусто [green]=пусто [gray]=корабль [red]=пусто [yellow]=пусто)
declare -A BATTLE_WORD=([blue]=пусто [gray]=корабль [miss]=промах [crossed]=ранен [red]=убит)
declare -A COMPUTER_WORD=([blue]=неизвестно [miss]=промах [wounded]=ранен [yellow]=убит)
declare -A none=()

# Compares board $1, whose pictures are in E2E_KINDS, with what was read; $2 names the words array.
compare_board() {
  local board=$1 x y word got
  local -n words=$2
  for ((y = 1; y <= 10; y++)); do
    for ((x = 1; x <= 10; x++)); do
      [ -n "${E2E_KINDS[$x,$y]-}" ] || continue
      word=${words[${E2E_KINDS[$x,$y]}]}
      got=${READ[$board,$x,$y]-missing}
      cell_name "$x" "$y"
      [ "$got" = "$word${T}1" ] ||
        E2E_ERRORS+=("$board, $REPLY: shows ${E2E_KINDS[$x,$y]}, read as '${got%"$T"*}' (showing ${got#*"$T"}), not '$word'")
    done
  done
}

# The check of e2e_until in phase $1 (placement or battle): every cell of a board on screen reads as its picture,
# the computer's board without area is not on screen, nor any cell of it, and a label is on screen just when it has
# height.
check_read_as_shown() {
  local phase=$1 name showing height hidden=0 x y prompt=0
  read_game "$phase-$E2E_SHOT_COUNT"
  E2E_SHOT_COUNT=$((E2E_SHOT_COUNT + 1))
  if [ "$phase" = placement ]; then
    e2e_check_board player "white|blue|gray|red|yellow|green" none
    compare_board "Ваше поле" PLACEMENT_WORD
    [ "${BOARD_SHOWING[Поле компьютера]-}" = 0 ] ||
      E2E_ERRORS+=("the computer's board has no area, yet reads as on screen '${BOARD_SHOWING[Поле компьютера]-missing}'")
    for ((y = 1; y <= 10; y++)); do
      for ((x = 1; x <= 10; x++)); do
        [ "${READ[Поле компьютера,$x,$y]#*"$T"}" = 0 ] || E2E_ERRORS+=("a cell of the hidden computer's board shows")
      done
    done
  else
    e2e_check_board player "blue|gray|miss|crossed|red" none
    compare_board "Ваше поле" BATTLE_WORD
    e2e_check_board computer "blue|miss|wounded|yellow" none
    compare_board "Поле компьютера" COMPUTER_WORD
  fi
  for entry in "${LABELS[@]}"; do
    IFS=$U read -r name showing height <<<"$entry"
    if [ "$showing" != $((height > 0)) ]; then
      E2E_ERRORS+=("label '$name' of height $height reads as on screen $showing")
    fi
    ((showing == 1)) || hidden=$((hidden + 1))
    [[ $name != 'Сначала расставьте'* ]] || prompt=$showing
  done
  # The computer's letters, row numbers and caption, or the prompt alone.
  local want_hidden=1 want_prompt=0
  if [ "$phase" = placement ]; then want_hidden=12 want_prompt=1; fi
  ((hidden == want_hidden)) || E2E_ERRORS+=("$hidden labels not showing in the $phase phase, expected $want_hidden")
  ((prompt == want_prompt)) || E2E_ERRORS+=("the prompt reads as on screen $prompt in the $phase phase")
}
E2E_SHOT_COUNT=0

# --- The first game: the reading at start-up and with a preview, a few shots, then a loss ------------------------
e2e_until read-at-start-up check_read_as_shown placement
cp "$E2E_TMP/read-placement-$((E2E_SHOT_COUNT - 1))" "$E2E_TMP/tree-placement"
e2e_hover player 3 9
e2e_until read-with-preview check_read_as_shown placement

place_fleet() {
  local xy
  for xy in "${E2E_FLEET[@]}"; do e2e_click player "${xy%,*}" "${xy#*,}"; done
  # The tenth ship shows the computer's board, hides the prompt and tells the battle's first word.
  await_event "$1" "^${DESCRIBED}panel$T${T}Ваше поле${T}Потоплено кораблей: 0 из 10$T" "the battle's summary"
  narration_event "Корабль: К5\. Все корабли расставлены\. Поле компьютера открыто\."
  await_event "$1" "$REPLY" "the last ship and the board opening spoken"
}
place_fleet "$last"

shots=0
# Fires at cell "x,y" of the computer's board and waits for its event, whose name must say $2, and for the narration
# that speaks it; sets before to the last line awaited before the shot.
fire() {
  local x=${1%,*} y=${1#*,}
  before=$last
  e2e_click computer "$x" "$y"
  cell_event "Поле компьютера" "$x" "$y" "$2"
  await_event "$before" "$REPLY" "the shot at ($x,$y) told as $2"
  cell_name "$x" "$y"
  narration_event "$REPLY: ($2)\..*"
  await_event "$before" "$REPLY" "the shot at ($x,$y) spoken"
  shots=$((shots + 1))
}

# A miss hands the turn to the computer, whose shots are told on the player's board, the last of them a miss.
fire "${water[0]}" промах
event_since "$before" "^${NAMED}table cell${T}Ваше поле$T[^$T]*, промах$T" ||
  e2e_fail "the computer's answer to our miss at (${water[0]}) was not told"
narration_event ".*Компьютер: .*промах\."
event_since "$before" "$REPLY" || e2e_fail "the computer's answer to our miss at (${water[0]}) was not spoken"

# A ship of the computer's, deck by deck: wounded, then every deck sunk and the board's count of sunk ships.
# ship := the decks of the ship with the deck "x,y" $1, found through their neighbours.
ship_of() {
  local -A in_ship=([$1]=1)
  local i x y next
  ship=("$1")
  for ((i = 0; i < ${#ship[@]}; i++)); do
    x=${ship[i]%,*} y=${ship[i]#*,}
    for next in "$((x + 1)),$y" "$((x - 1)),$y" "$x,$((y + 1))" "$x,$((y - 1))"; do
      if [ -n "${is_deck[$next]-}" ] && [ -z "${in_ship[$next]-}" ]; then
        ship+=("$next")
        in_ship[$next]=1
      fi
    done
  done
}
for deck in "${decks[@]}"; do
  ship_of "$deck"
  ((${#ship[@]} < 2)) || break
done
for ((i = 0; i < ${#ship[@]} - 1; i++)); do fire "${ship[i]}" ранен; done
fire "${ship[-1]}" убит
for cell in "${ship[@]}"; do
  cell_event "Поле компьютера" "${cell%,*}" "${cell#*,}" убит
  await_event "$before" "$REPLY" "deck ($cell) of the sunk ship told as sunk"
done
await_event "$before" "^${DESCRIBED}panel$T${T}Поле компьютера${T}Потоплено кораблей: 1 из 10$T" "one ship sunk"
narration_event ".*: убит\. Потоплено кораблей компьютера: 1 из 10\."
event_since "$before" "$REPLY" || e2e_fail "the sinking and the count were not spoken"
e2e_until read-after-shots check_read_as_shown battle
cp "$E2E_TMP/read-battle-$((E2E_SHOT_COUNT - 1))" "$E2E_TMP/tree-after-shots"

# Only water from here on: the computer answers every shot, until it has sunk the player's fleet.
LOST="^${DESCRIBED}panel$T${T}Ваше поле${T}Потоплено кораблей: 10 из 10\\. Вы проиграли$T"
lost=
for cell in "${water[@]:1}"; do
  fire "$cell" промах
  if event_since "$before" "$LOST"; then
    lost=$cell
    break
  fi
done
[ -n "$lost" ] || e2e_fail "the computer did not win while we shot into all the water"
# The box shows after the board's last word: an alert named by the title, its message not described again, since
# the last narration speaks it, once.
await_event "$before" "$LOST" "the loss told on the player's board"
LOSS_TEXT='Извините но вы проиграли\.\\nПопробуйте с игратьещё раз!'
LOSS_WORDS='Извините но вы проиграли\. Попробуйте с игратьещё раз!'
await_event "$last" "^${SHOWING}alert$T$T$E2E_TITLE$T${T}1$T" "the loss box showing, after the board's word"
narration_event ".*Потоплено ваших кораблей: 10 из 10\. $LOSS_WORDS"
await_event "$before" "$REPLY" "the loss spoken with the last shots"
spoken_once() {
  local n
  n=$(grep -c -E "^narration$T.*$1" "$events") || true
  [ "$n" = 1 ] || e2e_fail "the message '$1' was spoken $n times, not once"
}
spoken_once "$LOSS_WORDS"

# Nothing of the main window acts while the box is open, whatever path the action takes: here the menu's own
# actions, invoked over the bus as a screen reader invokes them.
for item in "Новая игра" "Выход"; do
  "$python" "$reader" press "$E2E_APP_PID" Игра "$item" || e2e_fail "could not invoke the menu item $item over the bus"
done

# Closes the game's message box with key $1, once the box is read as an alert with its text and its button.
close_box() {
  local box w
  "$python" "$reader" read "$E2E_APP_PID" >"$E2E_TMP/read-box"
  grep -q -E "^alert${T}$E2E_TITLE$T${T}1$T$2\|OK$" "$E2E_TMP/read-box" ||
    e2e_fail "the box does not read as a showing alert with its message and OK:" "$(grep '^alert' "$E2E_TMP/read-box")"
  for w in $(xdotool search --onlyvisible --classname '^zalporama$' 2>/dev/null); do
    [ "$w" = "$E2E_WID" ] || box=$w
  done
  [ -n "${box-}" ] || e2e_fail "the alert is read, yet no box window is visible"
  timeout "$E2E_COMMAND_TIMEOUT" xdotool windowfocus --sync "$box" key "$1" || e2e_fail "could not close the box"
  await_event "$last" "^${SHOWING}alert$T${T}$E2E_TITLE$T.*${T}0$T" "the box hidden"
}
close_box Escape "$LOSS_TEXT"
e2e_until read-after-loss check_read_as_shown battle
[ "${BOARD_DESCRIPTION[Ваше поле]}" = "Потоплено кораблей: 10 из 10. Вы проиграли" ] ||
  e2e_fail "after the loss the player's board reads '${BOARD_DESCRIPTION[Ваше поле]}'"
[ "${BOARD_SHOWING[Поле компьютера]}" = 1 ] || e2e_fail "the menu's new game acted behind the box"
narration_event "Новая игра\."
! event_since "$before" "$REPLY" || e2e_fail "the menu's new game was spoken, so it acted behind the box"
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the menu's exit acted behind the box"
lost_shots=$shots

# --- A new game: everything read afresh, the computer's board hidden again and its cells unknown ----------------
e2e_focus
before=$last
e2e_key F2
await_event "$before" "^${DESCRIBED}panel$T${T}Ваше поле${T}Расставлено кораблей: 0 из 10$T" "the new game's summary"
narration_event "Новая игра\."
await_event "$before" "$REPLY" "the new game spoken"
cell_event "Поле компьютера" "${water[0]%,*}" "${water[0]#*,}" неизвестно
await_event "$before" "$REPLY" "a shot cell of the hidden computer's board told as unknown again"
e2e_until read-in-new-game check_read_as_shown placement

# --- The second game: won by the winning shots ---------------------------------------------------------------------
place_fleet "$last"
shots=0
WON="^${DESCRIBED}panel$T${T}Поле компьютера${T}Потоплено кораблей: 10 из 10\\. Вы победили$T"
for cell in "${won_shots[@]}"; do
  fire "$cell" "промах|ранен|убит"
done
WIN_TEXT='Поздравляю!\\nВы победили\.'
WIN_WORDS='Поздравляю! Вы победили\.'
await_event "$before" "^${SHOWING}alert$T$T$E2E_TITLE$T${T}1$T" "the win box showing"
narration_event ".*: убит\. Потоплено кораблей компьютера: 10 из 10\. $WIN_WORDS"
await_event "$before" "$REPLY" "the win spoken with the last shot"
spoken_once "$WIN_WORDS"
close_box Return "$WIN_TEXT"
# The game ends as its box is closed: then the board says who won.
await_event "$before" "$WON" "the win told on the computer's board"
e2e_until read-after-win check_read_as_shown battle
cp "$E2E_TMP/read-battle-$((E2E_SHOT_COUNT - 1))" "$E2E_TMP/tree-after-win"

told=$(grep -c -E "^($DESCRIBED|$NAMED)" "$events")
spoken=$(grep -c "^narration$T" "$events")
echo "PASS: read over the accessibility bus: both boards as groups of 100 cells named as shown, labels shown by" \
  "height; lost in $lost_shots shots, won in $shots, each told by an event and spoken; $told change events and" \
  "$spoken narrations in all; the menu inert behind the box"
