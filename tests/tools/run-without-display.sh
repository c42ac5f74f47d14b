#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/run.sh with no display: it says so plainly at once, and neither installs nor builds.
#   run-without-display.sh SOURCE_ROOT SCRATCH
set -u
root="$1"
scratch="$2"
rm -rf "$scratch"
mkdir -p "$scratch"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM VORPEX_RUN_BUILD_DIR="$scratch/build" \
    "$root/tools/run.sh" >"$scratch/out" 2>"$scratch/err" || status=$?
fail() {
    echo "run.sh without a display: $*" >&2
    cat "$scratch/err" >&2
    exit 1
}
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
grep -q '^run.sh: no display' "$scratch/err" || fail "no plain message on standard error"
[ ! -e "$scratch/build" ] || fail "it built anyway"
echo "run.sh without a display: $(head -n 1 "$scratch/err")"
