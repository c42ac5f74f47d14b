#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program alone and starts it on the bundled demo test (arguments go to it).
# It installs only what building and running the program needs, when missing, and builds
# into build-run/ without the tests and benchmarks; tools/setup.sh is for developing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VORPEX_RUN_BUILD_DIR:-$root/build-run}"

# A window needs a display; say so before anything is installed or built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no display: Vorpex is a desktop program and needs a graphical session" >&2
    echo "run.sh: (DISPLAY and WAYLAND_DISPLAY are unset; over ssh, use ssh -X)" >&2
    exit 1
fi

# One package a line, so additions merge cleanly.
packages=(
    cmake
    ninja-build
    g++
    qt6-base-dev
    librsvg2-bin
    qt6-translations-l10n
    fonts-dejavu-core
    fonts-liberation2
)
"$root/tools/install-missing.sh" run.sh "${packages[@]}"

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DVORPEX_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target vorpex -j "$(nproc 2>/dev/null || echo 2)"
exec "$build/bin/vorpex" "$@"
