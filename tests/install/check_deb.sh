#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package: lintian, its control fields and files, a hardened, stripped program,
# and the window's faces among what its dependencies bring.
# Usage: check_deb.sh CASE DEB_DIR, CASE one of: lintian contents fonts
set -eu -o pipefail
case_name=${1:?usage: check_deb.sh CASE DEB_DIR}
debs=("${2:?usage: check_deb.sh CASE DEB_DIR}"/zalporama_*.deb)
deb=${debs[0]}
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/faces.sh"
[ -f "$deb" ] || fail "no package in $2"

# Errors and warnings fail; the informational and pedantic tags, should any come, are shown.
check_lintian() {
  need lintian
  local out rc=0 bad
  out=$(lintian --pedantic --display-info --color=never "$deb" 2>&1) || rc=$?
  out=$(grep -v '^running with root privileges' <<<"$out" || true)
  bad=$(grep -E '^[EW]: ' <<<"$out" || true)
  [ -z "$bad" ] || fail "lintian --pedantic on $(basename "$deb"):" "$out"
  [ "$rc" -eq 0 ] || fail "lintian exited $rc:" "$out"
  [ -z "$out" ] || printf 'lintian notes:\n%s\n' "$out"
  echo "PASS: lintian --pedantic reports no error and no warning"
}

field() { dpkg-deb -f "$deb" "$1"; }

check_contents() {
  local why=()
  [ "$(field Section)" = games ] || why+=("Section is '$(field Section)', expected games")
  local font relations
  # Liberation 2 is fonts-liberation from Debian 13 on, fonts-liberation2 before.
  IFS=, read -ra relations <<<"$(field Depends)"
  for font in "fonts-liberation (>= 1:2) | fonts-liberation2" fonts-dejavu-core; do
    printf '%s\n' "${relations[@]}" | sed 's/^ *//; s/ *$//' | grep -qxF "$font" ||
      why+=("Depends lacks the fonts '$font': $(field Depends)")
  done
  grep -qw libqt6widgets6 <<<"$(field Depends)" || why+=("Depends lacks the Qt libraries from shlibdeps: $(field Depends)")
  grep -qw qt6-wayland <<<"$(field Recommends)" || why+=("Recommends lacks qt6-wayland: $(field Recommends)")
  dpkg-deb -x "$deb" "$tmp/root"
  local exe=$tmp/root/usr/games/zalporama elf
  [ -x "$exe" ] || fail "the package holds no /usr/games/zalporama"
  [ ! -e "$tmp/root/usr/bin/zalporama" ] || why+=("a game in /usr/bin")
  [ -f "$tmp/root/usr/share/doc/zalporama/copyright" ] || why+=("no copyright file")
  [ -f "$tmp/root/usr/share/doc/zalporama/changelog.gz" ] || why+=("no changelog.gz")
  local page
  for page in man6 ru/man6; do
    [ -f "$tmp/root/usr/share/man/$page/zalporama.6.gz" ] || why+=("no manual page in /usr/share/man/$page")
  done
  # readelf's headings follow the locale (Russian has «Тип:» for Type:): read in C, whose words the checks below look for.
  elf=$(LC_ALL=C readelf -h -d -S --dyn-syms -W "$exe")
  grep -Eq 'Type: +DYN' <<<"$elf" || why+=("the program is not position independent (PIE)")
  grep -Eq 'FLAGS.*BIND_NOW' <<<"$elf" || why+=("the program is not linked with -z now")
  grep -q 'GNU_RELRO' <<<"$(LC_ALL=C readelf -l -W "$exe")" || why+=("the program has no RELRO segment")
  grep -q '__stack_chk_fail' <<<"$elf" || why+=("the program has no stack protector")
  grep -Eq '__[a-z]+_chk' <<<"$(grep -v __stack_chk_fail <<<"$elf")" || why+=("the program calls no fortified function")
  ! grep -Eq '\.symtab|\.debug_|\.comment' <<<"$elf" || why+=("the program is not stripped")
  [ ${#why[@]} -eq 0 ] || fail "$(basename "$deb"):" "${why[@]}"
  echo "PASS: section games, Depends and Recommends as needed; a stripped PIE with bind-now, RELRO, fortify, stack protector"
}

# The faces the window needs must come with the package, whatever the machine that checks it prefers: the
# fontconfig of a minimal system with only the fonts that Depends brings (its packages' faces as installed
# here, fontconfig's rules and theirs) must take a proportional face for sans-serif, the menu bar's, and have
# Liberation Sans and Serif. deb_start.sh --installed asks the same of a root where apt installed the package.
check_fonts() {
  need fc-match dpkg-query
  depended_fonts_config "$(field Depends), $(field Pre-Depends)" "$tmp/minimal" ||
    fail "the fonts of the package's Depends cannot be read here: $REPLY (./test installs them)"
  check_needed_faces env LC_ALL=C FONTCONFIG_FILE="$REPLY"
  local with="with only the fonts of its Depends (${FACES_PACKAGES[*]:-none})"
  [ ${#FACES_WHY[@]} -eq 0 ] ||
    fail "$with, the package leaves the window without its faces:" "${FACES_WHY[@]}" "Depends: $(field Depends)"
  echo "PASS: $with, sans-serif is the proportional $REPLY; Liberation Sans and Serif are there"
}

case $case_name in
  lintian | contents | fonts) "check_$case_name" ;;
  *) fail "unknown case '$case_name'" ;;
esac
