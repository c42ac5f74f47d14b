#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command where a screen reader would listen: a session bus of its own with the
# desktop's accessibility bus on it, so that Qt passes on what a reader hears. The bus
# launcher is stopped by its process id when the command ends.
#   reader-session.sh COMMAND [ARGUMENTS...]
set -eu
exec dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    status=0
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VORPEX_READER_LANE=1 "$@" || status=$?
    kill "$launcher" 2>/dev/null || true
    exit "$status"
' reader-session "$@"
