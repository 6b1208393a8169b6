#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Test fixture: builds the Debian package of the build folder with CPack, into a folder of its own.
# Usage: build_deb.sh BUILD_DIR OUT_DIR
set -eu -o pipefail
build=${1:?usage: build_deb.sh BUILD_DIR OUT_DIR}
out=${2:?usage: build_deb.sh BUILD_DIR OUT_DIR}
rm -rf "$out"
mkdir -p "$out"
if ! log=$(cd "$build" && cpack -G DEB -B "$out" 2>&1); then
  printf 'FAIL: cpack -G DEB failed:\n%s\n' "$log" >&2
  exit 1
fi
debs=("$out"/*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: cpack made no .deb in $out" >&2; exit 1; }
echo "PASS: built ${debs[0]}"
