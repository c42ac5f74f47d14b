#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Qt's base modules for 64-bit Windows (mingw-w64) from Debian's own source
# package, once, into a cache folder outside the checkout. Prints the install prefix last.
# A finished build is reused while the Qt version and the options below stay the same.
#   tools/qt-mingw.sh [jobs]
set -euo pipefail

jobs="${1:-$(nproc 2>/dev/null || echo 2)}"
cache="${VORPEX_CACHE_DIR:-$HOME/.cache/vorpex}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

need=(dpkg-dev g++-mingw-w64-x86-64-posix qt6-base-dev-tools cmake ninja-build)
missing=()
for p in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# The source package comes from the same archive and suites as the installed binaries.
src_list=/etc/apt/sources.list.d/vorpex-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo_cmd[@]}" tee "$src_list" >/dev/null
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/vorpex-src.list >/dev/null
    fi
    need_update=1
fi
if ((${#missing[@]})) || [ -n "${need_update:-}" ]; then
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q >&2
fi
if ((${#missing[@]})); then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 \
        install -y -q --no-install-recommends "${missing[@]}" >&2
fi

version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_SYSTEM_NAME=Windows
    -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix
    -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix
    -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres
    -DCMAKE_FIND_ROOT_PATH=/usr/x86_64-w64-mingw32
    -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY
    -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY
    -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DBUILD_WITH_PCH=ON  # precompiled headers: two fifths less CPU for the whole build
    -DINPUT_openssl=no
    -DFEATURE_icu=OFF
    -DFEATURE_opengl=OFF
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_sql_sqlite=OFF
)
key="$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -c1-16)"
prefix="$cache/qt-mingw-$key"

# Two lanes sharing one cache folder would wipe each other's build: the second waits for the
# first, then finds its build complete.
mkdir -p "$cache"
exec 9>"$cache/qt-mingw.lock"
if ! flock -n 9; then
    echo "qt-mingw: waiting for another build in $cache" >&2
    flock 9
fi
if [ ! -f "$prefix/.complete" ]; then
    work="$cache/qt-mingw-src"
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    (cd "$work" && apt-get source -q --download-only "qt6-base=$version" >&2 &&
        dpkg-source -x --no-check qt6-base_*.dsc src >&2)
    cmake -S "$work/src" -B "$work/build" -G Ninja "${options[@]}" \
        -DCMAKE_INSTALL_PREFIX="$prefix" >&2
    cmake --build "$work/build" -j "$jobs" >&2
    cmake --install "$work/build" >&2
    touch "$prefix/.complete"
    rm -rf "$work"
fi
echo "$prefix"
