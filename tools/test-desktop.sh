#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests that need a real window frame (those with the CTest label "desktop") on a
# virtual display with a window manager, Xvfb and Openbox (those labelled "desktop-bare"
# before any window manager starts), then those labelled "desktop-each-wm" once more under
# IceWM, each started here and stopped by its process id when the run ends, whether it
# passed or not (tools/lane.sh).
#   tools/test-desktop.sh [extra ctest arguments, e.g. -R Frame]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/setup.sh"
source "$here/lane.sh"

start_xvfb

# One at a time: the tests share the display, its focus and its window manager. First
# those for a display that no window manager manages.
QT_QPA_PLATFORM=xcb ctest --test-dir "$build" -L desktop-bare --output-on-failure -j 1 \
    --timeout 300 "$@"
start_openbox
QT_QPA_PLATFORM=xcb ctest --test-dir "$build" -L desktop -LE desktop-bare --output-on-failure \
    -j 1 --timeout 300 "$@"

# Openbox keeps a dialog's minimise button whatever the dialog asks; IceWM goes by the
# window's own hints, so what a frame offers is checked under it too.
stop_started "$openbox_pid"
start_icewm
QT_QPA_PLATFORM=xcb ctest --test-dir "$build" -L desktop-each-wm --output-on-failure -j 1 \
    --timeout 300 "$@"
