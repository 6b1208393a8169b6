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
# Orca looks for other Orcas of its user through /proc, and would refuse to start beside one, or with --replace end
# it, the machine's own among them; and it matches windows to programs by their process ids. So the whole session
# runs in a process namespace of its own, whose first process this script is.
if [ "$$" -ne 1 ]; then
  ns=(unshare --pid --fork --mount-proc --kill-child)
  [ "$(id -u)" -eq 0 ] || ns=(unshare --user --map-root-user --pid --fork --mount-proc --kill-child)
  # In a chroot, whose / is no mount point, the new mount namespace cannot make / private; its /proc
  # is made private all the same before the new one is mounted there.
  "${ns[@]}" true 2>/dev/null || ns+=(--propagation unchanged)
  "${ns[@]}" true 2>/dev/null || { echo "FAIL: no process namespace can be made here (${ns[*]})" >&2; exit 1; }
  exec "${ns[@]}" bash "$0" "$@"
fi
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"

usage="usage: orca.sh PATH_TO_ZALPORAMA PATH_TO_SCREEN_PROBE PATH_TO_WINNING_SHOTS"
exe=${1:?$usage} probe=${2:?$usage} winning=${3:?$usage}
for tool in orca speech-dispatcher unshare; do
  command -v "$tool" >/dev/null || e2e_fail "'$tool' is not installed (packages orca, speech-dispatcher, util-linux)"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || e2e_fail "the accessibility bus cannot be started (package at-spi2-core)"

won=$(LD_PRELOAD=$probe "$winning" "${E2E_FLEET[*]}") || e2e_fail "no won game to play"
read -ra won_shots <<<"$won"
# The won game ends with every deck of the computer's, water before them: the rest of the board is water.
decks=("${won_shots[@]: -20}")
declare -A is_deck=()
for cell in "${decks[@]}"; do is_deck[$cell]=1; done
water=()
for ((y = 1; y <= 10; y++)); do
  for ((x = 1; x <= 10; x++)); do
    [ -n "${is_deck[$x,$y]-}" ] || water+=("$x,$y")
  done
done
letters=(А Б В Г Д Е Ж З И К)
# REPLY := the name of cell "x,y" as the labels name it.
cell_name() {
  REPLY=${letters[${1%,*} - 1]}${1#*,}
}

# --- A desktop session without sound: X, a window manager, the session bus, the accessibility bus ---------------
e2e_start_x
e2e_start_wm
e2e_start_bus
session=$E2E_TMP/session
export HOME=$session XDG_CONFIG_HOME=$session/config XDG_CACHE_HOME=$session/cache XDG_DATA_HOME=$session/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
"$launcher" --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
E2E_HELPER_PIDS+=($!)
echo "$!" >>"$E2E_TMP/pids"
# speech-dispatcher, which Orca starts itself, speaks through ALSA into a null device.
cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
speechd_conf=$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf
sed -i -E '/^[# ]*(AudioOutputMethod|AudioALSADevice|LogLevel) /d' "$speechd_conf"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "default"\nLogLevel 3\n' >>"$speechd_conf"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
# Orca at its settings, with mouse review on; its debug file reopened line by line, so that it can be read as it goes.
prefs=$session/orca
mkdir -p "$prefs"
cat >"$prefs/user-settings.conf" <<'EOF'
{"general": {"enableMouseReview": true},
 "profiles": {"default": {"profile": ["Default", "default"], "enableMouseReview": true}},
 "pronunciations": {}, "keybindings": {}}
EOF
cat >"$prefs/orca-customizations.py" <<'EOF'
import orca.debug
orca.debug.debugFile.flush()
orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)
EOF
transcript=$E2E_TMP/orca.log

# --- What Orca says ------------------------------------------------------------------------------------------------
# The utterances of the transcript, one a line, each after its line number in the transcript; an interruption of
# speech as "!". Orca 43 writes 'text'{...}, 48 'text' {...}.
heard() {
  sed -n -E "/ - SPEECH OUTPUT: '/{s/^.* - SPEECH OUTPUT: '(.*)'( voice=[a-z]+)? ?(\{.*\}|\[.*\])?$/\1/;=;p};
             / - DEFAULT: Interrupting presentation/{=;s/.*/!/p}" "$transcript" 2>/dev/null | paste - -
}
mark=0  # the transcript's line count when the last input was sent

# Sets mark to the transcript's end: what is awaited next is heard after it.
mark_now() {
  mark=$(wc -l <"$transcript" 2>/dev/null || echo 0)
}

