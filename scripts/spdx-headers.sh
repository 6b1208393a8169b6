#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every file of the repository that lacks one the licence header that REUSE asks for, in
# the file's own comment syntax; files that cannot hold a comment get a FILE.license beside them.
# Idempotent: a file that already names its licence is left alone. Usage: scripts/spdx-headers.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# REUSE-IgnoreStart
readonly COPYRIGHT='SPDX-FileCopyrightText: 2026 The Zalporama developers'
readonly LICENSE='SPDX-License-Identifier: GPL-3.0-or-later'
# REUSE-IgnoreEnd

# Writes the two lines with the comment markers $2 and $3 into file $1, after its first line when $4 is
# "after-first" (a shebang, an XML declaration, the XPM magic), else on top.
add_header() {
  local file=$1 open=$2 close=$3 where=$4 tmp
  tmp=$(mktemp)
  {
    if [ "$where" = after-first ]; then head -n1 "$file"; fi
    printf '%s%s%s\n%s%s%s\n' "$open" "$COPYRIGHT" "$close" "$open" "$LICENSE" "$close"
    if [ "$where" = after-first ]; then tail -n +2 "$file"; else cat "$file"; fi
  } >"$tmp"
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
  echo "header: $file"
}

sidecar() {
  [ -e "$1.license" ] && return 0
  printf '%s\n%s\n' "$COPYRIGHT" "$LICENSE" >"$1.license"
  echo "sidecar: $1.license"
}

unknown=()
while IFS= read -r file; do
  [ -f "$file" ] || continue
  # Licensed elsewhere: the licence texts, the sidecars, and what .reuse/dep5 covers.
  case $file in LICENSES/* | *.license | .reuse/dep5 | fuzz/corpus/*) continue ;; esac
  # REUSE-IgnoreStart
  grep -q 'SPDX-License-Identifier:' "$file" 2>/dev/null && continue
  # REUSE-IgnoreEnd
  first=$(head -n1 "$file")
  case $file in
    *.png | *.jpg | *.json | packaging/copyright | packaging/changelog) sidecar "$file" ;;
    *.cpp | *.h) add_header "$file" '// ' '' top ;;
    *.xpm) add_header "$file" '/* ' ' */' after-first ;;
    *.xml | *.xml.in | *.svg)
      if [[ $first == '<?xml'* ]]; then add_header "$file" '<!-- ' ' -->' after-first
      else add_header "$file" '<!-- ' ' -->' top; fi ;;
    *.md) add_header "$file" '<!-- ' ' -->' top ;;
    *.[1-9] | *.[1-9].in) add_header "$file" '.\" ' '' top ;;
    *)
      if [[ $first == '#!'* ]]; then
        add_header "$file" '# ' '' after-first
      elif [[ $file == *CMakeLists.txt || $file == *.cmake || $file == *.sh || $file == *.desktop* ||
        $file == *.yml || $file == *.yaml || $(basename "$file") == .* ]]; then
        add_header "$file" '# ' '' top
      else
        unknown+=("$file")
      fi
      ;;
  esac
done < <(git ls-files --cached --others --exclude-standard)

if [ ${#unknown[@]} -gt 0 ]; then
  printf 'no comment syntax known for these files; add their header by hand or a .license beside them:\n' >&2
  printf '  %s\n' "${unknown[@]}" >&2
  exit 1
fi
