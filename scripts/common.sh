# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./run, ./test and ./package: install what is missing, then configure and build by a preset of
# CMakePresets.json, each step told in one line and its full output kept in a log under the build folder.

# The packages whose names differ between the releases, chosen by the release these scripts run on: Debian 12
# (bookworm) has Liberation 2 in fonts-liberation2 and 1.07 in fonts-liberation, Debian 13 (trixie) has 2 in
# fonts-liberation, with fonts-liberation2 left as a transitional package; each has a clang of its own.
DEBIAN_CODENAME=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME-}")
case $DEBIAN_CODENAME in
  bookworm) LIBERATION_PACKAGE=fonts-liberation2 CLANG_VERSION=14 ;;
  *) LIBERATION_PACKAGE=fonts-liberation CLANG_VERSION=19 ;;
esac

# The packages, by what they are for. To build the game and play it: CMake, the compiler, make and
# pkgconf, Qt's development files with its platform plugins, the X connection's headers; Qt's Wayland
# plugin for Wayland sessions; the window's fonts, Liberation 2 and DejaVu (the face that fontconfig
# takes for sans-serif, in which Qt draws the menu bar), with fontconfig and its headers, through which
# the window tells the stand-ins that can draw its captions.
RUN_PACKAGES=(
  cmake g++ make pkgconf
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev libxcb-xinput-dev qt6-wayland
  "$LIBERATION_PACKAGE" fonts-dejavu-core fontconfig libfontconfig-dev
)

# To make the Debian package: CPack asks dpkg-shlibdeps for the libraries' packages, and file for which
# of the installed files are programs.
PACKAGE_PACKAGES=(dpkg-dev file)

# The tests' tools: GoogleTest and Google Benchmark; the displays the built program is run on, Xvfb with
# xauth, Weston, and openbox for the window's fit inside a window manager's frame; xdotool, x11-utils and
# ImageMagick, which drive it and look at it there; xrandr (x11-xserver-utils), which splits Xvfb's screen
# into monitors and resizes it while the game runs; the XDamage headers of the start-up measurement in
# bench/, which watches the window's pixels arrive.
TEST_TOOL_PACKAGES=(
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth weston openbox xdotool x11-utils x11-xserver-utils imagemagick libxcb-damage0-dev
)

# The fonts of the font tests, other than Liberation: its metric twins Arimo and Tinos, URW's Nimbus
# faces with their symbol faces (DejaVu is installed to play), and Terminus, a face of bitmap strikes
# alone (in OpenType, as Debian 12 and 13 both package it).
TEST_FONT_PACKAGES=(fonts-croscore fonts-urw-base35 fonts-terminus-otb)

# The sources and code sets of the C library's locales, from which the locale tests make the locales they
# need with localedef, whatever the machine has generated.
TEST_LOCALE_PACKAGES=(locales)

# The checkers of the install and the package: the validators of the desktop entry and the metainfo,
# appstream-compose with gdk-pixbuf's SVG loader, through which it reads the SVG icon (a Recommends that
# apt may leave out), and librsvg to render it; reuse, which asks git which files are the project's, else
# it would lint the build folders too; lintian, man-db, binutils; and what makes the package they check.
CHECKER_PACKAGES=(
  desktop-file-utils appstream appstream-compose librsvg2-common librsvg2-bin reuse git lintian man-db
  binutils "${PACKAGE_PACKAGES[@]}"
)

# The layout check's formatter: clang-format 19, which Debian 12 and 13 carry in the same version
# (19.1.7). Other versions lay some lines out differently, so one version is the layout's reference on both.
CLANG_FORMAT=clang-format-19
SOURCE_PACKAGES=("$CLANG_FORMAT")

# The screen reader's view of the game: a session bus of the test's own, the accessibility bus with its
# registry on it, and AT-SPI for Debian's python3, through which the test reads the window and hears its events;
# and the screen reader itself, Orca, with the speech server it speaks through and that server's voice.
SCREEN_READER_PACKAGES=(dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher speech-dispatcher-espeak-ng)

# What ./test installs besides what ./run does.
TEST_PACKAGES=("${TEST_TOOL_PACKAGES[@]}" "${TEST_FONT_PACKAGES[@]}" "${TEST_LOCALE_PACKAGES[@]}"
  "${CHECKER_PACKAGES[@]}" "${SOURCE_PACKAGES[@]}" "${SCREEN_READER_PACKAGES[@]}")

