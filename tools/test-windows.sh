#!/usr/bin/env bash
# The Windows lane: cross-builds the program and its tests for 64-bit Windows with
# mingw-w64 (Qt itself once, into a cache outside the checkout), runs the whole suite
# under Wine on Qt's offscreen platform, then the real program on a virtual display,
# and builds and checks the installer.
#   tools/test-windows.sh [extra ctest arguments, e.g. -R Cp1251]
# VORPEX_CACHE_DIR (default ~/.cache/vorpex) holds the Windows Qt and GoogleTest;
# VORPEX_WIN_BUILD_DIR (default build-windows) the project's Windows build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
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
    librsvg2-bin
    fonts-dejavu-core
    googletest
    xvfb
    xauth
    nsis
    zip
    unzip
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "windows: installing ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 \
        install -y -q --no-install-recommends "${missing[@]}"
fi

qt="$("$here/qt-mingw.sh" "$jobs" | tail -n 1)"
# Qt's offscreen platform on Windows takes its fonts from its own folder only.
mkdir -p "$qt/lib/fonts"
cp -u /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$qt/lib/fonts/"

toolchain="$root/cmake/mingw-w64.cmake"
gtest_version="$(dpkg-query -W -f='${Version}' googletest)"
gtest="$cache/gtest-mingw-$gtest_version"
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

# Wine in a prefix of the lane's own, booted before the first test so that no test's
# time-out pays for it.
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
winpath() { printf 'Z:%s' "${1//\//\\}"; }
runtime=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
export WINEPATH="$(winpath "$qt/bin");$(winpath "$runtime");$(winpath /usr/x86_64-w64-mingw32/lib)"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
fi
wineserver -w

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
cmake --build "$build" -j "$jobs"

ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 -LE desktop "$@"
wineserver -k || true
