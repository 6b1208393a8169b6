# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./run, ./test and ./package: install what is missing, then configure and build, each
# step told in one line and its full output kept in a log under the build folder.

# The packages whose names differ between the releases, chosen by the release these scripts run on: Debian 12
# (bookworm) has Liberation 2 in fonts-liberation2 and 1.07 in fonts-liberation, Debian 13 (trixie) has 2 in
# fonts-liberation, with fonts-liberation2 left as a transitional package; each has a clang of its own.
DEBIAN_CODENAME=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME-}")
case $DEBIAN_CODENAME in
  bookworm) LIBERATION_PACKAGE=fonts-liberation2 CLANG_VERSION=14 ;;
  *) LIBERATION_PACKAGE=fonts-liberation CLANG_VERSION=19 ;;
esac

# Packages needed to build and start the game.
RUN_PACKAGES=(
  cmake g++ make pkgconf
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev libxcb-xinput-dev
  "$LIBERATION_PACKAGE" fonts-dejavu-core fontconfig
)

# Extra packages for the test suite and the benchmarks.
TEST_PACKAGES=(
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils
)

# Desktop integration and packaging: Qt's Wayland plugin to play on Wayland; for the tests, the
# validators of the install and the package, Weston for the Wayland test, librsvg for the SVG icon, and
# gdk-pixbuf's SVG loader, through which appstream-compose reads it (a Recommends that apt may leave out);
# reuse asks git which files are the project's, else it would lint the build folders too.
PKG_RUN_PACKAGES=(qt6-wayland)
PKG_TEST_PACKAGES=(
  desktop-file-utils appstream appstream-compose reuse git lintian man-db
  dpkg-dev file binutils weston librsvg2-bin librsvg2-common
)
RUN_PACKAGES+=("${PKG_RUN_PACKAGES[@]}")
TEST_PACKAGES+=("${PKG_TEST_PACKAGES[@]}")

# The window's fit with a window manager's frame around it is tested under openbox; its labels
# under fonts other than Liberation: its metric twins Arimo and Tinos, URW's Nimbus faces, DejaVu.
EDGE_TEST_PACKAGES=(openbox fonts-croscore fonts-urw-base35)
TEST_PACKAGES+=("${EDGE_TEST_PACKAGES[@]}")

# The screen reader's view of the game: a session bus of the test's own, the accessibility bus with its registry
# on it, and AT-SPI for Debian's python3, through which the test reads the window and hears its events.
A11Y_TEST_PACKAGES=(dbus-daemon at-spi2-core python3-pyatspi)
TEST_PACKAGES+=("${A11Y_TEST_PACKAGES[@]}")

# The start-up measurement in bench/ watches the window's pixels arrive through XDamage.
PERF_TEST_PACKAGES=(libxcb-damage0-dev)
TEST_PACKAGES+=("${PERF_TEST_PACKAGES[@]}")

# Extra packages for ./package: CPack asks dpkg-shlibdeps for the libraries' packages, and file
# for which of the installed files are programs.
PACKAGE_PACKAGES=(dpkg-dev file)

# The clone's top; the steps keep their full output in build/logs/ under it.
ZALPORAMA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Prints the one line of step $1: what it does, $2.
step() {
  printf '%s: %s\n' "$1" "$2"
}

# Path $1 as seen from the clone's top, where the commands are run: in REPLY.
shown_path() {
  REPLY=${1#"$ZALPORAMA_ROOT"/}
}

# Runs the command after step $1 and log $2 with all its output in that log, which it starts
# afresh. When the command fails, prints the log's last lines and names the log on standard
# error, and returns the command's status.
run_logged() {
  local name=$1 log=$2 rc=0
  shift 2
  mkdir -p "$(dirname "$log")"
  "$@" >"$log" 2>&1 </dev/null || rc=$?
  [ "$rc" -eq 0 ] && return 0
  shown_path "$log"
  {
    printf '%s failed (exit %d); the last lines of %s:\n' "$name" "$rc" "$REPLY"
    tail -n 25 "$log" | sed 's/^/    /'
    printf '%s failed; its full output is in %s\n' "$name" "$REPLY"
  } >&2
  return "$rc"
}

# Installs the named Debian packages that dpkg does not report as installed.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    step packages "the $# needed are installed"
    return 0
  fi

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing Debian packages: ${missing[*]}; as root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  # Kept beside the build's own logs; a moved clone's build/ keeps its logs/ when started afresh.
  local log=$ZALPORAMA_ROOT/build/logs/packages.log
  shown_path "$log"
  step packages "installing ${#missing[@]} missing, apt's output in $REPLY"
  # sudo asks for its password on the terminal, not on the output that goes to the log.
  run_logged packages "$log" install_missing "${sudo[@]}" -- "${missing[@]}" || exit
}

