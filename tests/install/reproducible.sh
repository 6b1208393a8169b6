#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package built twice from the same sources gives the same bytes: once by ./package in one copy of the
# tree, under umask 002, in another time zone and locale, its files checked out at another time; once by
# hand (cmake, then cpack, with no SOURCE_DATE_EPOCH set) in a second copy at another path, outside git,
# its files writable by the group. Where the two differ, the first part that differs is named: the member
# of the .deb, then the file inside it. CI builds the two in fresh roots of scripts/fresh-debian.sh, which
# hands them to --compare; the two builds here are for trying it by hand.
# Usage: reproducible.sh SOURCE_DIR | reproducible.sh --compare ONE.deb TWO.deb
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
usage="usage: reproducible.sh SOURCE_DIR | reproducible.sh --compare ONE.deb TWO.deb"
need ar tar cmp sha256sum

# Names the first difference between packages $1 and $2: the ar members' headers, then each member, then
# the files of a tar member.
describe() {
  local one=$1 two=$2 member a=$tmp/x1 b=$tmp/x2
  mkdir -p "$a" "$b"
  (cd "$a" && ar x "$one")
  (cd "$b" && ar x "$two")
  # Modes, owners and times; a member's size differs with its content, which is looked into below.
  if [ "$(ar tv "$one" | awk '{$3 = ""; print}')" != "$(ar tv "$two" | awk '{$3 = ""; print}')" ]; then
    printf 'the members differ in their headers:\n%s\n--\n%s\n' "$(ar tv "$one")" "$(ar tv "$two")"
    return
  fi
  for member in $(ar t "$one"); do
    cmp -s "$a/$member" "$b/$member" && continue
    if [[ $member == *.tar.* ]]; then
      local list1 list2
      list1=$(tar -tvf "$a/$member") list2=$(tar -tvf "$b/$member")
      if [ "$list1" != "$list2" ]; then
        printf '%s: the file lists differ:\n%s\n' "$member" "$(diff <(echo "$list1") <(echo "$list2") | head -n 6)"
        return
      fi
      mkdir -p "$a/t" "$b/t"
      tar -xf "$a/$member" -C "$a/t" && tar -xf "$b/$member" -C "$b/t"
      local file
      while read -r file; do
        cmp -s "$a/t/$file" "$b/t/$file" && continue
        printf '%s: the file %s differs\n' "$member" "$file"
        # A list of the files' sums, as control.tar's md5sums, names the file whose bytes differ.
        grep -Iq . "$a/t/$file" && diff "$a/t/$file" "$b/t/$file" | grep '^[<>]' | head -n 4
        return
      done < <(cd "$a/t" && find . -type f | sort)
      printf '%s differs, its files do not (the tar or gzip headers)\n' "$member"
      return
    fi
    printf 'the member %s differs\n' "$member"
    return
  done
}

# Passes when packages $1 and $2 are the same bytes, saying so with $3; else fails naming the first part
# that differs.
same_bytes() {
  local one=$1 two=$2
  [ -f "$one" ] && [ -f "$two" ] || fail "a package is missing: $one $two"
  if cmp -s "$one" "$two"; then
    echo "PASS: $3: $(sha256sum "$one" | cut -d' ' -f1)"
    exit 0
  fi
  fail "the two packages differ: $(describe "$(realpath "$one")" "$(realpath "$two")")" "$one" "$two"
}

if [ "${1-}" = --compare ]; then
  same_bytes "${2:?$usage}" "${3:?$usage}" "$2 and $3 are the same bytes"
fi
source_dir=${1:?$usage}
need cmake cpack

# Copies the tree's own files (those git tracks, in a clone; else all but the build folders) to folder $1,
# dated $2.
copy_tree() {
  local to=$1 when=$2
  mkdir -p "$to"
  if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard) |
      (cd "$source_dir" && tar --null -T - -cf -) | tar -xf - -C "$to"
    cp -a "$source_dir/.git" "$to/.git"
  else
    (cd "$source_dir" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$to"
  fi
  find "$to" -exec touch -h -d "$when" {} +
}

first=$tmp/one/zalporama
second=$tmp/a-second-copy/of-the-tree/src
copy_tree "$first" "2001-02-03 04:05:06"
copy_tree "$second" "2023-11-12 13:14:15"
# The second copy as a source tarball unpacked by root, or a checkout under umask 002, has it: outside git,
# its files writable by the group.
rm -rf "$second/.git"
chmod -R g+w "$second"

(
  cd "$first"
  umask 002
  TZ=Asia/Tokyo LANG=C LC_ALL=C ./package >"$tmp/package.log" 2>&1
) || fail "./package failed:" "$(tail -n 20 "$tmp/package.log")"
(
  cd "$second"
  umask 022
  unset SOURCE_DATE_EPOCH
  export TZ=America/Los_Angeles LANG=C.UTF-8
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$tmp/by-hand.log" 2>&1 &&
    cmake --build build --parallel "$(nproc)" >>"$tmp/by-hand.log" 2>&1 &&
    (cd build && cpack -G DEB >>"$tmp/by-hand.log" 2>&1)
) || fail "the build by hand failed:" "$(tail -n 20 "$tmp/by-hand.log")"

one=("$first"/build/zalporama_*.deb)
two=("$second"/build/zalporama_*.deb)
same_bytes "${one[0]}" "${two[0]}" "./package and a build by hand give the same bytes"
