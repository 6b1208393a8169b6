#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# "cmake --install" to /usr, /usr/local and ~/.local: the menu entry's command and icon resolve there,
# and the "uninstall" target removes every file that the install put in place.
# Usage: install_prefixes.sh BUILD_DIR VERSION
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
build=${1:?usage: install_prefixes.sh BUILD_DIR VERSION}
version=${2:?usage: install_prefixes.sh BUILD_DIR VERSION}

# name | prefix | DESTDIR (empty: none, a real install into a scratch home)
cases=(
  "system|/usr|$tmp/usr-root"
  "local|/usr/local|$tmp/usr-local-root"
  "home|$tmp/home/.local|"
)

check_prefix() {
  local prefix=$1 root=$2 entry exec_line icon found
  entry=$root$prefix/share/applications/org.zalporama.Zalporama.desktop
  [ -f "$entry" ] || { REPLY="no desktop entry at $entry"; return 1; }
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ "$exec_line" = "$prefix/games/zalporama" ] || { REPLY="Exec=$exec_line, expected $prefix/games/zalporama"; return 1; }
  [ "$("$root$exec_line" --version 2>&1)" = "zalporama $version" ] || { REPLY="Exec's $exec_line does not run"; return 1; }
  found=$(find "$root$prefix/share/icons/hicolor" -name "$icon.png" -o -name "$icon.svg" | wc -l)
  [ "$found" -eq 9 ] || { REPLY="Icon=$icon: $found of 9 icons in $prefix/share/icons/hicolor"; return 1; }
  local page
  for page in man6 ru/man6; do
    [ -f "$root$prefix/share/man/$page/zalporama.6.gz" ] || { REPLY="no manual page in $prefix/share/man/$page"; return 1; }
  done
}

for entry in "${cases[@]}"; do
  IFS='|' read -r name prefix destdir <<<"$entry"
  root=${destdir:-}
  if ! out=$(DESTDIR=$root cmake --install "$build" --prefix "$prefix" 2>&1); then
    failures+=("$name: cmake --install --prefix $prefix failed: $out")
    continue
  fi
  check_prefix "$prefix" "$root" || failures+=("$name: $REPLY")
  if ! out=$(DESTDIR=$root cmake --build "$build" --target uninstall 2>&1); then
    failures+=("$name: the uninstall target failed: $out")
    continue
  fi
  left=$(find "$root$prefix" -type f 2>/dev/null | head -5)
  [ -z "$left" ] || failures+=("$name: uninstall left files behind: $left")
done

report_cases "install and uninstall" \
  "to /usr, /usr/local and ~/.local the menu entry's command and icon resolve; uninstall removes it all"
