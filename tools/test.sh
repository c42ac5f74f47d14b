#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the format, builds everything, lints it and runs every test: the fuzz smoke (when
# clang is there), the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# the suite itself, the tests that need a window frame (label "desktop") under Xvfb and
# Openbox, the Linux package, and last the Windows lane under Wine; besides, Release builds
# with GCC and with clang run the suite. Warnings are errors in every build here.
#   VORPEX_QUICK=1 tools/test.sh    only the plain build and its tests (no Windows lane)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/format.sh" --check
export VORPEX_WERROR=ON
source "$here/setup.sh"

# A cold Windows Qt is about half an hour of CPU. Built behind the other stages at
# the lowest priority, it takes the cores they leave idle (the fuzz targets and the desktop
# tests run one at a time); the Windows lane waits for it. A warm cache returns at once.
qt_pid=""
if [ -z "${VORPEX_QUICK:-}" ]; then
    qt_log="$build/qt-mingw.log"
    # A process group of its own, to be stopped whole; not a session of its own, where the
    # scheduler would weigh it as much as everything else and its nice would mean nothing.
    set -m
    nice -n 19 "$here/qt-mingw.sh" "$jobs" </dev/null >"$qt_log" 2>&1 &
    qt_pid=$!
    set +m
    trap "exit 130" INT TERM
fi

# The fuzz smoke runs its targets one at a time, for minutes each: on a machine with few
# cores it would leave the others idle, so it runs beside lint and the sanitizer and
# release builds, and is waited for before the tests that need a quiet machine.
fuzz_pid=""
fuzz_log="$build/fuzz.log"
if [ -z "${VORPEX_QUICK:-}" ]; then
    if command -v clang++ >/dev/null; then
        set -m
        "$here/fuzz.sh" "${VORPEX_FUZZ_SECONDS:-90}" </dev/null >"$fuzz_log" 2>&1 &
        fuzz_pid=$!
        set +m
    else
        echo "fuzz: clang++ is not installed; fuzz smoke skipped"
    fi
fi
stop_background() {
    local pid
    for pid in "$qt_pid" "$fuzz_pid"; do
        [ -z "$pid" ] || kill -- -"$pid" 2>/dev/null || true
    done
}
trap stop_background EXIT

"$here/lint.sh" "$build"
export QT_QPA_PLATFORM=offscreen

if [ -z "${VORPEX_QUICK:-}" ]; then
    asan="${VORPEX_ASAN_BUILD_DIR:-$root/build-asan}"
    cmake -S "$root" -B "$asan" -G Ninja -DVORPEX_SANITIZE=ON -DVORPEX_BENCH=OFF \
        -DVORPEX_WERROR=ON >/dev/null
    cmake --build "$asan" -j "$jobs"
    ASAN_OPTIONS="abort_on_error=1:detect_leaks=1" \
    LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        ctest --test-dir "$asan" --output-on-failure -j "$jobs" --timeout 600 -LE desktop

    # Release, as packagers and most users build it, with both compilers.
    for preset in release-gcc release-clang; do
        (cd "$root" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" \
            -j "$jobs" && ctest --preset "$preset" -j "$jobs")
    done
fi

if [ -n "$fuzz_pid" ]; then
    fuzz_status=0
    wait "$fuzz_pid" || fuzz_status=$?
    fuzz_pid=""
    cat "$fuzz_log"
    [ "$fuzz_status" -eq 0 ] || exit "$fuzz_status"
fi

ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 -LE desktop
"$here/test-desktop.sh"
"$here/test-package.sh"
if [ -n "$qt_pid" ]; then
    if ! wait "$qt_pid"; then
        qt_pid=""
        echo "windows: the Qt cross-build failed; the end of $qt_log:" >&2
        tail -n 40 "$qt_log" >&2
        exit 1
    fi
    qt_pid=""
    "$here/test-windows.sh"
fi
