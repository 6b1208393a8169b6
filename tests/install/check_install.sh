#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks one aspect of a staged install with the tools that distributions and software centres use.
# Usage: check_install.sh CASE STAGE_DIR SOURCE_DIR, CASE one of: desktop metainfo compose icons man copyright
set -eu -o pipefail
case_name=${1:?usage: check_install.sh CASE STAGE_DIR SOURCE_DIR}
stage=${2:?}
source_dir=${3:?}
readonly APP_ID=org.zalporama.Zalporama
readonly SIZES=(16 22 24 32 48 64 128 256)
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Fails unless the command prints nothing at all, on either stream, and succeeds.
silent() {
  local out rc=0
  out=$("$@" 2>&1) || rc=$?
  [ "$rc" -eq 0 ] && [ -z "$out" ] || fail "$* (exit $rc) said:" "$out"
}

desktop_value() { # the value of key $2 in desktop entry $1
  sed -n "s/^$2=//p" "$1" | head -n1
}

check_desktop() {
  need desktop-file-validate
  local entry=$stage/usr/share/applications/$APP_ID.desktop exec icon
  [ -f "$entry" ] || fail "no desktop entry $entry"
  silent desktop-file-validate "$entry"
  exec=$(desktop_value "$entry" Exec)
  icon=$(desktop_value "$entry" Icon)
  [ "$exec" = /usr/games/zalporama ] || fail "Exec is '$exec', expected /usr/games/zalporama"
  [ -x "$stage$exec" ] || fail "Exec names $exec, which the install does not hold"
  [ "$icon" = "$APP_ID" ] || fail "Icon is '$icon', expected the id $APP_ID"
  [ "$(desktop_value "$entry" StartupWMClass)" = zalporama ] || fail "StartupWMClass is not the window class zalporama"
  echo "PASS: desktop entry valid; Exec, Icon and StartupWMClass as installed"
}

# The notes of appstreamcli that the metainfo is known to give, each for its reason; any other note fails.
# validate says "P: ID:LINE: TAG", compose's report lists "- tag: asv-TAG".
readonly ACCEPTED_NOTES=(
  # The id names the desktop entry and the icons; AppStream would have it lower case.
  cid-contains-uppercase-letter
  # Both developer forms are given, so that each AppStream reads one: 0.16 knows no developer block...
  unknown-tag
  # ...and 1.0 deprecates developer_name.
  developer-name-tag-deprecated
  # AppStream 1.0 wants a homepage, which the project does not have yet.
  url-homepage-missing
)

# The notes in appstreamcli's output $1 that ACCEPTED_NOTES leave: the unknown-tag note only for the developer
# block, the id note only for the id.
unexpected_notes() {
  local tag pattern=
  for tag in "${ACCEPTED_NOTES[@]}"; do
    case $tag in
      unknown-tag) pattern+="|unknown-tag developer" ;;
      cid-contains-uppercase-letter) pattern+="|$tag $APP_ID" ;;
      *) pattern+="|$tag" ;;
    esac
  done
  grep -E '^[EWIP]:' <<<"$1" | grep -Ev "^[EWIP]: $APP_ID:[0-9~]*: (${pattern#|})\$" || true
}

