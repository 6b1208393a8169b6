#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The C++ sources are laid out as .clang-format says, by the one clang-format that scripts/common.sh names
# (CLANG_FORMAT), which ./test installs on either release: other versions lay some lines out differently.
# To lay a tree out: clang-format-19 -i $(git ls-files '*.cpp' '*.h')
# Usage: format.sh SOURCE_DIR
set -eu -o pipefail
root=${1:?usage: format.sh SOURCE_DIR}
fail() {
  echo "FAIL: $1"
  exit 1
}
source "$root/scripts/common.sh"
tool=$(command -v "$CLANG_FORMAT") ||
  fail "no $CLANG_FORMAT to check the layout with (package $CLANG_FORMAT, which ./test installs)"
cd "$root"
# A clone's sources as git lists them; a tree without git (a source tarball) is all sources, but the builds'.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\n' | sort)
fi
((${#files[@]} > 0)) || fail "no sources found in $root"
misfits=()
for file in "${files[@]}"; do
  "$tool" --dry-run --Werror "$file" >/dev/null 2>&1 || misfits+=("$file")
done
if ((${#misfits[@]} > 0)); then
  echo "FAIL: ${#misfits[@]} of ${#files[@]} sources are not laid out as .clang-format says; $tool -i them:"
  printf '  %s\n' "${misfits[@]}"
  exit 1
fi
echo "PASS: ${#files[@]} sources laid out as .clang-format says ($("$tool" --version))"
