#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the window's place on a real X screen of a given size and Qt scale factor, with or without
# a window manager around it.
# Usage: screen_fit.sh PATH_TO_ZALPORAMA SCREEN SCALE EXPECT [openbox], with SCREEN as WIDTHxHEIGHT and EXPECT
#   home   the frame's top-left corner stands at 273, 141 (in device-independent pixels)
#   whole  the frame lies whole on the screen, moved no further than it must
# Without a window manager the frame is the window itself; with openbox it is the window with the border and
# title bar that openbox puts around it, known only once the window is shown.
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

exe=${1:?usage: screen_fit.sh PATH_TO_ZALPORAMA SCREEN SCALE EXPECT [openbox]}
screen=${2:?} scale=${3:?} expect=${4:?} wm=${5-}
screen_w=${screen%x*} screen_h=${screen#*x}
E2E_APP_ENV=("QT_SCALE_FACTOR=$scale")
e2e_start_x "$screen"
case $wm in
  "") ;;
  openbox) e2e_start_wm ;;
  *) e2e_fail "unknown window manager '$wm'" ;;
esac
e2e_start_app "$exe"

# Adds to E2E_ERRORS what is wrong with where the frame stands now.
judge() {
  if [ -z "$wm" ]; then
    FRAME_X=$WIN_X FRAME_Y=$WIN_Y FRAME_W=$WIN_W FRAME_H=$WIN_H
  elif ! e2e_frame; then
    E2E_ERRORS+=("$wm has put no frame around the window")
    return 0
  fi
  where="frame at $FRAME_X,$FRAME_Y, $FRAME_W x $FRAME_H on a $screen screen at scale $scale${wm:+ under $wm}"
  local home_x=$((273 * scale)) home_y=$((141 * scale))
  case $expect in
    home)
      [ "$FRAME_X,$FRAME_Y" = "$home_x,$home_y" ] || E2E_ERRORS+=("$where: expected it at 273,141 times $scale")
      ;;
    whole)
      if ! ((FRAME_X >= 0 && FRAME_Y >= 0 && FRAME_X + FRAME_W <= screen_w && FRAME_Y + FRAME_H <= screen_h)); then
        E2E_ERRORS+=("$where: it does not lie whole on the screen")
      # Moved just enough: each edge that had to move now touches the screen's far edge.
      elif ((home_x + FRAME_W > screen_w && FRAME_X + FRAME_W != screen_w)); then
        E2E_ERRORS+=("$where: moved further left than it must")
      elif ((home_x + FRAME_W <= screen_w && FRAME_X != home_x)); then
        E2E_ERRORS+=("$where: moved sideways though it fits")
      elif ((home_y + FRAME_H > screen_h && FRAME_Y + FRAME_H != screen_h)); then
        E2E_ERRORS+=("$where: moved further up than it must")
      elif ((home_y + FRAME_H <= screen_h && FRAME_Y != home_y)); then
        E2E_ERRORS+=("$where: moved up though it fits")
      fi
      ;;
    *) e2e_fail "unknown expectation '$expect'" ;;
  esac
}

# The window manager frames the window after it is shown, and the game may move it then: the frame is
# judged until it stands right or the time is up.
e2e_settle "the window's place on a $screen screen at scale $scale${wm:+ under $wm}:" judge
echo "PASS: $where"