check_metainfo() {
  need appstreamcli
  local file=$stage/usr/share/metainfo/$APP_ID.metainfo.xml out rc=0 rest
  [ -f "$file" ] || fail "no metainfo $file"
  out=$(appstreamcli validate --pedantic --no-net --no-color "$file" 2>&1) || rc=$?
  # Software centres search the metainfo's keywords, menus the desktop entry's: the one covers the other.
  local entry=$stage/usr/share/applications/$APP_ID.desktop lang key word
  for lang in "" ru; do
    key=Keywords${lang:+[$lang]}
    while IFS= read -r word; do
      [ -n "$word" ] || continue
      if [ -z "$lang" ]; then
        grep -qxF "    <keyword>$word</keyword>" "$file"
      else
        grep -qxF "    <keyword xml:lang=\"$lang\">$word</keyword>" "$file"
      fi || fail "the desktop entry's keyword '$word'${lang:+ ($lang)} is not among the metainfo's"
    done < <(grep -F "$key=" "$entry" | grep "^$(sed 's/[][]/\\&/g' <<<"$key")=" | cut -d= -f2- | tr ';' '\n')
  done
  rest=$(unexpected_notes "$out")
  # Exit status 3 is a warning, which only the missing homepage may be.
  [ -z "$rest" ] && { [ "$rc" -eq 0 ] || { [ "$rc" -eq 3 ] && ! grep -q '^E:' <<<"$out"; }; } ||
    fail "appstreamcli validate --pedantic (exit $rc) said:" "$out"
  echo "PASS: metainfo validates pedantically (notes, each known: $(grep -oE '^[EWIP]: [^ ]* [^ ]*' <<<"$out" |
    awk '{print $3}' | paste -sd' '))"
}

