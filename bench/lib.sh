# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the measurement scripts: a private X server with no window manager, and one fixed
# environment for every program measured, so that runs repeat and nothing outside weighs in.

BENCH_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zalporama-bench.XXXXXX")
BENCH_XVFB_PID=

bench_cleanup() {
  local rc=$?
  if [ -n "$BENCH_XVFB_PID" ]; then
    kill "$BENCH_XVFB_PID" 2>/dev/null || true
    wait "$BENCH_XVFB_PID" 2>/dev/null || true
  fi
  if [ "$rc" -ne 0 ]; then
    echo "logs kept in $BENCH_TMP" >&2
  else
    rm -rf "$BENCH_TMP"
  fi
  exit "$rc"
}
trap bench_cleanup EXIT
trap 'exit 130' INT TERM HUP

bench_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Checks that the built programs named by the arguments exist under $BENCH_BUILD.
bench_need() {
  local target
  for target in "$@"; do
    [ -x "$BENCH_BUILD/$target" ] || bench_fail "no $BENCH_BUILD/$target: build with -DZALPORAMA_TESTS=ON first"
  done
}

# Starts Xvfb on a display number of its own choosing and exports DISPLAY.
bench_start_x() {
  local fdfile=$BENCH_TMP/display i
  command -v Xvfb >/dev/null || bench_fail "Xvfb is not installed (package xvfb)"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$fdfile" >"$BENCH_TMP/xvfb.log" 2>&1 &
  BENCH_XVFB_PID=$!
  for ((i = 0; i < 100; i++)); do
    if grep -q '^[0-9][0-9]*$' "$fdfile" 2>/dev/null; then
      DISPLAY=":$(head -n1 "$fdfile")"
      export DISPLAY
      return 0
    fi
    kill -0 "$BENCH_XVFB_PID" 2>/dev/null || bench_fail "Xvfb exited at start-up: $(cat "$BENCH_TMP/xvfb.log")"
    sleep 0.1
  done
  bench_fail "Xvfb did not report a display within 10 s"
}

# The environment of every program measured: the X platform at scale 1, a UTF-8 locale, no
# session bus (no accessibility bridge), a runtime folder of its own.
bench_environment() {
  mkdir -m 700 -p "$BENCH_TMP/runtime"
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI \
    QT_ENABLE_HIGHDPI_SCALING WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
    QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME LD_PRELOAD
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$BENCH_TMP/runtime LC_ALL=C.UTF-8
}
