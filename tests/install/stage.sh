#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Test fixture: installs the build into a fresh staging root, as a package would lay it out under /usr.
# Usage: stage.sh BUILD_DIR STAGE_DIR
set -eu -o pipefail
build=${1:?usage: stage.sh BUILD_DIR STAGE_DIR}
stage=${2:?usage: stage.sh BUILD_DIR STAGE_DIR}
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
echo "PASS: staged in $stage"
