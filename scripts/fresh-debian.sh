#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The three commands tried as a new user of a fresh Debian would try them: in a minbase root of the given
# release, apt-get install git, a clone of this clone's HEAD, the toolkit-free layers built and tested while
# no Qt is installed, ./test, then ./package; the package is then installed by apt in a second fresh root and
# started on an X server of the first. A distributor's way too: the clone's source tarball is unpacked twice
# in a third fresh root and, with no network once the packages are in, packaged by ./package in one copy and
# by hand in the other (another path, time zone, locale and umask, files writable by the group and dated
# otherwise); both must give the clone's package to the byte.
#   scripts/fresh-debian.sh [--recommends] 12|13 [LANG]
#     LANG           the locale the commands run under, made in each root (default: none set, as in such a root)
#     --recommends   the scripts' packages installed with their Recommends before ./test, as a user's apt
#                    install brings them (the scripts themselves install without)
# Needs root (debootstrap, chroot, mount). The minbase root of each release is made once and kept in
# $ZALPORAMA_ROOTS (/var/cache/zalporama-roots by default) with the .debs that the runs downloaded, keyed by
# the mirror's package lists, so that both are made anew when the lists change; a lock per release keeps two
# runs of one release apart. Every mount lives in a private mount namespace and every process in a private
# process namespace, debootstrap's included, so that nothing of a run reaches the machine's own mounts or
# outlives the run, even one killed by SIGKILL; the roots are in a tmpfs of that namespace, which goes with
# it, and the little that such a run leaves on the disk is removed by the next.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/common.sh"

usage="usage: scripts/fresh-debian.sh [--recommends] 12|13 [LANG]"
args=("$@")
recommends=0 positional=()
for arg in "$@"; do
  case $arg in
    --recommends) recommends=1 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) positional+=("$arg") ;;
  esac
done
case ${positional[0]-} in
  12 | bookworm) codename=bookworm release=12 ;;
  13 | trixie) codename=trixie release=13 ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