# Waits until an utterance after the mark matches the extended regular expression $1; $2 says what is awaited.
# REPLY := the utterance, HEARD_AT := its line.
await_heard() {
  local pattern=$1 what=$2 deadline=$((SECONDS + E2E_PATIENCE)) found
  while :; do
    found=$(heard | awk -F'\t' -v from="$mark" '$1 > from && $2 != "!"' |
      grep -m1 -E -- "^[0-9]+	(notification )?$pattern" || true)
    if [ -n "$found" ]; then
      HEARD_AT=${found%%$'\t'*} REPLY=${found#*$'\t'}
      return 0
    fi
    ((SECONDS < deadline)) || e2e_fail "Orca did not say $what within $E2E_PATIENCE s; it said last:" \
      "$(heard | tail -n 8 | cut -f2)"
    sleep 0.1
  done
}

# Fails if speech was interrupted after line $1 of the transcript: what was said there was cut short.
not_cut_after() {
  local cut
  cut=$(heard | awk -F'\t' -v from="$1" '$1 > from && $2 == "!"' | head -n1)
  [ -z "$cut" ] || e2e_fail "Orca's speech was interrupted after: $2"
}

# Starts Orca, and waits until it says it is on.
start_orca() {
  orca -u "$prefs" --debug-file="$transcript" >"$E2E_TMP/orca.out" 2>&1 &
  E2E_HELPER_PIDS+=($!)
  echo "$!" >>"$E2E_TMP/pids"
  mark=0
  await_heard 'Screen reader on' "that it is on"
}

# --- The game, started before Orca --------------------------------------------------------------------------------
E2E_APP_ENV=("LD_PRELOAD=$probe")
e2e_start_app "$exe"
e2e_focus
start_orca

# A cell of board $1 under the pointer, "x,y" $2: its name and what it shows, $3.
hover_heard() {
  local board=$1 xy=$2
  e2e_move 3 250  # off the boards, so that the pointer moves onto the cell
  mark_now
  e2e_hover "$board" "${xy%,*}" "${xy#*,}"
  cell_name "$xy"
  await_heard "$REPLY, $3\\.?$" "the cell $REPLY under the pointer as '$3'"
}
# Orca's mouse review finds the windows under the pointer a moment after it says it is on: the pointer goes to a cell
# again and again until Orca names it, then once more, that the naming be of that move.
mouse_review_ready() {
  local deadline=$((SECONDS + E2E_PATIENCE)) said
  while :; do
    mark_now
    e2e_move 3 250  # off the boards
    e2e_hover player 3 3
    sleep 0.5
    said=$(heard | awk -F'\t' -v from="$mark" '$1 > from' | cut -f2)
    grep -q -F "В3, пусто" <<<"$said" && return 0
    ((SECONDS < deadline)) || e2e_fail "Orca's mouse review named no cell within $E2E_PATIENCE s; it said:" "$said"
  done
}
mouse_review_ready
hover_heard player 4,3 пусто

# Places the legal fleet by real clicks; the last ship opens the computer's board.
place_fleet() {
  local xy
  mark_now
  for xy in "${E2E_FLEET[@]}"; do e2e_click player "${xy%,*}" "${xy#*,}"; done
  await_heard '.*Корабль: К5\. Все корабли расставлены\. Поле компьютера открыто\.' "the last ship and the board opening"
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
  mark_now
  e2e_click computer "${xy%,*}" "${xy#*,}"
  heard_shot "$xy" "$2"
}

# The narration of the shot at "x,y" $1, whose result matches $2: SHOT_SAID, at the transcript's line SHOT_AT; its
# answers checked against the player's board, unless the shot ended the game, whose box may stand over that board.
heard_shot() {
  cell_name "$1"
  await_heard "(.*\\. )?$REPLY: ($2)\\..*" "the shot at $REPLY"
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
  n=$(heard | cut -f2 | grep -c -F -- "$1") || true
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
not_cut_after "$SHOT_AT" "$SHOT_SAID"
heard_once "$LOSS"
close_box Escape
hover_heard computer "$lost" промах
check_answers "$SHOT_SAID" "$SHOT_XY"
check_every_answer_heard
lost_answers=$answers

# --- A won game after a new game, its first shots by flat review and Orca's click ------------------------------
e2e_focus
mark_now
e2e_key F2
await_heard '.*Новая игра\.' "the new game"
answers=0
place_fleet

# Orca's flat review, started afresh at the board in play (its first line), moved line by line and item by item
# until it is at cell "x,y" $1 (a cell is two items: its name, then what it shows), and Orca's left click there.
flat_review_click() {
  local i=0 row=${1#*,} want
  cell_name "$1"
  want=$REPLY
  mark_now
  e2e_key KP_Subtract  # out of flat review, or into it: either way the next review starts afresh
  mark_now
  e2e_key KP_Up  # the current line
  await_heard ".+" "flat review's first line"
  until [[ " $REPLY" == *" А$row, "* ]] || ((++i > 10)); do
    mark_now
    e2e_key KP_Page_Up  # the next line
    await_heard ".+" "flat review's next line"
  done
  [[ " $REPLY" == *" А$row, "* ]] || e2e_fail "flat review never reached the line of $want: '$REPLY'"
  mark_now
  e2e_key KP_Begin  # the line's current item, its first
  await_heard ".+" "flat review's first item"
  i=0
  until [ "${REPLY% }" = "$want," ] || ((++i > 30)); do
    mark_now
    e2e_key KP_Right  # the next item
    await_heard ".+" "flat review's next item"
  done
  [ "${REPLY% }" = "$want," ] || e2e_fail "flat review never reached $want: '$REPLY'"
  mark_now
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
not_cut_after "$SHOT_AT" "$SHOT_SAID"
heard_once "$WIN"
close_box Return
hover_heard computer "${won_shots[-1]}" убит
check_every_answer_heard

echo "PASS: Orca heard a lost game (its $lost_answers answers of the computer's, each as the board shows it) and a" \
  "won one of $shots shots, two by flat review and its click; each end once and whole; the cells under the pointer"
