#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the source tarball of the commit checked out, for distributors: zalporama-VERSION.tar.gz in OUT_DIR
# (build/ by default), with its checksum beside it in zalporama-VERSION.tar.gz.sha256, as sha256sum -c reads
# it. The tarball is git archive's of HEAD, so its bytes depend on the commit alone; the tree it holds
# builds with the README's commands, offline but for Debian's packages, and packages to the same bytes.
#   scripts/source-tarball.sh [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/common.sh"
out=${1:-$root/build}

version=$(sed -n 's/^project(Zalporama VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "no version in $root/CMakeLists.txt" >&2; exit 1; }
git -C "$root" rev-parse --verify -q HEAD >/dev/null || { echo "$root is not a git clone with a commit" >&2; exit 1; }
[ -z "$(git -C "$root" status --porcelain --untracked-files=no)" ] ||
  echo "note: the tarball holds the commit $(git -C "$root" rev-parse --short HEAD), not the changes made since" >&2

name=zalporama-$version
mkdir -p "$out"
# Files 644 and programs 755, as a release's are, rather than git archive's group-writable default.
git -C "$root" -c tar.umask=022 archive --format=tar --prefix="$name/" HEAD | gzip -9n >"$out/$name.tar.gz"
(cd "$out" && sha256sum "$name.tar.gz" >"$name.tar.gz.sha256")
shown_path "$out/$name.tar.gz"
step tarball "made $REPLY and its .sha256 from $(git -C "$root" rev-parse --short HEAD)"
