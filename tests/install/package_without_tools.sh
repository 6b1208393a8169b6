#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without dpkg-shlibdeps, or without file, no package is made: cpack fails and says why, and the
# package step of ./package says it in one line. Each tool is hidden in a mount namespace of its
# own by /dev/null mounted over it, as if its Debian package were not installed.
# Usage: package_without_tools.sh BUILD_DIR SOURCE_DIR
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# tool hidden | the reason given, whole
cases=(
  "dpkg-shlibdeps|dpkg-shlibdeps is missing (install dpkg-dev): without it the package would depend on none of the libraries it links, and could not start"
  "file|file is missing (install file): without it CPack cannot tell the programs whose libraries the package needs"
)

# Run inside the namespace: hides tool $3, then packs build folder $1 with cpack into $4/cpack and
# with the package step of the scripts in source folder $2 into $4/step, leaving the exit statuses
# and the output in $4.
hidden_run() {
  local build=$1 source_dir=$2 tool=$3 out=$4 path rc
  path=$(command -v "$tool") || { echo "$tool is not installed" >"$out/setup"; return 0; }
  mount --bind /dev/null "$path" 2>"$out/setup" || return 0
  rc=0
  (cd "$build" && cpack -G DEB -B "$out/cpack") >"$out/cpack.log" 2>&1 || rc=$?
  echo "$rc" >"$out/cpack.rc"
  rc=0
  (source "$source_dir/scripts/common.sh" && make_package "$build" "$out/step") >"$out/step.out" 2>"$out/step.err" ||
    rc=$?
  echo "$rc" >"$out/step.rc"
}

if [ "${1-}" = --hidden ]; then
  shift
  hidden_run "$@"
  exit 0
fi
build=${1:?usage: package_without_tools.sh BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: package_without_tools.sh BUILD_DIR SOURCE_DIR}

for entry in "${cases[@]}"; do
  IFS='|' read -r tool reason <<<"$entry"
  out=$tmp/$tool
  mkdir -p "$out"
  if ! unshare --mount --map-root-user bash "$0" --hidden "$build" "$source_dir" "$tool" "$out" 2>"$out/unshare"; then
    fail "cannot hide $tool in a mount namespace of its own:" "$(cat "$out/unshare")"
  fi
  [ ! -s "$out/setup" ] && [ -f "$out/cpack.rc" ] || fail "cannot hide $tool:" "$(cat "$out/setup")"
  why=()
  [ "$(cat "$out/cpack.rc")" -ne 0 ] || why+=("cpack succeeded without $tool")
  ! compgen -G "$out/cpack/*.deb" >/dev/null || why+=("cpack made $(basename "$out"/cpack/*.deb) without $tool")
  # CMake wraps the reason over indented lines; its first words start the first of them.
  grep -qF -- "  ${reason%% without*}" "$out/cpack.log" || why+=("cpack did not say \"${reason%% without*}\": $(tail -n 6 "$out/cpack.log")")
  [ "$(cat "$out/step.rc")" -ne 0 ] || why+=("the package step succeeded without $tool")
  ! compgen -G "$out/step/*.deb" >/dev/null || why+=("the package step made a package without $tool")
  expected="package failed: $reason (cpack's output is in $out/step/logs/package.log)"
  [ "$(cat "$out/step.err")" = "$expected" ] ||
    why+=("the package step's error is not the one line \"$expected\":" "$(cat "$out/step.err")")
  for w in "${why[@]}"; do failures+=("without $tool: $w"); done
done

report_cases "packages made without their tools" \
  "without dpkg-shlibdeps or file, cpack fails and the package step says why in one line; no package is made"