[ ${#positional[@]} -le 2 ] || { echo "$usage" >&2; exit 2; }
lang=${positional[1]-}

# sudo keeps only the environment it trusts: the settings go with the command instead.
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "scripts/fresh-debian.sh needs root (debootstrap, chroot)" >&2; exit 1; }
  settings=()
  for name in $(compgen -e); do
    [[ $name != ZALPORAMA_* ]] || settings+=("$name=${!name}")
  done
  exec sudo -- env "${settings[@]}" "$0" "${args[@]}"
fi

cache=${ZALPORAMA_ROOTS:-/var/cache/zalporama-roots}
logs=$root/build/logs/debian-$release
# The logs go to the clone's owner, who runs ./run and ./test there afterwards.
owner=$(stat -c %u:%g "$root")
# What runs inside the roots.
path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
started=$EPOCHSECONDS

# One line for a step of the roots, with the minutes and seconds since the run began.
stage() {
  local took=$((EPOCHSECONDS - started))
  step root "$1 [$((took / 60)):$(printf %02d $((took % 60)))]"
}

# Runs the command; when it fails, once more after a pause: a download from the mirror may fail by chance.
retry_once() {
  "$@" || { echo "failed; trying once more: $*"; sleep 10; "$@"; }
}

# The package mirror that apt uses here, for Debian's own suites.
mirror() {
  local uri
  uri=$(apt-get indextargets 'Label: Debian' 'Identifier: Packages' --format '$(REPO_URI)' | head -n1)
  [ -n "$uri" ] || { echo "apt has no Debian mirror configured; set ZALPORAMA_MIRROR" >&2; return 1; }
  printf '%s\n' "${uri%/}"
}

# Unmounts every mount whose path begins with $1, the deepest first.
unmount_under() {
  local target
  findmnt -rn -o TARGET | awk -v prefix="$1" 'index($0, prefix) == 1' | sort -r | while read -r target; do
    umount -l "$target"
  done
}

# Folders $@, made where missing, owned by the clone's owner.
owned_folders() {
  local dir
  for dir; do
    [ -d "$dir" ] || { mkdir "$dir" && chown "$owner" "$dir"; }
  done
}

# What this script wrote in the clone goes back to the clone's owner.
give_back() {
  [ ! -d "$logs" ] || chown -R "$owner" "$logs"
  [ ! -f "$root/build/logs/packages.log" ] || chown "$owner" "$root/build/logs/packages.log"
}

# --- Inside the namespaces ---------------------------------------------------------------------------------

# The mounts that follow must never reach the machine's: refuses to go on unless this shell is PID 1 of a
# process namespace of its own, in a mount namespace other than the one it was started from.
in_own_namespaces() {
  [ "$$" -eq 1 ] && [ "$(readlink /proc/self/ns/mnt)" != "$outer_mounts" ] || {
    echo "fresh-debian.sh: the roots' work runs only in the namespaces that the script makes" >&2
    exit 1
  }
  mount --make-rprivate /
}

# base := the minbase root of $codename for the mirror's present package lists, and debs := the .debs
# downloaded for it, made if missing; those of older lists are removed.
base_root() {
  local key dir
  key=$(retry_once wget -q -O- "$uri/dists/$codename/InRelease" | sha256sum | cut -c1-16)
  dir=$cache/$codename-$key
  if [ ! -f "$dir/complete" ]; then
    # A root that debootstrap left half made goes; the .debs of the same lists stay.
    unmount_under "$cache/$codename-"
    find "$cache" -mindepth 1 -maxdepth 1 -name "$codename-*" ! -name "$codename-$key" \
      -exec rm -rf --one-file-system {} +
    rm -rf --one-file-system "$dir/root"
    mkdir -p "$dir/debs"
    stage "debootstrap --variant=minbase $codename into $dir/root"
    run_logged debootstrap "$logs/debootstrap.log" \
      retry_once debootstrap --variant=minbase --cache-dir="$dir/debs" "$codename" "$dir/root" "$uri" || exit
    touch "$dir/complete"
  fi
  base=$dir/root debs=$dir/debs
}

# A fresh copy of the base root in folder $1, with the machine's name servers for apt and the .debs kept
# from earlier runs. dpkg syncs every file it unpacks, most of an install's time, which a root thrown
# away at the end does not need. Its apt downloads to a folder of the run on the cache's disk, where the
# .debs are hard links, made and removed in no time.
fresh_root() {
  local archives=$work/archives/${1##*/}
  cp -a "$base" "$1"
  cp -L /etc/resolv.conf "$1/etc/resolv.conf"
  echo force-unsafe-io >"$1/etc/dpkg/dpkg.cfg.d/zalporama-unsafe-io"
  mkdir -p "$archives/partial"
  mount --bind "$archives" "$1/var/cache/apt/archives"
  lend_debs "$1"
}

# Hard links to the .debs of folder $1 in folder $2, for those that $2 lacks. Each root downloads into a
# folder of its own, since apt locks the one it downloads to and the roots run apt at the same time.
link_debs() {
  local deb missing=()
  for deb in "$1"/*.deb; do
    [ ! -e "$deb" ] || [ -e "$2/${deb##*/}" ] || missing+=("$deb")
  done
  # A .deb that another root's step links at the same moment is there all the same.
  [ ${#missing[@]} -eq 0 ] || ln -t "$2" -- "${missing[@]}" 2>/dev/null || true
}
# The .debs of the cache given to root $1, and those it downloaded kept in the cache: through the folder on
# the disk, since no hard link crosses a mount, a bind mount of the same disk included.
lend_debs() { link_debs "$debs" "$work/archives/${1##*/}"; }
keep_debs() { link_debs "$work/archives/${1##*/}" "$debs"; }

# Mounts what programs in root $1 expect: its own /proc, a pseudo-terminal instance, a /dev/shm.
mount_system() {
  mount -t proc proc "$1/proc"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$1/dev/pts"
  mount -t tmpfs tmpfs "$1/dev/shm"
}

# Runs the command in root $1 as a login shell of root would, with no locale but $lang.
in_root() {
  local where=$1
  shift
  chroot "$where" /usr/bin/env -i PATH=$path HOME=/root TERM="${TERM:-dumb}" ${lang:+LANG=$lang} "$@"
}

# What failed tests of root $1 kept, their screenshots and logs, and CTest's full log, copied to the logs: the
# root goes with the run.
keep_test_leftovers() {
  mkdir -p "$logs/tests"
  cp -a "$1"/tmp/zalporama-e2e.* "$logs/tests/" 2>/dev/null || true
  local build
  for build in build build-asan; do
    cp "$1/root/zalporama/$build/Testing/Temporary/LastTest.log" "$logs/tests/$build.log" 2>/dev/null || true
  done
  step root "what the failed tests kept is in $logs/tests"
}

# Shell code for a root's first apt-get: the package lists, then packages $@ if any, and the locale $lang
# made, as a user of that locale has it.
apt_setup() {
  local packages=("$@") code="apt-get update" made=
  case ${lang:-C} in
    C | C.* | POSIX) ;;
    *) packages+=(locales)
      made="sed -i 's/^# *\\($lang \\)/\\1/' /etc/locale.gen && grep -q '^$lang ' /etc/locale.gen && locale-gen" ;;
  esac
  [ ${#packages[@]} -eq 0 ] || code+=" && $(apt_install "${packages[@]}")"
  printf '%s' "$code${made:+ && $made}"
}

# Shell code that installs packages $@ with what they recommend, as a user's apt-get install brings it.
apt_install() {
  printf 'DEBIAN_FRONTEND=noninteractive apt-get install -y %s' "$*"
}

# Runs the command after step name $1 with its output in $logs/$1.log, then shows the log's last line: the
# verdict of a check.
run_check() {
  local name=$1
  shift
  run_logged "$name" "$logs/$name.log" "$@" || return
  step root "$(tail -n1 "$logs/$name.log")"
}

# The work inside the namespaces, in the run folder $work: the base root, then the three roots, each doing
# what it can while the others wait on downloads and dpkg.
inside() {
  in_own_namespaces
  ensure_packages debootstrap wget
  uri=${ZALPORAMA_MIRROR:-$(mirror)}
  base_root
  # The roots live in memory, in a tmpfs of this namespace: they go with it however the run ends, and
  # removing them costs nothing, where a disk that discards its freed blocks takes minutes over it.
  mkdir "$work/roots"
  mount -t tmpfs -o mode=0755 zalporama-roots "$work/roots"
  stage "three fresh copies of $base in a tmpfs at $work/roots"
  fresh_root "$work/roots/clone"
  fresh_root "$work/roots/installed"
  fresh_root "$work/roots/tarball"
  first_root "$work/roots/clone" "$work/roots/installed" "$work/roots/tarball"
}

# Root $1, the clone's, with the others started as what they need is ready: $2 installs the package, $3 takes
# the tarball. Ends when all three have passed.
first_root() {
  local first=$1 second=$2 third=$3 prepared tarball tree unpacked built deb
  mount_system "$first"
  mount_system "$second"
  mount_system "$third"
  stage "apt-get update and locales in the second fresh root, while the first goes on"
  run_logged installed-setup "$logs/installed-setup.log" retry_once in_root "$second" sh -c "$(apt_setup)" &
  prepared=$!

  stage "apt-get install git in a fresh Debian $release root${lang:+, LANG=$lang}"
  run_logged git "$logs/git.log" retry_once in_root "$first" sh -c "$(apt_setup git)" || return
  keep_debs "$first"
  cp "$work/source.bundle" "$first/mnt/zalporama.bundle"
  # Cloned from a bundle of HEAD, which a linked worktree can give as well as a clone; the branch that git
  # names before it reads the bundle's, with a hint about that name, is no part of what a user sees.
  in_root "$first" sh -c 'cd /root && git -c init.defaultBranch=main clone --quiet /mnt/zalporama.bundle zalporama' ||
    return
  stage "scripts/source-tarball.sh in the clone"
  in_root "$first" sh -c 'cd /root/zalporama && scripts/source-tarball.sh' || return
  tarball=$(cd "$first/root/zalporama/build" && echo zalporama-*.tar.gz)
  tree=/root/${tarball%.tar.gz}
  tarball_setup "$first" "$third" "$tarball" &
  unpacked=$!

  without_qt "$first" || return
  if [ "$recommends" = 1 ]; then
    stage "the scripts' packages with their Recommends, as a user's apt install brings them"
    run_logged recommends "$logs/recommends.log" retry_once in_root "$first" bash -c "cd /root/zalporama &&
      source scripts/common.sh && $(apt_install -o APT::Install-Recommends=true \
        '"${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}"')" || return
    keep_debs "$first"
  fi
  stage "./test in the clone"
  in_root "$first" sh -c 'cd /root/zalporama && ./test' || { keep_test_leftovers "$first"; return 1; }
  keep_debs "$first"
  stage "./package in the clone, under umask 002 and TZ=Asia/Tokyo"
  in_root "$first" env TZ=Asia/Tokyo sh -c 'cd /root/zalporama && umask 002 && ./package' || return

  wait "$unpacked" || return
  tarball_builds "$third" "$tree" &
  built=$!
  wait "$prepared" || return
  installed_root "$first" "$second" || return
  wait "$built" || return
  deb=$(cd "$first/root/zalporama/build" && echo zalporama_*.deb)
  mkdir -p "$third/root/clone"
  cp "$first/root/zalporama/build/$deb" "$third/root/clone/"
  stage "the tarball's two packages against the clone's"
  run_check same-package in_root "$third" bash "$tree/tests/install/reproducible.sh" --compare \
    "/root/clone/$deb" "$tree/build/$deb" || return
  run_check same-by-hand in_root "$third" bash "$tree/tests/install/reproducible.sh" --compare \
    "/root/clone/$deb" "$by_hand_tree/build/$deb" || return
}

# The toolkit-free layers (-DZALPORAMA_GUI=OFF) built and tested in root $1 with only what they need
# installed: nothing of Qt is there yet.
without_qt() {
  stage "cmake, g++, make and GoogleTest alone; the toolkit-free layers built and tested without Qt"
  run_logged without-qt-packages "$logs/without-qt-packages.log" retry_once in_root "$1" \
    sh -c "$(apt_setup --no-install-recommends cmake g++ make libgtest-dev)" || return
  keep_debs "$1"
  run_check without-qt in_root "$1" bash /root/zalporama/tests/install/build_without_qt.sh /root/zalporama
}

# The tarball's tree for the build by hand, beside the one that ./package builds as unpacked: at another
# path, its files writable by the group, as a checkout under umask 002 has them, and dated otherwise.
by_hand_tree=/root/a-second-copy/of-the-tree/src

# The clone's source tarball $3, made in root $1, checked and unpacked twice in root $2, and the packages
# that its scripts name installed there from the mirror.
tarball_setup() {
  local first=$1 third=$2 tarball=$3 tree=${3%.tar.gz}
  cp "$first/root/zalporama/build/$tarball" "$first/root/zalporama/build/$tarball.sha256" "$third/root/"
  stage "the tarball checked, unpacked and its packages installed in a third fresh root"
  run_logged tarball "$logs/tarball.log" in_root "$third" bash -c "cd /root && sha256sum -c $tarball.sha256 &&
    tar -xzf $tarball && mkdir -p ${by_hand_tree%/*} && tar -xzf $tarball -C ${by_hand_tree%/*} &&
    mv ${by_hand_tree%/*}/$tree $by_hand_tree && chmod -R g+w $by_hand_tree &&
    find $by_hand_tree -exec touch -h -d '2023-11-12 13:14:15' {} +" || return
  run_logged tarball-packages "$logs/tarball-packages.log" retry_once in_root "$third" bash -c "$(apt_setup) &&
    cd /root/$tree && source scripts/common.sh && ensure_packages \"\${RUN_PACKAGES[@]}\" \"\${PACKAGE_PACKAGES[@]}\"" ||
    return
  keep_debs "$third"
}

# In root $1, with no network at all: ./package in the tarball's tree $2 as unpacked, then the build by hand
# in the other tree, with no SOURCE_DATE_EPOCH, under umask 022 and another time zone and locale than the
# clone's ./package.
tarball_builds() {
  local other=C.UTF-8
  [ "$lang" != C.UTF-8 ] || other=C
  stage "./package from the tarball, with no network"
  run_logged tarball-package "$logs/tarball-package.log" in_root "$1" unshare --net sh -c "cd $2 && ./package" ||
    return
  stage "the tarball built by hand in another copy, with no network, TZ=America/Los_Angeles, LANG=$other"
  run_logged by-hand "$logs/by-hand.log" in_root "$1" unshare --net env TZ=America/Los_Angeles LANG=$other \
    sh -c "cd $by_hand_tree && umask 022 && cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
      cmake --build build --parallel \$(nproc) && cd build && cpack -G DEB" || return
}

# Root $2 installs the package that root $1 made, as its README says, and the game is started from root $1
# on its X server: the second root sees the first root's /tmp, and the first sees the second, with its own
# /proc, /dev/pts and /dev/shm, in /mnt/installed.
installed_root() {
  local first=$1 second=$2 deb
  mount --bind "$first/tmp" "$second/tmp"
  mkdir -p "$first/mnt/installed"
  mount --rbind "$second" "$first/mnt/installed"
  deb=$(cd "$first/root/zalporama/build" && echo zalporama_*.deb)
  cp "$first/root/zalporama/build/$deb" "$second/tmp/"
  stage "apt install ./$deb in the second fresh root"
  run_logged install "$logs/install.log" retry_once in_root "$second" \
    sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y /tmp/$deb" || return
  keep_debs "$second"
  stage "the installed game started"
  in_root "$first" bash /root/zalporama/tests/install/deb_start.sh --installed /mnt/installed
}

# --- On the machine ----------------------------------------------------------------------------------------

# The namespaces' bash, which the stop below kills, and whatever else the script waits on.
ns= waiting=

# Runs the command in the background and waits for it, so that a signal is handled at once rather than when
# the command ends; its status is the command's.
wait_for() {
  "$@" &
  waiting=$!
  local rc=0
  wait "$waiting" || rc=$?
  waiting=
  return "$rc"
}

# Ends the namespaces: SIGKILL to unshare, whose --kill-child sends SIGKILL to their first process, which
# takes every other process in them; with the last one their mounts go. (Killed first itself, that process
# would leave unshare to mourn it on standard error.) Waits for that first process to end, which it does
# once the others have.
stop_namespaces() {
  [ -n "$ns" ] || return 0
  local init tries=0
  init=$(cat "/proc/$ns/task/$ns/children" 2>/dev/null || true)
  kill -KILL "$ns" 2>/dev/null || true
  wait "$ns" 2>/dev/null || true
  ns=
  [ -n "$init" ] || return 0
  kill -KILL $init 2>/dev/null || true
  while running "$init" && [ $((tries += 1)) -le 600 ]; do
    sleep 0.05
  done
  ! running "$init" || echo "scripts/fresh-debian.sh: the roots' first process $init has not ended" >&2
}

# Whether process $1 runs still: it exists and is no zombie, which would be an ended process not yet reaped.
running() {
  local state
  state=$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null) && [ -n "$state" ] &&
    [ "$state" != Z ]
}

# On SIGINT, SIGTERM or SIGHUP: one line, the roots ended, and the status of a run killed by that signal.
stop() {
  trap '' INT TERM HUP
  echo "scripts/fresh-debian.sh: stopped by SIG$1; the roots' processes ended, the run's folder removed" >&2
  [ -z "$waiting" ] || kill "$waiting" 2>/dev/null || true
  stop_namespaces
  exit "$2"
}

# At the end, however it comes: the namespaces ended (and with them the roots' tmpfs), the .debs kept,
# the run's folder removed, the logs handed back.
finish() {
  stop_namespaces
  if [ -n "${work-}" ]; then
    # What an interrupted step downloaded is kept too; the lock is still held, so the one base root of the
    # release is this run's.
    for debs in "$cache/$codename"-*/debs; do
      [ ! -d "$debs" ] || for dir in "$work"/archives/*; do link_debs "$dir" "$debs"; done
    done
    rm -rf --one-file-system "$work"
  fi
  give_back
}

# Waits for the lock of $codename's base root, saying so when another run holds it; then clears what a killed
# run left: its run folder, and the mounts of an older version of this script, which made them here.
take_lock() {
  mkdir -p "$cache"
  exec 9>"$cache/$codename.lock"
  if ! flock -n 9; then
    step root "waiting for another run of Debian $release, which holds $cache/$codename.lock"
    wait_for flock 9
  fi
  unmount_under "$cache/run-$codename."
  unmount_under "$cache/$codename-"
  local left
  for left in "$cache/run-$codename".*; do
    [ -d "$left" ] || continue
    step root "removing $left, left by a run that was killed"
    rm -rf --one-file-system "$left"
  done
}

work=
trap 'stop INT 130' INT
trap 'stop TERM 143' TERM
trap 'stop HUP 129' HUP
trap finish EXIT
owned_folders "$root/build" "$root/build/logs" "$logs"
give_back
take_lock
work=$(mktemp -d "$cache/run-$codename.XXXXXX")
git -c safe.directory='*' -C "$root" bundle create -q "$work/source.bundle" HEAD \
  $(git -c safe.directory='*' -C "$root" symbolic-ref -q HEAD || true)
outer_mounts=$(readlink /proc/self/ns/mnt)
# The namespaces' bash gets the functions and settings in its command line, so that nothing from outside can
# start their work; it runs in a session of its own, so that a terminal's Ctrl-C reaches this script alone,
# which ends it; and it is killed should this script die.
code="set -euo pipefail; $(declare -p root release codename lang recommends cache logs owner path started work \
  outer_mounts by_hand_tree ZALPORAMA_ROOT DEBIAN_CODENAME); $(declare -f); inside"
status=0
setsid setpriv --pdeathsig KILL -- unshare --mount --pid --fork --kill-child=SIGKILL --propagation private \
  -- bash -c "$code" &
ns=$!
wait "$ns" || status=$?
ns=
with=${lang:+ with LANG=$lang}
[ "$recommends" = 0 ] || with+="${with:+ and} with Recommends"
if [ "$status" -eq 0 ]; then
  step root "Debian $release$with: the build without Qt, ./test, ./package, the installed game and the tarball's two packages passed"
else
  echo "Debian $release$with: failed (exit $status); logs in ${logs#"$root"/}/" >&2
fi
exit "$status"
