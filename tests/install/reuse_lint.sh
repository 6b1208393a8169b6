#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the tree names its licence, as reuse lint checks. In a clone reuse asks git which files are the
# project's; a tree without git (a source tarball) is copied without its build folders and linted there.
# Usage: reuse_lint.sh SOURCE_DIR
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source_dir=${1:?usage: reuse_lint.sh SOURCE_DIR}
need reuse
tree=$source_dir
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  tree=$tmp/tree
  mkdir -p "$tree"
  (cd "$source_dir" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$tree"
fi
out=$(reuse --root "$tree" lint 2>&1) || fail "reuse lint found files without a licence:" "$out"
echo "PASS: $(tail -n 1 <<<"$out")"
