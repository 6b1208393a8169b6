#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With ZALPORAMA_GUI=OFF the toolkit-free layers (the rules, the painting, the mouse model) configure,
# build and pass their tests on a machine without Qt's development files. scripts/fresh-debian.sh runs it
# in a fresh root before anything of Qt is installed, where it just builds. On a developer's machine
# with Qt, they are hidden, as if their packages were not installed, by a tmpfs over Qt's CMake packages
# and headers in a mount namespace of its own: that takes root, or unprivileged user namespaces (unshare
# -r). Where neither is allowed (a container without the right), Qt is hidden from CMake alone, by
# CMAKE_DISABLE_FIND_PACKAGE_Qt6. It says which way it ran.
# Usage: build_without_qt.sh SOURCE_DIR
set -eu -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source_dir=${1:?usage: build_without_qt.sh SOURCE_DIR}
need cmake ctest

# Qt's CMake packages and its headers, wherever the distribution keeps them.
qt_dirs=()
for dir in /usr/lib/*/cmake/Qt6* /usr/lib/cmake/Qt6* /usr/include/*/qt6 /usr/include/qt6; do
  [ -d "$dir" ] && qt_dirs+=("$dir")
done

# The configure, the build and the tests, in $tmp/build with their output in $tmp/log; run in the
# namespace when there is one, and given any further cmake arguments.
cat >"$tmp/build.sh" <<'EOF'
set -eu -o pipefail
source_dir=$1 build=$2
shift 2
cmake -S "$source_dir" -B "$build" -DZALPORAMA_GUI=OFF -DZALPORAMA_PROGRAM_TESTS=OFF \
  -DZALPORAMA_RANDOM_PERCENT=5 "$@"
cmake --build "$build" --parallel "$(nproc)"
cd "$build" && ctest --output-on-failure --parallel "$(nproc)"
EOF
cat >"$tmp/hidden.sh" <<'EOF'
set -eu -o pipefail
count=$1
shift
for dir in "${@:1:count}"; do
  mount -t tmpfs none "$dir"
done
shift "$count"
for dir in /usr/lib/*/cmake/Qt6/Qt6Config.cmake /usr/lib/cmake/Qt6/Qt6Config.cmake; do
  [ ! -e "$dir" ] || { echo "Qt is still in reach: $dir"; exit 1; }
done
bash "$@"
EOF

namespace=()
if [ "$(id -u)" -eq 0 ] && unshare -m --propagation private true 2>/dev/null; then
  namespace=(unshare -m --propagation private)
elif unshare -r -m --propagation private true 2>/dev/null; then
  namespace=(unshare -r -m --propagation private)
fi

build=$tmp/build
if [ ${#qt_dirs[@]} -eq 0 ]; then
  how="no Qt development files installed here"
  run=(bash "$tmp/build.sh" "$source_dir" "$build")
elif [ ${#namespace[@]} -gt 0 ] && command -v mount >/dev/null; then
  how="Qt's ${#qt_dirs[@]} development folders hidden in a mount namespace"
  run=("${namespace[@]}" bash "$tmp/hidden.sh" "${#qt_dirs[@]}" "${qt_dirs[@]}" "$tmp/build.sh"
    "$source_dir" "$build")
else
  how="Qt hidden from CMake alone (no mount namespace here)"
  run=(bash "$tmp/build.sh" "$source_dir" "$build" -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON)
fi
"${run[@]}" >"$tmp/log" 2>&1 || fail "without Qt ($how), the toolkit-free layers did not configure, build or pass" \
  "$(tail -n 30 "$tmp/log")"
grep -q '100% tests passed' "$tmp/log" || fail "without Qt ($how), CTest ran no tests" "$(tail -n 15 "$tmp/log")"
echo "PASS: $how: $(grep -o '[0-9]* tests failed out of [0-9]*' "$tmp/log" | sed 's/.* out of /the /') tests of the toolkit-free layers"
