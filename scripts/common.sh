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
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures build/ once, then rebuilds only what changed.
build_project() {
  local root="$1"; shift
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$root/build" --parallel "$(nproc)"
}