check_compose() {
  need appstreamcli
  [ -d /usr/lib/x86_64-linux-gnu/appstream-compose ] || command -v appstreamcli-compose >/dev/null ||
    appstreamcli compose --help >/dev/null 2>&1 || fail "appstreamcli compose is missing (package appstream-compose)"
  local out rc=0 catalogue
  out=$(appstreamcli compose --no-net --no-color --origin zalporama --result-root="$tmp/out" \
    --hints-dir="$tmp/hints" --print-report=full "$stage" 2>&1) || rc=$?
  [ "$rc" -eq 0 ] || fail "appstreamcli compose failed (exit $rc):" "$out"
  catalogue=$(zcat "$tmp/out/usr/share/swcatalog/xml/zalporama.xml.gz")
  grep -q "<id>$APP_ID</id>" <<<"$catalogue" || fail "the catalogue holds no component $APP_ID:" "$catalogue"
  local size
  for size in 64 128; do
    grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">$APP_ID.png</icon>" <<<"$catalogue" ||
      fail "the catalogue names no cached ${size}px icon:" "$catalogue"
    [ -f "$tmp/out/usr/share/swcatalog/icons/zalporama/${size}x$size/$APP_ID.png" ] ||
      fail "compose exported no ${size}px icon"
  done
  # The YAML report lists the hints of each component as "- tag: NAME".
  local hints accepted
  accepted=$(printf 'asv-%s\n' "${ACCEPTED_NOTES[@]}")
  hints=$(cat "$tmp"/hints/*.yaml 2>/dev/null | sed -n 's/^ *- tag: //p' | grep -vxF "$accepted" || true)
  [ -z "$hints" ] || fail "compose left hints:" $hints
  echo "PASS: compose yields the component with its 64 and 128 px icons (no hint but the known notes)"
}

# Each PNG must be ImageMagick's own whole-number pixel replication of a drawing, centred; the SVG,
# rendered by librsvg, must give the same pixels as the PNGs.
check_icons() {
  need convert compare identify rsvg-convert
  local dir=$stage/usr/share/icons/hicolor size png drawing factor scaled diff
  for size in "${SIZES[@]}"; do
    png=$dir/${size}x$size/apps/$APP_ID.png
    [ -f "$png" ] || fail "no ${size}px icon at $png"
    [ "$(identify -format '%w %h' "$png")" = "$size $size" ] || fail "$png is not $size x $size"
    # The drawing and factor that fill the most of the square, the 32 px drawing on a tie.
    if ((size / 32 * 32 >= size / 16 * 16)); then drawing=$source_dir/data/zalporama.xpm factor=$((size / 32))
    else drawing=$source_dir/data/zalporama-16.xpm factor=$((size / 16)); fi
    scaled=$tmp/expected-$size.png
    convert "$drawing" -scale "$((factor * 100))%" -background none -gravity center -extent "${size}x$size" "PNG32:$scaled"
    diff=$(compare -metric AE "$png" "$scaled" null: 2>&1 || true)
    [ "$diff" = 0 ] || fail "${size}px icon differs from $(basename "$drawing") scaled by $factor in $diff pixels"
  done
  local svg=$dir/scalable/apps/$APP_ID.svg
  [ -f "$svg" ] || fail "no scalable icon at $svg"
  for size in 32 64 256; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$tmp/svg-$size.png" || fail "librsvg cannot render $svg"
    diff=$(compare -metric AE "$tmp/svg-$size.png" "$dir/${size}x$size/apps/$APP_ID.png" null: 2>&1 || true)
    [ "$diff" = 0 ] || fail "the SVG rendered at ${size}px differs from the PNG in $diff pixels"
  done
  echo "PASS: ${SIZES[*]} px icons are whole-number scalings of the drawings; the SVG renders to the same pixels"
}

# Each page as man finds and shows it to a reader: page | man's locale (its charset sets groff's
# device; C is ASCII) | the language asked for | a sentence that must show, every word of it.
readonly MAN_READINGS=(
  "English|C||The menu Igra offers Novaya igra (also F2) and Vykhod."
  "English|C.UTF-8||The menu Игра offers Новая игра (also F2) and Выход."
  "Russian|C.UTF-8|ru_RU.UTF-8|В меню Игра есть команды Новая игра (также F2) и Выход."
)

check_man() {
  need man
  local dir=$stage/usr/share/man page out reading name locale language sentence
  for page in "$dir/man6/zalporama.6.gz" "$dir/ru/man6/zalporama.6.gz"; do
    [ -f "$page" ] || fail "no manual page at $page"
    # As lintian reads it: every warning of groff counts.
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
      failures+=("man cannot render $page: $out")
    [ -z "$out" ] || failures+=("man warns about $page as lintian reads it: $out")
  done
  for reading in "${MAN_READINGS[@]}"; do
    IFS='|' read -r name locale language sentence <<<"$reading"
    # A wide page keeps the sentence on one line, without the spaces of justified text.
    out=$(env -i PATH="$PATH" LC_ALL="$locale" MANPATH="$dir" MANWIDTH=300 \
      man --warnings ${language:+-L "$language"} 6 zalporama 2>&1) ||
      failures+=("$name page in $locale: man failed: $out")
    grep -q '^troff' <<<"$out" && failures+=("$name page in $locale: $(grep '^troff' <<<"$out" | head -3)")
    grep -qF -- "$sentence" <<<"$out" ||
      failures+=("$name page in $locale lacks \"$sentence\":" "$(grep -m1 -F -- "F2" <<<"$out")")
    if [ "$locale" = C ] && LC_ALL=C grep -q '[^ -~]' <<<"$out"; then
      failures+=("$name page in $locale shows bytes beyond ASCII: $(LC_ALL=C grep -m1 '[^ -~]' <<<"$out")")
    fi
  done
  report_cases "manual pages" \
    "zalporama(6) in English and in Russian renders without a warning; every word shows in C and in UTF-8"
}

# The copyright file speaks of the source tree as shipped: each Files: pattern names files of it, and the file
# installed is that one.
check_copyright() {
  local file=$source_dir/packaging/copyright pattern matched
  local installed=$stage/usr/share/doc/zalporama/copyright
  cmp -s "$file" "$installed" || failures+=("the installed $installed is not $file")
  while read -r pattern; do
    matched=$(cd "$source_dir" && compgen -G "$pattern" | head -n1 || true)
    [ -n "$matched" ] || failures+=("Files: $pattern names no file of the source tree")
  done < <(sed -n 's/^Files: //p' "$file" | tr ' ' '\n' | grep -v '^$')
  report_cases "copyright" "every Files: pattern of the copyright file names files of the source tree"
}

case $case_name in
  desktop | metainfo | compose | icons | man | copyright) "check_$case_name" ;;
  *) fail "unknown case '$case_name'" ;;
esac
