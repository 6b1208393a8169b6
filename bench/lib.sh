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

# The X platform, a UTF-8 locale, a runtime folder of its own and no preloaded library. The caller's
# session, its bus (with the accessibility bridge it would reach) and the Qt theme, style and scale it
# asks for, lib.sh of the end-to-end tests has left out already.
bench_environment() {
  mkdir -m 700 -p "$BENCH_TMP/runtime"
  unset LD_PRELOAD
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$BENCH_TMP/runtime LC_ALL=C.UTF-8
}