# For scripts/fuzz.sh alone: clang with libFuzzer and its runtime. The tests need no second compiler.
FUZZ_PACKAGES=(
  "clang-$CLANG_VERSION" "libfuzzer-$CLANG_VERSION-dev" "libclang-rt-$CLANG_VERSION-dev"
)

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
  local missing=() installed pkg
  # One query for all of them: a name dpkg does not know is simply missing from its answer.
  installed=$(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null | awk '/ install ok installed$/ { print $1 }') || true
  for pkg in "$@"; do
    grep -qxF "$pkg" <<<"$installed" || missing+=("$pkg")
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

# The configure and the build step of configure preset $2 of CMakePresets.json in the project $1 (the
# clone), in the preset's build folder, building build target $3 (all when not given); a second run with
# nothing changed rebuilds nothing. Their output goes to configure.log and build.log in the folder's logs/.
# The build folder in REPLY.
configure_and_build() {
  local source=$1 preset=$2 target=${3:-all} build shown
  preset_folder "$source" "$preset" || return
  build=$REPLY
  forget_moved_build "$build"
  shown_path "$build"
  shown=$REPLY
  step configure "$shown/ by the preset $preset"
  run_logged configure "$build/logs/configure.log" cmake -S "$source" --preset "$preset" || return
  [ "$target" = all ] || shown="$target in $shown"
  step build "$shown/ with $(nproc) jobs"
  # CMake looks for a build preset in the current folder only.
  run_logged build "$build/logs/build.log" \
    env -C "$source" cmake --build --preset "$preset" --target "$target" --parallel "$(nproc)" || return
  REPLY=$build
}

# The build folder of configure preset $2 of the project $1, in REPLY. Where it cannot be told (no such
# preset, or none that names a folder), the configure step fails with CMake's reason.
preset_folder() {
  local out
  if out=$(cmake -DSOURCE="$1" -DPRESET="$2" -P "$ZALPORAMA_ROOT/scripts/preset-folder.cmake" 2>&1); then
    REPLY=$out
    return 0
  fi
  echo "configure failed: $(failure_reason <<<"$out")" >&2
  return 1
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
  # The package's members get the modes that the umask leaves (an umask of 002 would make them group
  # writable): a fixed one gives the same bytes for every builder.
  if ! (cd "$build" && umask 022 && cpack -G DEB -B "$out") >"$log" 2>&1 </dev/null; then
    reason=$(failure_reason <"$log")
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

# The reason for a failure in the output of cmake or cpack on standard input, on one line: the text of its
# first CMake error (which CMake wraps over indented lines), else its first CPack error, else its last line.
failure_reason() {
  local output reason
  output=$(cat)
  reason=$(awk '/^CMake Error/ { inside = 1; next }
                inside && /^  / { sub(/^ +/, ""); printf "%s%s", sep, $0; sep = " "; next }
                inside { exit }' <<<"$output")
  [ -n "$reason" ] || reason=$(grep -m1 '^CPack Error: ' <<<"$output" | sed 's/^CPack Error: //') || true
  [ -n "$reason" ] || reason=$(tail -n1 <<<"$output")
  printf '%s' "$reason"
}

# The tests labelled $3 alone, in the build of configure preset $2 of the project $1, after building only
# build target $4 there (the programs those tests run, or all); further arguments go to CTest: the quick
# loop for a change to one layer.
test_layer() {
  local source=$1 preset=$2 label=$3 target=$4
  shift 4
  configure_and_build "$source" "$preset" "$target" || return
  shown_path "$REPLY"
  step tests "the tests labelled $label, in $REPLY/"
  (cd "$source" && ctest --preset "$preset" --parallel "$(nproc)" -L "^$label\$" "$@")
}

# Builds the tests of the code a second time, with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (the preset unit-tests, in build-asan/), and runs them with a share of the
# random play. Leaks that Qt, fontconfig and D-Bus keep for the life of the process are suppressed by
# name in scripts/lsan.supp; any other report fails the test that ran into it.
run_sanitized_suite() {
  local root="$1"; shift
  configure_and_build "$root" unit-tests || return
  (cd "$root" && ctest --preset unit-tests --parallel "$(nproc)" "$@")
}
