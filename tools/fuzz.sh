#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and runs each on a copy of its seed corpus for a
# million executions or until its time is up, whichever comes first. Fails on any crash,
# leak, timeout or sanitizer report.
#   tools/fuzz.sh               a million executions, at most 90 seconds a target
#   tools/fuzz.sh 3600 0        an hour a target whatever the count, for a longer local run
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-90}"
runs="${2:-1000000}"  # 0: no bound but the time
build="${VORPEX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="$(nproc 2>/dev/null || echo 2)"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVORPEX_FUZZ=ON \
    -DVORPEX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORPEX_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs" --target fuzzers

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failed=0
passed=0
for seeds in "$root"/fuzz/corpus/*/; do
    target="$(basename "$seeds")"
    mkdir -p "$work/$target"
    cp "$seeds"/* "$work/$target/"
    log="$work/$target.log"
    bound=()
    [ "$runs" -gt 0 ] && bound=(-runs="$runs")
    if (cd "$work" && timeout $((seconds + 120)) "$build/fuzz/$target" -max_total_time="$seconds" \
            "${bound[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work/$target") \
            >"$log" 2>&1; then
        done_line="$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" || echo 'Done ? runs in ? second')"
        count="$(echo "$done_line" | awk '{ print $2 }')"
        took="$(echo "$done_line" | awk '{ print $5 }')"
        echo "fuzz: $target: $count executions in ${took}s, no finding"
        passed=$((passed + 1))
    else
        echo "fuzz: $target: FINDING (log follows)"
        grep -v '^#\|^INFO' "$log" | head -60
        failed=$((failed + 1))
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
