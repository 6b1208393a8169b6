#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The steps that ./run, ./test and ./package share show one line each and keep the full output in
# a log; a failing step shows the log's last lines and names it; the source tarball is made only from
# the project's own clone, and only whole. The scripts run from a copy of
# scripts/ in a scratch clone, so that their logs land there, with apt-get, dpkg-query and sudo
# stood in for by stubs.
# Usage: script_steps.sh SOURCE_DIR
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source_dir=${1:?usage: script_steps.sh SOURCE_DIR}

clone=$tmp/clone
mkdir -p "$clone/scripts" "$tmp/bin"
cp "$source_dir/scripts/common.sh" "$source_dir/scripts/preset-folder.cmake" "$clone/scripts/"
# dpkg-query -W -f=FORMAT PACKAGE... reports those of the packages named in $INSTALLED, one line each in
# the format that ensure_packages asks for, and fails as dpkg-query does when it knows some not; apt-get
# talks as much as a first install does and exits with $APT_STATUS; sudo runs the command as it is.
cat >"$tmp/bin/dpkg-query" <<'EOF'
#!/bin/sh
[ "$1" = -W ] && [ "$2" = '-f=${Package} ${Status}\n' ] || { echo "dpkg-query stub: unexpected $*" >&2; exit 2; }
shift 2
status=0
for pkg; do
  case " $INSTALLED " in *" $pkg "*) printf '%s install ok installed\n' "$pkg" ;; *) status=1 ;; esac
