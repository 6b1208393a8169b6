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

# --- The sanitized suite and the fuzzer -------------------------------------------------------

# Packages for the libFuzzer target (clang and its fuzzing runtime); the sanitized suite needs
# only what g++ brings.
FUZZ_PACKAGES=(
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
)

# Builds the whole suite a second time into build-asan/, with AddressSanitizer, LeakSanitizer
# and UndefinedBehaviorSanitizer, and runs it with a shorter random play. Leaks that Qt,
# fontconfig and D-Bus keep for the life of the process are suppressed by name in
# scripts/lsan.supp; any other report fails the test that ran into it.
run_sanitized_suite() {
  local root="$1"; shift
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
