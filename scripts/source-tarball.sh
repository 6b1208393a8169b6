#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the source tarball of the commit checked out, for distributors: zalporama-VERSION.tar.gz in OUT_DIR
# (build/ by default), with its checksum beside it in zalporama-VERSION.tar.gz.sha256, as sha256sum -c reads
# it. The tarball is git archive's of HEAD, so its bytes depend on the commit alone; the tree it holds
# builds with the README's commands, offline but for Debian's packages, and packages to the same bytes.
# Each output appears only once whole; a failure says why in one line and leaves the folder as it was.
#   scripts/source-tarball.sh [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/common.sh"
out=${1:-$root/build}

# Stops with the one line $1.
fail() {
  echo "scripts/source-tarball.sh: $1" >&2
  exit 1
}

version=$(sed -n 's/^project(Zalporama VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || fail "no version in $root/CMakeLists.txt"
# A tree without git of its own, inside another repository, would find that one: only a clone of this
# project, whose top is this script's own, may be archived.
top=$(git -C "$root" rev-parse --show-toplevel 2>/dev/null) || top=
[ -n "$top" ] && [ "$(cd "$top" && pwd -P)" = "$(cd "$root" && pwd -P)" ] ||
  fail "$root is not a git clone of its own${top:+ (it lies inside the repository $top)}; the tarball is made from one"
git -C "$root" cat-file -e HEAD:scripts/source-tarball.sh 2>/dev/null ||
  fail "the commit checked out in $root holds no scripts/source-tarball.sh: it is not this project's"
[ -z "$(git -C "$root" status --porcelain --untracked-files=no)" ] ||
  echo "note: the tarball holds the commit $(git -C "$root" rev-parse --short HEAD), not the changes made since" >&2

name=zalporama-$version
mkdir -p "$out" || fail "cannot make the folder $out"
errors=$(mktemp)
made=("$errors")
trap 'rm -f "${made[@]}"' EXIT
# Written beside the outputs under temporary names, then renamed: a failure leaves no partial file.
tarball=$(mktemp "$out/.$name.tar.gz.XXXXXX") && made+=("$tarball") &&
  sum=$(mktemp "$out/.$name.tar.gz.sha256.XXXXXX") && made+=("$sum") || fail "cannot write in $out"
# Files 644 and programs 755, as a release's are, rather than git archive's group-writable default.
git -C "$root" -c tar.umask=022 archive --format=tar --prefix="$name/" HEAD 2>"$errors" | gzip -9n >"$tarball" ||
  fail "the tarball could not be made: $(tail -n1 "$errors" | grep . || echo "gzip could not write in $out")"
printf '%s  %s\n' "$(sha256sum <"$tarball" | cut -d' ' -f1)" "$name.tar.gz" >"$sum" || fail "cannot write in $out"
# mktemp makes its files for the owner alone; a release's are as the umask leaves them.
chmod "$(printf '%o' $((0666 & ~$(umask))))" "$tarball" "$sum"
mv -f "$tarball" "$out/$name.tar.gz" && mv -f "$sum" "$out/$name.tar.gz.sha256" || fail "cannot write in $out"
made=("$errors")
shown_path "$out/$name.tar.gz"
step tarball "made $REPLY and its .sha256 from $(git -C "$root" rev-parse --short HEAD)"
