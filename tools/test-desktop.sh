#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests that need a real window frame (those with the CTest label "desktop") on a
# virtual display with a window manager, Xvfb and Openbox, both started here and stopped
# by their process ids when the run ends, whether it passed or not.
#   tools/test-desktop.sh [extra ctest arguments, e.g. -R Frame]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/setup.sh"

scratch="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
stop() {
    local pid
    for pid in "$wm_pid" "$xvfb_pid"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop EXIT
trap "exit 130" INT TERM

# Waits up to 30 s for a file to have something in it; shows the log when it never does.
wait_for() {
    local i
    for ((i = 0; i < 300; i++)); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    echo "desktop: $2 did not start" >&2
    cat "$scratch/$2.log" >&2
    return 1
}

# -displayfd: the server takes a free display number and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
    >"$scratch/Xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for "$scratch/display" Xvfb
export DISPLAY=":$(head -n 1 "$scratch/display")"

# Openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "cp $scratch/display $scratch/managed" \
    >"$scratch/Openbox.log" 2>&1 &
wm_pid=$!
wait_for "$scratch/managed" Openbox

# One at a time: the tests share the display, its focus and its window manager.
QT_QPA_PLATFORM=xcb ctest --test-dir "$build" -L desktop --output-on-failure -j 1 \
    --timeout 300 "$@"
