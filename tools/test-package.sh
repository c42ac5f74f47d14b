#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the program brings to a Linux desktop, each part with its own tool: the menu
# entry (desktop-file-validate), the software-centre entry (appstreamcli, and no placeholder
# address in it), the test file type (update-mime-database into a scratch folder, then a
# .tst file looked up there), the Debian package built by CPack (lintian, no errors and no
# warnings), and the program unpacked from that package into a scratch root: started
# offscreen on a test given by a relative name, started with nothing as from the menu (it
# opens the demo test), and without the demo test (it asks for a test at home).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/setup.sh"

source "$here/lane.sh"

fail() {
    echo "package: $*" >&2
    exit 1
}

# The package, as a user would build it from the build folder; then what it installs.
(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null)
deb="$(ls "$scratch"/deb/vorpex_*.deb)"
if ! lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1; then
    cat "$scratch/lintian.log" >&2
    fail "lintian found errors or warnings in $(basename "$deb")"
fi
grep -v 'running with root privileges' "$scratch/lintian.log" || true
echo "package: lintian passed $(basename "$deb")"
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
[ "$(ls "$root/usr/bin" | tr '\n' ' ')" = "vorpex vorpex-check vorpex-convert vorpex-results " ] ||
    fail "usr/bin holds other than the program and its tools: $(ls "$root/usr/bin")"
share="$root/usr/share"

# Installed with apt into a clean root: what the package depends on must be enough.
"$here/package-clean-root.sh" "$deb" "$build/bin/vorpex_button_texts"

desktop-file-validate "$share"/applications/*.desktop
echo "package: desktop entry valid"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml
! grep -n 'example\.\(org\|com\|net\)' "$share"/metainfo/*.metainfo.xml ||
    fail "the metainfo points at a placeholder address"
grep -qx 'StartupWMClass=vorpex' "$share"/applications/*.desktop ||
    fail "the desktop entry does not name the window's class"
[ -s "$share/doc/vorpex/main-window.png" ] || fail "no screenshot in the package"
# A fresh screenshot, as the start-up tests take it.
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" -R StartsOnTheDemoTestAsTheScreenshotShowsIt \
    --output-on-failure >/dev/null
file -b "$build/screenshots/main-window.png" | grep -q '^PNG image data' ||
    fail "no screenshot in $build/screenshots/main-window.png"
echo "package: a fresh screenshot in $build/screenshots/main-window.png"

# The type as a desktop finds it: the package's definition over the system's own.
XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
grep -qx 'application/x-vorpex-test text/plain' "$share/mime/subclasses" ||
    fail "the test type is not a kind of text/plain"
printf '\xd7\xe5\xec\xf3 \xf0\xe0\xe2\xed\xee 2+2?\r\n4+\r\n5\r\n' >"$scratch/sample.tst"
content_type() {
    XDG_DATA_HOME="$1" XDG_DATA_DIRS="$1:/usr/share" gio info -a standard::content-type \
        "$scratch/sample.tst" | sed -n 's/^ *standard::content-type: //p'
}
found="$(content_type "$share")"
[ "$found" = application/x-vorpex-test ] || fail "a .tst file is $found, not application/x-vorpex-test"
echo "package: a .tst file is $found (without the package: $(content_type "$scratch/none"))"

# Runs the unpacked program in the background from a folder, offscreen, with settings of
# its own; program holds its process id.
start() {
    local folder="$1"
    shift
    (cd "$folder" && QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$scratch/config" \
        XDG_RUNTIME_DIR="$scratch/run" exec "$root/usr/bin/vorpex" "$@") \
        >>"$scratch/vorpex.log" 2>&1 &
    program=$!
    started "$program"
}
# Records every opening of a path (a folder: of the folder itself or of a file in it), one
# "EVENTS|NAME" line each, from before the program starts.
watch() {
    : >"$scratch/watch.err"
    inotifywait -m -e open --format '%e|%f' "$1" >"$scratch/events" 2>"$scratch/watch.err" &
    watcher=$!
    started "$watcher"
    local i
    for ((i = 0; i < 300; i++)); do
        grep -q 'Watches established' "$scratch/watch.err" && return 0
        sleep 0.1
    done
    fail "inotifywait did not start: $(cat "$scratch/watch.err")"
}
# Waits up to 30 s for a recorded line.
seen() {
    local i
    for ((i = 0; i < 300; i++)); do
        grep -qxF "$1" "$scratch/events" && return 0
        sleep 0.1
    done
    return 1
}
mkdir -p "$scratch/run" && chmod 700 "$scratch/run"

# A test given by a name relative to where the user is: the program opens it and, once its
# folder is current, draws the first answer's picture from beside it. Nothing else would
# ever look into the pictures folder.
work="$scratch/work"
mkdir -p "$work/tests/pics"
printf 'Picture?\r\n<img src="pics/mark.png">+\r\nnone\r\n' >"$work/tests/picture.tst"
cp "$share/icons/hicolor/16x16/apps/"*.png "$work/tests/pics/mark.png"
watch "$work/tests/pics"
start "$work" tests/picture.tst
seen 'OPEN|mark.png' ||
    fail "the program did not show the test given to it; its output: $(cat "$scratch/vorpex.log")"
stop_started "$program" "$watcher"
echo "package: the installed program opened a test given by a relative name"

# Started from the menu, nothing given: the package's data folder stands in for the
# program's, and the demo test there opens.
watch "$share/vorpex"
start "$work"
seen 'OPEN|vorpex.tst' ||
    fail "the program started from the menu did not open its demo test; its output: $(cat "$scratch/vorpex.log")"
stop_started "$program" "$watcher"
echo "package: the installed program started from the menu opens its demo test"

# Without the demo test: the open dialog lists the user's home (the folder itself is
# opened to be listed), not the system folder start-up entered.
mv "$share/vorpex/vorpex.tst" "$scratch/demo.tst"
mkdir -p "$scratch/home"
watch "$scratch/home"
HOME="$scratch/home" start "$work"
seen 'OPEN,ISDIR|' ||
    fail "the program without its demo test did not ask for one at home; its output: $(cat "$scratch/vorpex.log")"
stop_started "$program" "$watcher"
mv "$scratch/demo.tst" "$share/vorpex/vorpex.tst"
echo "package: the installed program without its demo test asks for one, at home"
