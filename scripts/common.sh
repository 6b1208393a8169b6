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
# validators of the install and the package, Weston for the Wayland test, librsvg for the SVG icon.
PKG_RUN_PACKAGES=(qt6-wayland)
PKG_TEST_PACKAGES=(
  desktop-file-utils appstream appstream-compose reuse lintian man-db
  dpkg-dev file binutils weston librsvg2-bin
)
RUN_PACKAGES+=("${PKG_RUN_PACKAGES[@]}")
TEST_PACKAGES+=("${PKG_TEST_PACKAGES[@]}")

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
