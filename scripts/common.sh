# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./run and ./test: install what is missing, then configure and build.

# Packages needed to build and start the game.
RUN_PACKAGES=(
  cmake g++ make pkgconf
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev libxcb-xinput-dev
  fonts-liberation2 fontconfig
)

# Extra packages for the test suite and the benchmarks.
TEST_PACKAGES=(
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils
)

# Desktop integration and packaging: Qt's Wayland plugin to play on Wayland; for the tests, the
# validators of the install and the package, Weston for the Wayland test, librsvg for the SVG icon;
# reuse asks git which files are the project's, else it would lint the build folders too.
PKG_RUN_PACKAGES=(qt6-wayland)
PKG_TEST_PACKAGES=(
  desktop-file-utils appstream appstream-compose reuse git lintian man-db
  dpkg-dev file binutils weston librsvg2-bin
)
RUN_PACKAGES+=("${PKG_RUN_PACKAGES[@]}")
TEST_PACKAGES+=("${PKG_TEST_PACKAGES[@]}")

# The window's fit with a window manager's frame around it is tested under openbox; its labels
# under fonts other than Liberation: its metric twins Arimo and Tinos, URW's Nimbus faces, DejaVu.
EDGE_TEST_PACKAGES=(openbox fonts-croscore fonts-urw-base35 fonts-dejavu-core)
TEST_PACKAGES+=("${EDGE_TEST_PACKAGES[@]}")

# The start-up measurement in bench/ watches the window's pixels arrive through XDamage.
PERF_TEST_PACKAGES=(libxcb-damage0-dev)
TEST_PACKAGES+=("${PERF_TEST_PACKAGES[@]}")

# Installs the named Debian packages that dpkg does not report as installed.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing Debian packages: ${missing[*]}; as root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures build/ once, then rebuilds only what changed.
build_project() {
  local root="$1"; shift
  forget_moved_build "$root/build"
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$root/build" --parallel "$(nproc)"
}

# A build folder configured for another place (the clone was moved or renamed) is started afresh:
# CMake refuses such a cache, and the paths compiled into it are stale anyway.
forget_moved_build() {
  local build="$1" was
  [ -f "$build/CMakeCache.txt" ] || return 0
  was=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$build/CMakeCache.txt")
  [ "$was" = "$(cd "$build" && pwd -P)" ] && return 0
  [ "$was" = "$(cd "$build" && pwd)" ] && return 0
  echo "build/ was configured in ${was:-another place}; configuring it afresh"
  rm -rf "$build"
}

# --- The sanitized suite and the fuzzer -------------------------------------------------------

# Packages for the libFuzzer target (clang and its fuzzing runtime); the sanitized suite needs
# only what g++ brings.
FUZZ_PACKAGES=(
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
)

# Builds the whole suite a second time into build-asan/, with AddressSanitizer, LeakSanitizer
# and UndefinedBehaviorSanitizer, and runs it with a shorter random play. Leaks that Qt,
# fontconfig and D-Bus keep for the life of the process are suppressed by name in
# scripts/lsan.supp; any other report fails the test that ran into it. The hardening flags stay,
# so that the package built here passes its own checks too.
run_sanitized_suite() {
  local root="$1"; shift
  forget_moved_build "$root/build-asan"
  cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZALPORAMA_TESTS=ON \
    -DZALPORAMA_SANITIZE=ON -DZALPORAMA_RANDOM_PERCENT=5 >/dev/null
  cmake --build "$root/build-asan" --parallel "$(nproc)"
  (
    cd "$root/build-asan"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --output-on-failure --no-label-summary --parallel "$(nproc)" "$@"
  )
}
