# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The faces the window needs of fontconfig, and the fontconfig of a minimal system that has only the fonts a
# package's Depends bring. Sourced by check_deb.sh and deb_start.sh; the functions fail nothing themselves, they
# leave their findings in FACES_WHY and REPLY.

# Checks the faces the window needs, asking fontconfig through the command "$@" (fc-match, realpath and
# dpkg-query are run after it: "env FONTCONFIG_FILE=…", or chroot into another root): a proportional face for
# sans-serif, in which Qt draws the menu bar (a minimal system with only the Liberation fonts takes Liberation
# Mono), and the window's own Liberation Sans and Liberation Serif. Fills FACES_WHY with what is amiss;
# REPLY := sans-serif's face and the package that holds it.
check_needed_faces() {
  local family face spacing file owner
  FACES_WHY=()
  for family in "Liberation Sans" "Liberation Serif"; do
    face=$("$@" fc-match -f '%{family}' "$family")
    [[ $face == *"$family"* ]] || FACES_WHY+=("$family is missing: fontconfig takes ${face:-no face} for it")
  done
  face=$("$@" fc-match sans-serif)
  file=$("$@" fc-match -f '%{file}' sans-serif)
  if [ -z "$file" ]; then
    FACES_WHY+=("fontconfig has no face at all for sans-serif, the menu bar's")
    REPLY="no face"
    return 0
  fi
  # fontconfig names no spacing for a proportional face; 100 is monospaced, 90 dual-width.
  spacing=$("$@" fc-match -f '%{spacing}' sans-serif)
  [ -z "$spacing" ] || [ "$spacing" = 0 ] ||
    FACES_WHY+=("fontconfig takes a monospaced face (spacing $spacing) for sans-serif, the menu bar's: $face")
  owner=$("$@" dpkg-query -S "$("$@" realpath "$file")" 2>/dev/null | cut -d: -f1) || owner="no package"
  REPLY="$face from $owner"
}

# The packages of Debian's fonts (named fonts-*) that the relations $1 (a Depends field) bring, with the fonts
# that those depend on in turn, as installed here: the first alternative of each relation installed in a version
# that satisfies it, unless one already brought satisfies it, as apt chooses. In FACES_PACKAGES; fails with the
# reason in REPLY when a relation has no alternative installed here.
depended_font_packages() {
  local queue=() more=() relation names pkg
  IFS=, read -ra queue <<<"$(tr '\n' ' ' <<<"$1")"
  FACES_PACKAGES=()
  while [ ${#queue[@]} -gt 0 ]; do
    relation=${queue[0]}
    queue=("${queue[@]:1}")
    names=$(tr '|' '\n' <<<"$relation" | sed 's/(.*//; s/:.*//; s/ //g')
    grep -q '^fonts-' <<<"$names" || continue
    for pkg in "${FACES_PACKAGES[@]}"; do
      grep -qxF "$pkg" <<<"$names" && continue 2
    done
    installed_alternative "$relation" || { REPLY="no package of '$relation' is installed here"; return 1; }
    FACES_PACKAGES+=("$REPLY")
    IFS=, read -ra more <<<"$(dpkg-query -W -f='${Depends}, ${Pre-Depends}' "$REPLY")"
    queue+=("${more[@]}")
  done
}

# REPLY := the first alternative of relation $1 ("a (>= 1:2) | b") installed here in a version that satisfies it.
installed_alternative() {
  local alternatives alternative name op version status
  IFS='|' read -ra alternatives <<<"$1"
  for alternative in "${alternatives[@]}"; do
    read -r name op version <<<"$(tr -d '()' <<<"$alternative")"
    name=${name%%:*}
    status=$(dpkg-query -W -f='${Status} ${Version}' "$name" 2>/dev/null) || continue
    [[ $status == "install ok installed "* ]] || continue
    [ -z "$op" ] || dpkg --compare-versions "${status##* }" "$op" "$version" || continue
    REPLY=$name
    return 0
  done
  return 1
}

# Writes into folder $2 the fontconfig of a minimal system with only the fonts that the relations $1 (a Depends
# field) bring: their faces, and the rules of fontconfig's own package and of theirs, without a user's or an
# administrator's own settings. REPLY := its fonts.conf, for FONTCONFIG_FILE; fails with the reason in REPLY.
depended_fonts_config() {
  local out=$2 pkg path
  depended_font_packages "$1" || return
  mkdir -p "$out/faces" "$out/conf.d" "$out/cache"
  while IFS= read -r path; do
    [ -f "$path" ] || continue
    mkdir -p "$out/faces${path%/*}"
    ln -s "$path" "$out/faces$path"
  done < <([ ${#FACES_PACKAGES[@]} -eq 0 ] || dpkg-query -L "${FACES_PACKAGES[@]}" | grep '^/usr/share/fonts/')
  while IFS= read -r path; do
    [ -e "$path" ] || continue
    case ${path##*/} in *-user.conf | *-local.conf) continue ;; esac
    ln -s "$path" "$out/conf.d/"
  done < <(dpkg-query -L fontconfig-config "${FACES_PACKAGES[@]}" | grep '^/etc/fonts/conf\.d/[0-9][^/]*\.conf$')
  cat >"$out/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$out/faces</dir>
  <cachedir>$out/cache</cachedir>
  <include ignore_missing="yes">$out/conf.d</include>
</fontconfig>
EOF
  REPLY=$out/fonts.conf
}
