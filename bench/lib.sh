# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the measurement scripts: the end-to-end tests' private X server (no window manager,
# cleaned up however the script ends) and one fixed environment for every program measured, so
# that runs repeat and nothing of the caller's session weighs in.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.sh"
BENCH_TMP=$E2E_TMP

bench_fail() {
  e2e_fail "$@"
}

# Checks that the built programs named by the arguments exist under $BENCH_BUILD.
bench_need() {
  local target
  for target in "$@"; do
    [ -e "$BENCH_BUILD/$target" ] || bench_fail "no $BENCH_BUILD/$target: build with -DBUILD_TESTING=ON first"
  done
}

# Starts Xvfb on a display number of its own choosing and exports DISPLAY.
bench_start_x() {
  e2e_start_x
}

# The X platform at scale 1, a UTF-8 locale, no session bus (no accessibility bridge to reach),
# a runtime folder of its own.
bench_environment() {
  mkdir -m 700 -p "$BENCH_TMP/runtime"
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI \
    QT_ENABLE_HIGHDPI_SCALING WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
    QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME LD_PRELOAD
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$BENCH_TMP/runtime LC_ALL=C.UTF-8
}
