#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The three commands tried as a new user of a fresh Debian would try them: in a minbase root of the given
# release, apt-get install git, a clone of this clone's HEAD, ./test, then ./package; the package is then
# installed by apt in a second fresh root and started on an X server of the first. A distributor's way
# too: the clone's source tarball is packaged in a third fresh root, with no network once the packages
# are in, and must give the clone's package to the byte.
#   scripts/fresh-debian.sh 12|13 [LANG]     LANG: the locale the commands run under (default: none set)
# Needs root (debootstrap and chroot). The minbase root of each release is made once and kept in
# $ZALPORAMA_ROOTS (/var/cache/zalporama-roots by default), keyed by the mirror's package lists, so that a
# new one is made when they change; the roots that the run works in are removed at its end. The mounts they
# need live in a private mount namespace, so that removing a root can never reach the machine's /dev, /proc
# or /tmp, and a private process namespace, so that nothing started in them outlives the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/common.sh"

usage="usage: scripts/fresh-debian.sh 12|13 [LANG]"
case ${1-} in
  12 | bookworm) codename=bookworm release=12 ;;
  13 | trixie) codename=trixie release=13 ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
lang=${2-}
cache=${ZALPORAMA_ROOTS:-/var/cache/zalporama-roots}
logs=$root/build/logs/debian-$release
# What runs inside the roots.
path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "scripts/fresh-debian.sh needs root (debootstrap, chroot)" >&2; exit 1; }
  exec sudo -- "$0" "$@"
fi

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

# REPLY := the folder of the minbase root of $codename for the mirror's present package lists, made if
# missing. Older roots of the release are removed.
base_root() {
  local uri=$1 key base
  key=$(retry_once wget -q -O- "$uri/dists/$codename/InRelease" | sha256sum | cut -c1-16)
  base=$cache/$codename-$key
  if [ ! -f "$base/.complete" ]; then
    mkdir -p "$cache"
    find "$cache" -mindepth 1 -maxdepth 1 -name "$codename-*" -exec rm -rf --one-file-system {} +
    step root "debootstrap --variant=minbase $codename into $base"
    run_logged debootstrap "$logs/debootstrap.log" \
      retry_once debootstrap --variant=minbase "$codename" "$base" "$uri" || exit
    touch "$base/.complete"
  fi
  REPLY=$base
}

# A fresh copy of the base root in folder $2, with the machine's name servers for apt.
fresh_root() {
  cp -a "$1" "$2"
  rm -f "$2/.complete"
  cp -L /etc/resolv.conf "$2/etc/resolv.conf"
}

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

# The work inside the namespaces: roots $1 (the clone's), $2 (the installed package's) and $3 (the tarball's).
inside() {
  local first=$1 second=$2 third=$3 deb
  mount --make-rprivate /
  mount_system "$first"
  mkdir -p "$first/mnt/source"
  mount --bind "$root" "$first/mnt/source"
  mount -o remount,bind,ro "$first/mnt/source"

  step root "apt-get install git in a fresh Debian $release root${lang:+, LANG=$lang}"
  run_logged git "$logs/git.log" retry_once in_root "$first" \
    sh -c 'apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y git' || return
  in_root "$first" git -c safe.directory='*' clone --quiet /mnt/source /root/zalporama
  step root "./test in the clone"
  in_root "$first" sh -c 'cd /root/zalporama && ./test' || return
  step root "./package in the clone"
  in_root "$first" sh -c 'cd /root/zalporama && ./package' || return
  from_tarball "$first" "$third" || return

  # The second root installs the package as its README says and starts it on the first root's X server:
  # it sees the first root's /tmp, and the first sees it in /mnt/installed.
  mkdir -p "$first/mnt/installed"
  mount --bind "$second" "$first/mnt/installed"
  mount_system "$second"
  mount --bind "$first/tmp" "$second/tmp"
  deb=$(cd "$first/root/zalporama/build" && echo zalporama_*.deb)
  cp "$first/root/zalporama/build/$deb" "$second/tmp/"
  step root "apt install ./$deb in a second fresh root"
  run_logged install "$logs/install.log" retry_once in_root "$second" \
    sh -c "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y /tmp/$deb" || return
  step root "the installed game started"
  in_root "$first" bash /root/zalporama/tests/install/deb_start.sh --installed /mnt/installed
}

# The clone's source tarball, made in root $1, unpacked in root $2 and packaged there: the packages come from
# the mirror first, then ./package runs with no network at all and must give the clone's package.
from_tarball() {
  local first=$1 third=$2 made=$1/root/zalporama/build tarball tree deb
  step root "scripts/source-tarball.sh in the clone"
  in_root "$first" sh -c 'cd /root/zalporama && scripts/source-tarball.sh' || return
  tarball=$(cd "$made" && echo zalporama-*.tar.gz)
  tree=${tarball%.tar.gz}
  cp "$made/$tarball" "$made/$tarball.sha256" "$third/root/"
  mount_system "$third"
  step root "the tarball checked, unpacked and its packages installed in a third fresh root"
  run_logged tarball "$logs/tarball.log" retry_once in_root "$third" bash -c "cd /root && sha256sum -c $tarball.sha256 &&
    tar -xzf $tarball && cd $tree && apt-get update && source scripts/common.sh &&
    ensure_packages \"\${RUN_PACKAGES[@]}\" \"\${PACKAGE_PACKAGES[@]}\"" || return
  step root "./package from the tarball, with no network"
  in_root "$third" unshare --net sh -c "cd /root/$tree && ./package" || return
  deb=$(cd "$made" && echo zalporama_*.deb)
  cmp -s "$made/$deb" "$third/root/$tree/build/$deb" || {
    echo "the tarball's $deb differs from the clone's: $(sha256sum "$made/$deb" "$third/root/$tree/build/$deb")" >&2
    return 1
  }
  step root "the tarball's package is the clone's: $(sha256sum "$made/$deb" | cut -c1-64)"
}

if [ "${ZALPORAMA_FRESH_INSIDE-}" = 1 ]; then
  inside "$3" "$4" "$5"
  exit
fi

ensure_packages debootstrap wget
mkdir -p "$logs"
uri=${ZALPORAMA_MIRROR:-$(mirror)}
base_root "$uri"
base=$REPLY
work=$(mktemp -d "$cache/run.XXXXXX")
trap 'rm -rf --one-file-system "$work"' EXIT
step root "three fresh copies of $base in $work"
fresh_root "$base" "$work/clone"
fresh_root "$base" "$work/installed"
fresh_root "$base" "$work/tarball"
status=0
ZALPORAMA_FRESH_INSIDE=1 unshare --mount --pid --fork --kill-child -- "$0" "$release" "$lang" "$work/clone" \
  "$work/installed" "$work/tarball" || status=$?
if [ "$status" -eq 0 ]; then
  step root "Debian $release${lang:+ with LANG=$lang}: ./test, ./package, the installed game and the tarball passed"
else
  echo "Debian $release${lang:+ with LANG=$lang}: failed (exit $status); logs in ${logs#"$root"/}/" >&2
fi
exit "$status"
