# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the install and package checks, sourced under "set -eu -o pipefail": a scratch folder $tmp
# removed on exit, failing with details, and the failures of a table of cases reported together.

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zalporama-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=()

# Fails the test with the message $1 and the detail lines that follow it.
fail() {
  printf 'FAIL: %s\n' "$1" >&2
  shift
  [ $# -eq 0 ] || printf '  %s\n' "$@" >&2
  exit 1
}

need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "'$tool' is not installed (scripts/common.sh lists the packages)"
  done
}

# Fails with the entries of "failures", gathered case by case, under the title $1; passes with $2.
report_cases() {
  [ ${#failures[@]} -eq 0 ] || fail "$1" "${failures[@]}"
  echo "PASS: $2"
}
