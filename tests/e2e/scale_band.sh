#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end: at a Qt scale factor, no black stands on or around the player's board but its grid lines; from scale 1
# up, each board pixel shows as one solid block of device pixels in one of the board's colours, and a press lands in
# its cell.
# Usage: scale_band.sh PATH_TO_ZALPORAMA SCALE
# A pixel that nothing paints comes out black on Xvfb, as the grid lines do; but a grid line is at most two
# board pixels thick, so any black square wider than that is a band that nothing painted.
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

exe=${1:?usage: scale_band.sh PATH_TO_ZALPORAMA SCALE}
scale=${2:?usage: scale_band.sh PATH_TO_ZALPORAMA SCALE}
E2E_APP_ENV=("QT_SCALE_FACTOR=$scale")
e2e_start_x 1600x900
e2e_start_app "$exe"

# Qt paints in device pixels at the scale factor, but never below 1: smaller factors paint unscaled into
# the smaller window. The client area starts below the menu bar, whose height in Qt's own pixels is what
# the window has above 257 of them. The region is the board with 2 of those pixels around it.
read -r line x0 y0 x1 y1 radius < <(awk -v s="$scale" -v w="$WIN_W" -v h="$WIN_H" 'BEGIN {
  p = s < 1 ? 1 : s
  menu = int(h / s + 0.5) - 257
  x0 = int((22 - 2) * p); y0 = int((menu + 32 - 2) * p)
  x1 = int((22 + 200 + 2) * p + 0.999); y1 = int((menu + 32 + 200 + 2) * p + 0.999)
  if (x1 > w) x1 = w
  if (y1 > h) y1 = h
  line = int(2 * p + 0.999)  # the thickest grid line in device pixels
  print line, x0, y0, x1, y1, int(line / 2 + 0.5)
}')
region="$((x1 - x0))x$((y1 - y0))+$((WIN_X + x0))+$((WIN_Y + y0))"
side=$((2 * radius + 1))

# Adds to E2E_ERRORS what is wrong with the board's region on a fresh screenshot. A picture taken before the
# board is painted (too few of its white cells yet) decides nothing.
judge() {
  local board=$E2E_TMP/board.png cores n
  timeout "$E2E_COMMAND_TIMEOUT" import -display "$DISPLAY" -window root "$E2E_TMP/shot.png" ||
    e2e_fail "screenshot $E2E_TMP/shot.png failed"
  convert "$E2E_TMP/shot.png" -crop "$region" +repage "$board"
  white=$(convert "$board" -fill black +opaque '#ffffff' -format '%[fx:int(w*h*mean+0.5)]' info:)
  if ((white < 1000)); then
    E2E_ERRORS+=("the board's white cells have not appeared in $region ($board)")
    return 0
  fi
  # Black pixels whose whole side x side square is black: what is left once every other pixel has grown
  # by the square's radius.
  cores=$(convert "$board" -fill white +opaque '#000000' -morphology Dilate "Square:$radius" txt:- |
    awk -F'[,:]' '/#000000/ {print $1 "," $2}')
  if [ -n "$cores" ]; then
    n=$(wc -l <<<"$cores")
    E2E_ERRORS+=("$n pixels of the board's region $region lie in black squares of $side x $side device pixels,"
      "thicker than any grid line ($line device pixels); the first, from the region's top-left:"
      "$(head -n 5 <<<"$cores" | tr '\n' ' ')")
  fi
}

# Looked at until the board shows whole, or the time is up: a band that is there stays there.
e2e_settle "scale $scale, a black band beside the board (screenshot $E2E_TMP/shot.png):" judge
if awk -v s="$scale" 'BEGIN {exit !(s < 1)}'; then
  echo "PASS: scale $scale: the board's region $region holds no black band ($white white pixels of the board)"
  exit 0
fi

# Every board pixel a block, every cell its picture: the fresh white grid, then the longest ship placed by a press
# at cell (3, 2), its four cells grey, the rest blue from the preview that the pointer brought on its way there.
# shellcheck disable=SC2034  # the arrays of expected kinds are handed to e2e_check_board by name
declare -A none=() placed=([3,2]=gray [4,2]=gray [5,2]=gray [6,2]=gray)
e2e_settle "scale $scale, the fresh board (screenshot $E2E_TMP/grid.png):" e2e_scaled_board_shows grid "$scale" white none
e2e_scaled_click player 3 2
e2e_settle "scale $scale, the ship placed by a press at cell (3, 2) (screenshot $E2E_TMP/placed.png):" \
  e2e_scaled_board_shows placed "$scale" blue placed
echo "PASS: scale $scale: no black band in the board's region $region, every board pixel a solid block of the" \
  "board's colours, the press in its cell"
