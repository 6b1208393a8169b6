#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: the window's place on a real X screen of a given size and Qt scale factor.
# Usage: screen_fit.sh PATH_TO_ZALPORAMA SCREEN SCALE EXPECT, with SCREEN as WIDTHxHEIGHT and EXPECT
#   home   the window's top-left corner stands at 273, 141 (in device-independent pixels)
#   whole  the window lies whole on the screen, moved no further than it must
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

exe=${1:?usage: screen_fit.sh PATH_TO_ZALPORAMA SCREEN SCALE EXPECT}
screen=${2:?} scale=${3:?} expect=${4:?}
screen_w=${screen%x*} screen_h=${screen#*x}
E2E_APP_ENV=("QT_SCALE_FACTOR=$scale")
e2e_start_x "$screen"
e2e_start_app "$exe"

where="window at $WIN_X,$WIN_Y, $WIN_W x $WIN_H on a $screen screen at scale $scale"
case $expect in
  home)
    [ "$WIN_X,$WIN_Y" = "$((273 * scale)),$((141 * scale))" ] || e2e_fail "$where: expected it at 273,141 times $scale"
    ;;
  whole)
    ((WIN_X >= 0 && WIN_Y >= 0 && WIN_X + WIN_W <= screen_w && WIN_Y + WIN_H <= screen_h)) ||
      e2e_fail "$where: it does not lie whole on the screen"
    # Moved just enough: each edge that had to move now touches the screen's far edge.
    if ((273 * scale + WIN_W > screen_w)); then
      ((WIN_X + WIN_W == screen_w)) || e2e_fail "$where: moved further left than it must"
    else
      ((WIN_X == 273 * scale)) || e2e_fail "$where: moved sideways though it fits"
    fi
    if ((141 * scale + WIN_H > screen_h)); then
      ((WIN_Y + WIN_H == screen_h)) || e2e_fail "$where: moved further up than it must"
    else
      ((WIN_Y == 141 * scale)) || e2e_fail "$where: moved up though it fits"
    fi
    ;;
  *) e2e_fail "unknown expectation '$expect'" ;;
esac
echo "PASS: $where"
