#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without dpkg-shlibdeps, or without file, no package is made: cpack fails and says why, and the
# package step of ./package says it in one line. Each tool is hidden from cpack's search for it, as
# if its Debian package were not installed: the PATH holds every other program, and cpack looks
# nowhere else. (A mount namespace would hide the file itself, but needs privileges that a chroot
# or a container does not give.)
# Usage: package_without_tools.sh BUILD_DIR SOURCE_DIR
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
build=${1:?usage: package_without_tools.sh BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: package_without_tools.sh BUILD_DIR SOURCE_DIR}
real_cpack=$(command -v cpack)

# tool hidden | the reason given, whole
cases=(
  "dpkg-shlibdeps|dpkg-shlibdeps is missing (install dpkg-dev): without it the package would depend on none of the libraries it links, and could not start"
  "file|file is missing (install file): without it CPack cannot tell the programs whose libraries the package needs"
)

# Fills folder $2 with links to every program on the PATH but tool $1 (the first of a name wins),
# and a cpack that searches that PATH alone, not the system's own folders as well.
path_without() {
  local tool=$1 bin=$2 dir dirs i
  mkdir -p "$bin"
  IFS=: read -ra dirs <<<"$PATH"
  for ((i = ${#dirs[@]} - 1; i >= 0; i--)); do
    dir=${dirs[i]}
    [ -d "$dir" ] && ln -sf "$dir"/* "$bin/" 2>/dev/null || true
  done
  rm -f "$bin/$tool" "$bin/cpack"
  printf '#!/bin/sh\nexec %q -D CMAKE_FIND_USE_CMAKE_SYSTEM_PATH=FALSE "$@"\n' "$real_cpack" >"$bin/cpack"
  chmod +x "$bin/cpack"
}

for entry in "${cases[@]}"; do
  IFS='|' read -r tool reason <<<"$entry"
  out=$tmp/$tool
  path_without "$tool" "$out/bin"
  rc=0
  (cd "$build" && PATH=$out/bin cpack -G DEB -B "$out/cpack") >"$out/cpack.log" 2>&1 || rc=$?
  why=()
  [ "$rc" -ne 0 ] || why+=("cpack succeeded without $tool")
  ! compgen -G "$out/cpack/*.deb" >/dev/null || why+=("cpack made $(basename "$out"/cpack/*.deb) without $tool")
  # CMake wraps the reason over indented lines; its first words start the first of them.
  grep -qF -- "  ${reason%% without*}" "$out/cpack.log" ||
    why+=("cpack did not say \"${reason%% without*}\":" "$(tail -n 6 "$out/cpack.log")")

  rc=0
  (PATH=$out/bin && source "$source_dir/scripts/common.sh" && make_package "$build" "$out/step") \
    >"$out/step.out" 2>"$out/step.err" || rc=$?
  [ "$rc" -ne 0 ] || why+=("the package step succeeded without $tool")
  ! compgen -G "$out/step/*.deb" >/dev/null || why+=("the package step made a package without $tool")
  expected="package failed: $reason (cpack's output is in $out/step/logs/package.log)"
  [ "$(cat "$out/step.err")" = "$expected" ] ||
    why+=("the package step's error is not the one line \"$expected\":" "$(cat "$out/step.err")")
  for w in "${why[@]}"; do failures+=("without $tool: $w"); done
done

report_cases "packages made without their tools" \
  "without dpkg-shlibdeps or file, cpack fails and the package step says why in one line; no package is made"
