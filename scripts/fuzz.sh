#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes the rules (game) or the main window (window) with libFuzzer for a given time.
#   scripts/fuzz.sh game|window [SECONDS] [LIBFUZZER_OPTION...]
# Builds with clang into build-fuzz/, grows build-fuzz/corpus-TARGET/ from the seed corpus in
# fuzz/corpus/TARGET/, and leaves any crashing input as build-fuzz/crash-*; its report lists the
# events, which "build/tests/random/TARGET_random --replay FILE" replays and shrinks.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/common.sh"

target=${1:?usage: scripts/fuzz.sh game|window [SECONDS] [LIBFUZZER_OPTION...]}
seconds=${2:-60}
shift $(($# >= 2 ? 2 : 1))
case $target in game | window) ;; *) echo "unknown target '$target': game or window" >&2; exit 2 ;; esac

ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
CC=clang-$CLANG_VERSION CXX=clang++-$CLANG_VERSION cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON -DZALPORAMA_FUZZ=ON -DZALPORAMA_HARDENING=OFF >/dev/null
cmake --build "$root/build-fuzz" --parallel "$(nproc)" --target "fuzz_$target"

corpus=$root/build-fuzz/corpus-$target
mkdir -p "$corpus"
cd "$root/build-fuzz"
export QT_QPA_PLATFORM=offscreen
# The checks compare pixel rows with memcmp after every event; neither the sanitizer nor the
# fuzzer needs to look into those.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_memcmp=0
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "./fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=16384 -timeout=30 \
  -rss_limit_mb=4096 -use_memcmp=0 "$@" "$corpus" "$root/fuzz/corpus/$target"
