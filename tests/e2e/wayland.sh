#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end on Wayland: a headless Weston runs the game through Qt's Wayland plugin. The game must map a
# toplevel with its app id and the window's size, and Weston's screenshot must show the white grid.
# Usage: wayland.sh PATH_TO_ZALPORAMA
# shellcheck disable=SC2034  # the array of expected kinds is handed to e2e_check_board by name
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

exe=${1:?usage: wayland.sh PATH_TO_ZALPORAMA}
for tool in weston weston-screenshooter convert od; do
  command -v "$tool" >/dev/null || e2e_fail "'$tool' is not installed (packages weston, imagemagick)"
done
runtime=$E2E_TMP/runtime
mkdir -m 700 "$runtime"
socket=zalporama-test
# The screenshooter needs the debug protocol, the screenshot a renderer that draws: pixman.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$socket" --idle-time=0 --debug --log="$E2E_TMP/weston.log" >/dev/null 2>&1 &
E2E_XVFB_PID=$!  # the display server, stopped on exit like Xvfb
echo "$E2E_XVFB_PID" >>"$E2E_TMP/pids"
e2e_watchdog
deadline=$((SECONDS + E2E_PATIENCE))
until [ -S "$runtime/$socket" ]; do
  kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "weston exited at start-up: $(cat "$E2E_TMP/weston.log")"
  ((SECONDS < deadline)) || e2e_fail "weston opened no socket within $E2E_PATIENCE s"
  sleep 0.1
done

# Qt's own title bar is left out, so that the surface is the window itself.
env -u DISPLAY "${E2E_CALLER_LOCALE[@]}" XDG_RUNTIME_DIR="$runtime" \
  WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 WAYLAND_DEBUG=client \
  "$exe" >"$E2E_TMP/app.log" 2>&1 &
E2E_APP_PID=$!
echo "$E2E_APP_PID" >>"$E2E_TMP/pids"

# Mapped: the toplevel acknowledged a configure and committed a buffer after it. libwayland's debug lines name an
# object wl_surface@13 up to version 1.21 (Debian 12) and wl_surface#13 from 1.22 on (Debian 13).
mapped() { grep -A50 'ack_configure' "$E2E_TMP/app.log" | grep -q 'wl_surface[@#][0-9]*\.commit()'; }
deadline=$((SECONDS + E2E_PATIENCE))
until mapped; do
  kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the game exited: $(grep -v '^\[' "$E2E_TMP/app.log" | head -5)"
  ((SECONDS < deadline)) || e2e_fail "the game mapped no window within $E2E_PATIENCE s (log in $E2E_TMP/app.log)"
  sleep 0.1
done
app_id=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\(.*\)")$/\1/p' "$E2E_TMP/app.log" | tail -n1)
[ "$app_id" = org.zalporama.Zalporama ] || e2e_fail "app id '$app_id', expected org.zalporama.Zalporama"
read -r gw gh < <(sed -n 's/.*xdg_surface[@#][0-9]*\.set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\))$/\1 \2/p' \
  "$E2E_TMP/app.log" | tail -n1)
[ "${gw-}" = "$E2E_CLIENT_W" ] && ((gh >= E2E_CLIENT_H + 10 && gh <= E2E_CLIENT_H + 60)) ||
  e2e_fail "window geometry ${gw-?} x ${gh-?}, expected $E2E_CLIENT_W wide and a menu bar above $E2E_CLIENT_H"

# Weston's picture of its output: the board's top edge is the first 200-pixel black run below which the whole
# client area fits. A picture taken before Weston has drawn the window (all black, or half drawn) decides nothing
# and is taken again.
check_screenshot() {
  rm -f "$E2E_TMP"/wayland-screenshot-*.png
  (cd "$E2E_TMP" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket timeout "$E2E_COMMAND_TIMEOUT" weston-screenshooter) ||
    e2e_fail "weston-screenshooter failed"
  local shot hit line x left top
  shot=$(ls "$E2E_TMP"/wayland-screenshot-*.png)
  mv "$shot" "$E2E_TMP/wayland.png"
  hit=$(convert "$E2E_TMP/wayland.png" -depth 8 rgb:- | od -An -v -tx1 -w$((3 * 1024)) | tr -d ' ' |
    grep -n -o -b -m1 '\(000000\)\{200\}' | head -n1 || true)
  [ -n "$hit" ] || { E2E_ERRORS=("no board's top edge on Weston's screenshot"); return 0; }
  line=${hit%%:*}
  x=${hit#*:}; x=${x%%:*}
  # grep counts bytes over the whole dump: each earlier line holds 6144 digits and a newline.
  x=$(((x - (line - 1) * (6 * 1024 + 1)) / 6))
  left=$((x - E2E_PLAYER_X)) top=$((line - 1 - E2E_PLAYER_Y))
  if ((left < 0 || top < 0 || left + E2E_CLIENT_W > 1024 || top + E2E_CLIENT_H > 768)); then
    E2E_ERRORS=("the first black line, at $x,$((line - 1)), is no board's top edge: the window is not drawn yet")
    return 0
  fi
  e2e_load_picture "$E2E_TMP/wayland.png" "$left" "$top"
  declare -A everywhere_white=()
  e2e_check_board player white everywhere_white
}
e2e_settle "Weston's screenshot $E2E_TMP/wayland.png:" check_screenshot
echo "PASS: on Wayland, app id $app_id, window $gw x $gh, white grid on Weston's screenshot"
