#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The C++ sources are laid out as .clang-format says. Debian 12's clang-format 14 is the reference:
# other versions lay out some lines differently, so with none or another the check is skipped, and
# says why. To lay a tree out: clang-format-14 -i $(git ls-files '*.cpp' '*.h')
# Usage: format.sh SOURCE_DIR
set -eu -o pipefail
root=${1:?usage: format.sh SOURCE_DIR}
skip() {
  echo "SKIP: $1"
  exit 77
}
tool=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$tool" ] || skip "no clang-format 14 (package clang-format-14) to check the layout with"
version=$("$tool" --version | sed -n 's/.* version \([0-9]*\)\..*/\1/p')
[ "$version" = 14 ] || skip "$tool is version ${version:-unknown}; the layout is clang-format 14's"
cd "$root"
# A clone's sources as git lists them; a tree without git (a source tarball) is all sources, but the builds'.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\n' | sort)
fi
((${#files[@]} > 0)) || skip "no sources found in $root"
misfits=()
for file in "${files[@]}"; do
  "$tool" --dry-run --Werror "$file" >/dev/null 2>&1 || misfits+=("$file")
done
if ((${#misfits[@]} > 0)); then
  echo "FAIL: ${#misfits[@]} of ${#files[@]} sources are not laid out as .clang-format says; $tool -i them:"
  printf '  %s\n' "${misfits[@]}"
  exit 1
fi
echo "PASS: ${#files[@]} sources laid out as .clang-format says ($tool)"
