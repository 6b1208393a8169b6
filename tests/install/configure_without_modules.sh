#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A configure by hand without a module that the build needs stops at configure time, before any compile, and
# names the Debian package to install. A pkg-config module is hidden from pkg-config as if its package were
# not installed: pkg-config searches a folder that holds every other module of the system's. A package that
# CMake finds itself (Qt, GoogleTest, Google Benchmark) is hidden from find_package.
# Usage: configure_without_modules.sh SOURCE_DIR
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source_dir=${1:?usage: configure_without_modules.sh SOURCE_DIR}
need cmake pkg-config

# who finds it | module hidden | the Debian package that the error must name
cases=(
  "pkg-config|xcb-xinput|libxcb-xinput-dev"
  "pkg-config|xcb|libxcb1-dev"
  "pkg-config|fontconfig|libfontconfig-dev"
  "cmake|Qt6|qt6-base-dev"
  "cmake|GTest|libgtest-dev"
  "cmake|benchmark|libbenchmark-dev"
)

# Fills folder $2 with links to the .pc file of every module that pkg-config finds but module $1 (the first
# of a name wins, as pkg-config's search does).
modules_without() {
  local module=$1 dir=$2 search i
  mkdir -p "$dir"
  IFS=: read -ra search <<<"$(pkg-config --variable pc_path pkg-config)"
  for ((i = ${#search[@]} - 1; i >= 0; i--)); do
    [ -d "${search[i]}" ] && ln -sf "${search[i]}"/*.pc "$dir/" 2>/dev/null || true
  done
  rm -f "$dir/$module.pc"
}

for entry in "${cases[@]}"; do
  IFS='|' read -r finder module package <<<"$entry"
  rc=0
  mkdir -p "$tmp/$module"
  if [ "$finder" = pkg-config ]; then
    modules_without "$module" "$tmp/$module/pc"
    PKG_CONFIG_LIBDIR=$tmp/$module/pc PKG_CONFIG_PATH='' cmake -S "$source_dir" -B "$tmp/$module/build" \
      -DBUILD_TESTING=OFF >"$tmp/$module/log" 2>&1 || rc=$?
    message="pkg-config cannot find $module (Debian package $package)"
  else
    # The tests' packages are asked for only with the tests, CMake's default.
    cmake -S "$source_dir" -B "$tmp/$module/build" -DCMAKE_DISABLE_FIND_PACKAGE_"$module"=ON \
      >"$tmp/$module/log" 2>&1 || rc=$?
    message="cannot be found: install it with apt-get install $package"
  fi
  # CMake wraps its messages: the log read as one line.
  if [ "$rc" -eq 0 ]; then
    failures+=("without $module, the configure succeeded")
  elif ! tr -s ' \n' ' ' <"$tmp/$module/log" | grep -qF "$message"; then
    failures+=("without $module, the configure failed but did not name $package:" "$(tail -n 15 "$tmp/$module/log")")
  fi
done
report_cases "configure without a module" "${#cases[@]} missing modules stop the configure, naming their packages"