done
exit "$status"
EOF
cat >"$tmp/bin/apt-get" <<'EOF'
#!/bin/sh
[ "$1" = update ] && exit 0
seq -f 'Unpacking package %g ...' 800
echo 'debconf: delaying package configuration, since apt-utils is not installed'
[ "$APT_STATUS" -eq 0 ] || echo 'E: Sub-process /usr/bin/dpkg returned an error code (1)'
exit "$APT_STATUS"
EOF
printf '#!/bin/sh\nexec "$@"\n' >"$tmp/bin/sudo"
chmod +x "$tmp/bin"/*

# Runs the shell code $1 with the scripts' functions, leaving its output in $tmp/out and $tmp/err;
# REPLY is its exit status.
steps() {
  REPLY=0
  PATH="$tmp/bin:$PATH" bash -c "set -euo pipefail; source '$clone/scripts/common.sh'; $1" \
    >"$tmp/out" 2>"$tmp/err" </dev/null || REPLY=$?
}

# Appends to failures, under case $1, why the output differs: status $2, the exact standard output
# $3, and standard error, which must be empty when $4 is, else hold every fixed string in $4
# (separated by "|").
expect() {
  local name=$1 status=$2 out=$3 err=$4 want
  [ "$REPLY" -eq "$status" ] || failures+=("$name: exit status $REPLY, expected $status")
  [ "$(cat "$tmp/out")" = "$out" ] || failures+=("$name: printed" "$(head -c 600 "$tmp/out")" "expected" "$out")
  if [ -z "$err" ]; then
    [ ! -s "$tmp/err" ] || failures+=("$name: unexpected standard error:" "$(head -c 600 "$tmp/err")")
  fi
  local IFS='|'
  for want in $err; do
    grep -qF -- "$want" "$tmp/err" || failures+=("$name: standard error lacks \"$want\":" "$(head -c 600 "$tmp/err")")
  done
}

log=build/logs/packages.log
# name | packages reported installed | apt-get's status | exit status | standard output | standard error
cases=(
  "all installed|cmake g++|0|0|packages: the 2 needed are installed|"
  "install|cmake|0|0|packages: installing 1 missing, apt's output in $log|"
  "install fails|cmake|100|100|packages: installing 1 missing, apt's output in $log|packages failed (exit 100); the last lines of $log:|    E: Sub-process /usr/bin/dpkg returned an error code (1)|packages failed; its full output is in $log"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name installed apt_status status out err <<<"$entry"
  rm -rf "$clone/build"
  INSTALLED=$installed APT_STATUS=$apt_status steps 'ensure_packages cmake g++; echo after'
  # A failure ends the script; a success lets it go on.
  [ "$status" -eq 0 ] && out+=$'\nafter'
  expect "packages, $name" "$status" "$out" "$err"
  if [ "$name" != "all installed" ]; then
    [ "$(grep -c '^Unpacking' "$clone/$log" 2>/dev/null)" = 800 ] || failures+=("packages, $name: apt's output is not all in $log")
  fi
done

# The clone is a project of one source file, which compiles unless the file says otherwise, with
# presets that give their build folder in each way that CMake takes it.
printf 'cmake_minimum_required(VERSION 3.25)\nproject(steps CXX)\nadd_executable(steps steps.cpp)\n' >"$clone/CMakeLists.txt"
cat >"$clone/CMakePresets.json" <<'EOF'
{
  "version": 6,
  "configurePresets": [
    {"name": "base", "hidden": true, "cacheVariables": {"CMAKE_BUILD_TYPE": "Release"}},
    {"name": "steps", "inherits": "base", "binaryDir": "${sourceDir}/build"},
    {"name": "other", "hidden": true, "binaryDir": "${sourceDir}/build-other"},
    {"name": "inherited", "inherits": ["base", "other"]},
    {"name": "nowhere", "inherits": "base"}
  ],
  "buildPresets": [
    {"name": "steps", "configurePreset": "steps"},
    {"name": "inherited", "configurePreset": "inherited"}
  ]
}
EOF
jobs=$(nproc)
# name | preset | the source compiles | exit status | the build folder (empty: none found) | standard error
# (as above)
cases=(
  "configure and build|steps|yes|0|build|"
  "a folder inherited from the second parent|inherited|yes|0|build-other|"
  "a build that fails|steps|no|2|build|build failed (exit 2); the last lines of build/logs/build.log:|steps.cpp:1:21: error: |build failed; its full output is in build/logs/build.log"
  "no such preset|missing|yes|1||configure failed: CMakePresets.json has no configure preset \"missing\""
  "a preset with no folder|nowhere|yes|1||configure failed: The configure preset \"nowhere\" names no binaryDir"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name preset compiles status folder err <<<"$entry"
  if [ "$compiles" = yes ]; then
    echo 'int main() { return 0; }' >"$clone/steps.cpp"
  else
    echo 'int main() { return missing_name; }' >"$clone/steps.cpp"
  fi
  out=
  [ -z "$folder" ] || out="configure: $folder/ by the preset $preset
build: $folder/ with $jobs jobs"
  steps "configure_and_build '$clone' $preset"
  expect "$name" "$status" "$out" "$err"
  [ -z "$folder" ] || grep -qs 'Build files have been written' "$clone/$folder/logs/configure.log" ||
    failures+=("$name: configure's output is not in $folder/logs/configure.log")
  [ "$status" -ne 0 ] || grep -qs 'Built target steps' "$clone/$folder/logs/build.log" ||
    failures+=("$name: the build's output is not in $folder/logs/build.log")
done

# scripts/source-tarball.sh archives only a clone of this project whose top is its own, and writes each
# output only once whole. The tree is just what it reads: the version's line and the scripts.
tree_at() {
  mkdir -p "$1/scripts"
  cp "$source_dir/scripts/source-tarball.sh" "$source_dir/scripts/common.sh" "$1/scripts/"
  echo 'project(Zalporama VERSION 1.2.3 LANGUAGES CXX)' >"$1/CMakeLists.txt"
}
# Folder $1 made a repository, with its files, or those named after it, committed.
commit_in() {
  local where=$1
  shift
  git -c init.defaultBranch=main init -q "$where"
  git -C "$where" add -- "${@:-.}"
  git -C "$where" -c user.name=steps -c user.email=steps@zalporama.invalid commit -qm tree
}
# gzip stands in for one that cannot write its output.
mkdir -p "$tmp/no-gzip"
printf '#!/bin/sh\ncat >/dev/null\nexit 1\n' >"$tmp/no-gzip/gzip"
chmod +x "$tmp/no-gzip/gzip"
tarball=zalporama-1.2.3.tar.gz
# name | where the tree lies | exit status | what the output folder holds afterwards | standard error
cases=(
  "a clone of the project|clone|0|$tarball $tarball.sha256|"
  "a tree inside another repository|enclosed|1||is not a git clone of its own (it lies inside the repository"
  "a tree outside any repository|loose|1||is not a git clone of its own; the tarball is made from one"
  "a clone of another project|foreign|1||holds no scripts/source-tarball.sh: it is not this project's"
  "gzip cannot write: the older outputs stay|no-gzip|1|$tarball $tarball.sha256|the tarball could not be made"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name where status holds err <<<"$entry"
  base=$tmp/tarball/$where out_dir=$tmp/tarball/$where-out tree=$tmp/tarball/$where/tree
  path=$PATH
  mkdir -p "$base"
  case $where in
    clone) tree=$base; tree_at "$tree"; commit_in "$tree" ;;
    enclosed) echo other >"$base/README"; commit_in "$base"; tree_at "$tree" ;;
    loose) tree_at "$tree" ;;
    foreign) tree=$base; tree_at "$tree"; commit_in "$tree" CMakeLists.txt ;;
    no-gzip)
      tree=$base; tree_at "$tree"; commit_in "$tree"; path=$tmp/no-gzip:$PATH
      mkdir -p "$out_dir" && echo older | tee "$out_dir/$tarball" >"$out_dir/$tarball.sha256" ;;
  esac
  REPLY=0
  PATH=$path bash "$tree/scripts/source-tarball.sh" "$out_dir" >"$tmp/out" 2>"$tmp/err" </dev/null || REPLY=$?
  out=
  [ "$status" -ne 0 ] || out="tarball: made $out_dir/$tarball and its .sha256 from $(git -C "$tree" rev-parse --short HEAD)"
  expect "tarball, $name" "$status" "$out" "$err"
  [ "$status" -eq 0 ] || [ "$(wc -l <"$tmp/err")" -eq 1 ] || failures+=("tarball, $name: more than one line on failure:" "$(cat "$tmp/err")")
  [ "$(ls -A "$out_dir" 2>/dev/null | tr '\n' ' ')" = "${holds:+$holds }" ] ||
    failures+=("tarball, $name: the output folder holds '$(ls -A "$out_dir" 2>/dev/null | tr '\n' ' ')', expected '$holds'")
  case $where in
    clone) (cd "$out_dir" && sha256sum -c --quiet "$tarball.sha256") >/dev/null 2>&1 &&
      tar -tzf "$out_dir/$tarball" | grep -qx "zalporama-1.2.3/scripts/source-tarball.sh" ||
      failures+=("tarball, $name: the tarball fails its .sha256 or lacks its tree") ;;
    no-gzip) [ "$(cat "$out_dir/$tarball")" = older ] || failures+=("tarball, $name: the older tarball was overwritten") ;;
  esac
done

report_cases "the scripts' steps" \
  "one line per step; apt's and the build's output in logs, in the preset's folder; a failure shows the log's end and names it; the source tarball only from this project's own clone, and only whole"
