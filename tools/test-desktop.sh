#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests that need a real window frame (those with the CTest label "desktop") on a
# virtual display with a window manager, Xvfb and Openbox, both started here and stopped
# by their process ids when the run ends, whether it passed or not.
#   tools/test-desktop.sh [extra ctest arguments, e.g. -R Frame]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/setup.sh"
source "$here/lane.sh"

start_xvfb
start_openbox

# One at a time: the tests share the display, its focus and its window manager.
QT_QPA_PLATFORM=xcb ctest --test-dir "$build" -L desktop --output-on-failure -j 1 \
    --timeout 300 "$@"