# apt-get update, then the install of the packages after "--"; what comes before it (sudo)
# prefixes both commands.
install_missing() {
  local sudo=()
  while [ "$1" != -- ]; do
    sudo+=("$1")
    shift
  done
  shift
  echo "Installing: $*"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "$@"
}

# Configures build/ once, then rebuilds only what changed.
build_project() {
  local root="$1"; shift
  configure_and_build "$root/build" -S "$root" -DCMAKE_BUILD_TYPE=Release "$@"
}

# The configure and the build step of build folder $1, with the cmake arguments that follow;
# their output goes to configure.log and build.log in its logs/.
configure_and_build() {
  local build=$1 arg options=() shown
  shift
  forget_moved_build "$build"
  for arg in "$@"; do
    [[ $arg == -D* ]] && options+=("${arg#-D}")
  done
  shown_path "$build"
  shown=$REPLY
  step configure "$shown/ with ${options[*]}"
  run_logged configure "$build/logs/configure.log" cmake -B "$build" "$@" || return
  step build "$shown/ with $(nproc) jobs"
  run_logged build "$build/logs/build.log" cmake --build "$build" --parallel "$(nproc)" || return
}

# A build folder configured for another place (the clone was moved or renamed) is started afresh:
# CMake refuses such a cache, and the paths compiled into it are stale anyway. Its logs stay.
forget_moved_build() {
  local build="$1" was
  [ -f "$build/CMakeCache.txt" ] || return 0
  was=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$build/CMakeCache.txt")
  [ "$was" = "$(cd "$build" && pwd -P)" ] && return 0
  [ "$was" = "$(cd "$build" && pwd)" ] && return 0
  shown_path "$build"
  echo "$REPLY/ was configured in ${was:-another place}; configuring it afresh"
  find "$build" -mindepth 1 -maxdepth 1 ! -name logs -exec rm -rf {} +
}

# Makes the Debian package of build folder $1 into folder $2 (the build folder when not given),
# with cpack's output in its logs/package.log. A failure says why in one line on standard error:
# the reason cpack gives, or else cpack's last line.
make_package() {
  local build=$1 out=${2:-$1} log reason debs
  log=$out/logs/package.log
  mkdir -p "$out/logs"
  # An older package left there would pass for the one this step failed to make.
  rm -f "$out"/zalporama_*.deb
  shown_path "$out"
  step package "cpack -G DEB into $REPLY/"
  if ! (cd "$build" && cpack -G DEB -B "$out") >"$log" 2>&1 </dev/null; then
    reason=$(package_failure "$log")
    shown_path "$log"
    echo "package failed: $reason (cpack's output is in $REPLY)" >&2
    return 1
  fi
  debs=("$out"/zalporama_*.deb)
  shown_path "${debs[0]}"
  local sudo=sudo
  [ "$(id -u)" -ne 0 ] || sudo=
  echo "made $REPLY; install it with: ${sudo:+$sudo }apt install ./$REPLY"
}

# The reason for a failure in cpack's log $1, on one line: the text of its first CMake error (which
# CMake wraps over indented lines), else its first CPack error, else its last line.
package_failure() {
  local reason
  reason=$(awk '/^CMake Error/ { inside = 1; next }
                inside && /^  / { sub(/^ +/, ""); printf "%s%s", sep, $0; sep = " "; next }
                inside { exit }' "$1")
  [ -n "$reason" ] || reason=$(grep -m1 '^CPack Error: ' "$1" | sed 's/^CPack Error: //') || true
  [ -n "$reason" ] || reason=$(tail -n1 "$1")
  printf '%s' "$reason"
}

# --- The sanitized suite and the fuzzer -------------------------------------------------------

# Packages for the libFuzzer target (clang and its fuzzing runtime); the sanitized suite needs
# only what g++ brings.
FUZZ_PACKAGES=(
  "clang-$CLANG_VERSION" "libfuzzer-$CLANG_VERSION-dev" "libclang-rt-$CLANG_VERSION-dev"
)

# Builds the tests of the code a second time into build-asan/, with AddressSanitizer, LeakSanitizer
# and UndefinedBehaviorSanitizer, and runs them with a share of the random play. Leaks that Qt,
# fontconfig and D-Bus keep for the life of the process are suppressed by name in
# scripts/lsan.supp; any other report fails the test that ran into it.
run_sanitized_suite() {
  local root="$1"; shift
  configure_and_build "$root/build-asan" -S "$root" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZALPORAMA_TESTS=ON \
    -DZALPORAMA_UNIT_TESTS=ON -DZALPORAMA_PROGRAM_TESTS=OFF \
    -DZALPORAMA_SANITIZE=ON -DZALPORAMA_RANDOM_PERCENT=5 || return
  (
    cd "$root/build-asan"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --output-on-failure --no-label-summary --parallel "$(nproc)" "$@"
  )
}
