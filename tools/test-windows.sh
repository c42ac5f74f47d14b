#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows lane: cross-builds the program and its tests for 64-bit Windows with
# mingw-w64 (Qt itself once, into a cache outside the checkout), runs the whole suite
# under Wine on Qt's offscreen platform, then on a virtual display the tests that need a
# Windows desktop: the real program, its packages and the installer.
#   tools/test-windows.sh [extra ctest arguments, e.g. -R Cp1251]
# VORPEX_CACHE_DIR (default ~/.cache/vorpex) holds the Windows Qt and GoogleTest;
# VORPEX_WIN_BUILD_DIR (default build-windows) the project's Windows build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# Debian's Wine has no preloader to reserve the fixed addresses Wine needs (the shared user
# data) before the loader's own libraries are placed; with address randomisation they now
# and then collide and a start fails at once. Without it every start has the same layout.
if [ -z "${VORPEX_WINE_FIXED_LAYOUT:-}" ]; then
    export VORPEX_WINE_FIXED_LAYOUT=1
    exec setarch "$(uname -m)" --addr-no-randomize "$here/test-windows.sh" "$@"
fi
root="$(cd "$here/.." && pwd)"
build="${VORPEX_WIN_BUILD_DIR:-$root/build-windows}"
cache="${VORPEX_CACHE_DIR:-$HOME/.cache/vorpex}"
jobs="$(nproc 2>/dev/null || echo 2)"

# One package a line, so additions merge cleanly.
packages=(
    cmake
    ninja-build
    g++-mingw-w64-x86-64-posix
    wine
    wine64
    fonts-wine
    librsvg2-bin
    fonts-dejavu-core
    fonts-dejavu-extra
    fonts-liberation2
    googletest
    xvfb
    xauth
    nsis
    zip
    python3
)
"$here/install-missing.sh" windows "${packages[@]}"

qt="$("$here/qt-mingw.sh" "$jobs" | tail -n 1)"
# Qt's offscreen platform on Windows takes its fonts from its own folder only.
mkdir -p "$qt/lib/fonts"
cp -u /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf /usr/share/fonts/truetype/liberation2/*.ttf \
    "$qt/lib/fonts/"

toolchain="$root/cmake/mingw-w64.cmake"
gtest_version="$(dpkg-query -W -f='${Version}' googletest)"
gtest="$cache/gtest-mingw-$gtest_version"
exec 8>"$cache/gtest-mingw.lock"  # as for Qt: one build per cache folder at a time
flock 8
if [ ! -f "$gtest/.complete" ]; then
    rm -rf "$gtest" "$cache/gtest-mingw-build"
    cmake -S /usr/src/googletest -B "$cache/gtest-mingw-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$cache/gtest-mingw-build" -j "$jobs"
    cmake --install "$cache/gtest-mingw-build" >/dev/null
    rm -rf "$cache/gtest-mingw-build"
    touch "$gtest/.complete"
fi
exec 8>&-

# Wine in a prefix of the lane's own. Menu entries, icons and file types of what is
# installed there stay inside the prefix, not in the host's desktop.
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
winpath() { printf 'Z:%s' "${1//\//\\}"; }
runtime=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
export WINEPATH="$(winpath "$qt/bin");$(winpath "$runtime");$(winpath /usr/x86_64-w64-mingw32/lib)"

scratch="$(mktemp -d)"
prefixes=()
xvfb_pid=""
stop() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    local prefix
    for prefix in "${prefixes[@]}"; do
        WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop EXIT
trap "exit 130" INT TERM
fail() {
    echo "windows: $*" >&2
    exit 1
}

# One wineserver per prefix, kept running until the lane ends, the prefix booted, and
# its desktop held open, all before anything else runs in it. Debian's wineserver
# wrapper passes -p0, so the server would end whenever no Wine process is left: every
# gap between two tests shut it down and the next test booted the prefix again in the
# middle of the run, and tests met a server in its shutdown (killed, or gone under
# them) or waited for the new boot, whose wineboot held the starting test's output.
# Wine closes an unused desktop after a second, and the next program to need one waits
# for a new one, which on a loaded machine outran the time-out of listing the tests.
start_wine() {
    mkdir -p "$WINEPREFIX"
    wineserver -k 2>/dev/null || true  # a server left by an interrupted lane
    prefixes+=("$WINEPREFIX")
    wineserver -p
    wineboot --init </dev/null >/dev/null 2>&1
    local hold="$scratch/hold-$(basename "$WINEPREFIX")"
    rm -f "$hold"
    wine "$build/bin/vorpex_desktop_hold.exe" </dev/null >"$hold" 2>&1 &
    for ((i = 0; i < 1200; i++)); do
        grep -q ready "$hold" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "no desktop in $WINEPREFIX: $(cat "$hold")"
}

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_PREFIX_PATH="$qt;$gtest" \
        -DCMAKE_FIND_ROOT_PATH="$qt;$gtest" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
        -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
        -DVORPEX_BENCH=OFF ${VORPEX_WIN_CMAKE_ARGS:-}
fi
cmake -S "$root" -B "$build" -DVORPEX_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
start_wine

ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 -LE desktop "$@"
[ $# -eq 0 ] || exit 0  # a chosen part of the suite only

# A virtual display for the rest, and Wine started again to draw on it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
    >"$scratch/Xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 300; i++)); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/Xvfb.log")"
export DISPLAY=":$(head -n 1 "$scratch/display")"
start_wine

# What needs a real Windows desktop, one at a time: the window as Windows measures it,
# the real program, its packages, and the installer in prefixes of its own
# (tests/windows).
ctest --test-dir "$build" --output-on-failure --timeout 600 -L desktop -R '^windows\.desktop\.'
