#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package unpacked into a temporary root, or installed in a root of its own: its menu entry's command
# starts the game under Xvfb, with the white grid, the window class that the entry names, and a window icon in
# every installed size. Installed, the root's own fontconfig must find the faces the window needs.
# Usage: deb_start.sh DEB_DIR | deb_start.sh --installed ROOT (as root; ROOT sees this root's /tmp)
# shellcheck disable=SC2034  # the array of expected kinds is handed to e2e_check_board by name
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/faces.sh"

usage="usage: deb_start.sh DEB_DIR | deb_start.sh --installed ROOT"
where="unpacked package"
if [ "${1-}" = --installed ]; then
  root=${2:?$usage}
  where="package installed in $root"
else
  debs=("${1:?$usage}"/zalporama_*.deb)
  [ -f "${debs[0]}" ] || e2e_fail "no package in $1"
  root=$E2E_TMP/root
  dpkg-deb -x "${debs[0]}" "$root"
fi
entry=$root/usr/share/applications/org.zalporama.Zalporama.desktop
[ -f "$entry" ] || e2e_fail "the package holds no desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")

game=$root$exec_line
if [ "${1-}" = --installed ]; then
  # The game runs with the libraries and fonts of its own root, which shares this root's /tmp.
  game=$E2E_TMP/installed-game
  printf '#!/bin/sh\nexec chroot %q %q "$@"\n' "$root" "$exec_line" >"$game"
  chmod +x "$game"
fi
e2e_start_x
e2e_start_app "$game"

declare -A everywhere_white=()
e2e_until startup e2e_check_board player white everywhere_white

class=$(xprop -id "$E2E_WID" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ "$class" = "$wm_class" ] || e2e_fail "the window's X11 class is '$class', the menu entry's StartupWMClass '$wm_class'"

offered=$(xprop -len 100000000 -id "$E2E_WID" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*):.*/\1/p' | sort -n | tr '\n' ' ')
installed=$(find "$root/usr/share/icons/hicolor" -name '*.png' | sed 's|.*/\([0-9]*\)x[0-9]*/apps/.*|\1|' | sort -n | tr '\n' ' ')
[ "$offered" = "$installed" ] || e2e_fail "the window icon offers sizes '$offered', the package installs '$installed'"

faces=
if [ "${1-}" = --installed ]; then
  # The root is a minimal system with what apt brought for the package: its own fontconfig must find the faces.
  check_needed_faces chroot "$root" /usr/bin/env -i LC_ALL=C PATH=/usr/bin:/bin HOME=/root
  [ ${#FACES_WHY[@]} -eq 0 ] || e2e_fail "the $where leaves the window without its faces:" "${FACES_WHY[@]}"
  faces="; sans-serif there is the proportional $REPLY, with Liberation Sans and Serif"
fi

echo "PASS: $exec_line from the $where shows the white grid; class $class; icon sizes ${offered% }$faces"
