#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs (when missing), then configures and builds into build/.
# Sourced by run.sh and test.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VORPEX_BUILD_DIR:-$root/build}"

# One package a line, so additions merge cleanly.
packages=(
    cmake
    clang-format
    clang-tidy
    python3
    ninja-build
    g++
    pkg-config
    qt6-base-dev
    librsvg2-bin
    qt6-translations-l10n
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    fonts-dejavu-core
    fonts-dejavu-extra
    fonts-liberation2
    clang
    libclang-rt-14-dev
    xvfb
    openbox
    icewm
    x11-utils
    libxcb1-dev
    dpkg-dev
    desktop-file-utils
    appstream
    shared-mime-info
    libglib2.0-bin
    lintian
    debootstrap
    inotify-tools
    file
    dbus-daemon
    at-spi2-core
    chromium
)

"$root/tools/install-missing.sh" setup "${packages[@]}"

jobs="$(nproc 2>/dev/null || echo 2)"
# VORPEX_WERROR=ON (what the lanes set) makes warnings errors, also in a folder made without.
werror=()
[ -z "${VORPEX_WERROR:-}" ] || werror=(-DVORPEX_WERROR="$VORPEX_WERROR")
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja ${VORPEX_CMAKE_ARGS:-} "${werror[@]}"
elif [ ${#werror[@]} -gt 0 ]; then
    cmake -S "$root" -B "$build" "${werror[@]}" >/dev/null
fi
cmake --build "$build" -j "$jobs"
