#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
    fonts-dejavu-extra
    fonts-liberation2
    googletest
    xvfb
    xauth
    nsis
    zip
    unzip
)
"$here/install-missing.sh" windows "${packages[@]}"

qt="$("$here/qt-mingw.sh" "$jobs" | tail -n 1)"
# Qt's offscreen platform on Windows takes its fonts from its own folder only.
mkdir -p "$qt/lib/fonts"
cp -u /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf /usr/share/fonts/truetype/liberation2/*.ttf \
    "$qt/lib/fonts/"

toolchain="$root/cmake/mingw-w64.cmake"
gtest_version="$(dpkg-query -W -f='${Version}' googletest)"
gtest="$cache/gtest-mingw-$gtest_version"
exec 8>"$cache/gtest-mingw.lock"  # as for Qt: one build per cache folder at a time
flock 8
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
exec 8>&-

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
[ $# -eq 0 ] || exit 0  # a chosen part of the suite only

# The real program on a virtual display, beside the demo test, from a first run: its
# first question shows (decoded, so there is ink), its window is 552 by 475 as Windows
# measures it, and its close stores that size in Wine's registry.
scratch="$(mktemp -d)"
xvfb_pid=""
stop() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    wineserver -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap stop EXIT
trap "exit 130" INT TERM
fail() {
    echo "windows: $*" >&2
    exit 1
}
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
    >"$scratch/Xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 300; i++)); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/Xvfb.log")"
export DISPLAY=":$(head -n 1 "$scratch/display")"

wine reg delete 'HKCU\Software\Quarnel' /f >/dev/null 2>&1 || true
(cd "$build/bin" && exec wine vorpex.exe) >"$scratch/program.log" 2>&1 &
program_pid=$!
timeout 120 wine "$build/bin/vorpex_window_probe.exe" >"$scratch/probe.txt" ||
    fail "the window probe failed: $(cat "$scratch/probe.txt")"
timeout 60 tail --pid="$program_pid" -f /dev/null || fail "the program did not close"
wait "$program_pid" || fail "the program ended with an error: $(cat "$scratch/program.log")"
tr -d '\r' <"$scratch/probe.txt" >"$scratch/probe"
grep -qx 'rect 552 475' "$scratch/probe" || fail "window rectangle: $(cat "$scratch/probe")"
ink="$(sed -n 's/^ink //p' "$scratch/probe")"
[ "${ink:-0}" -gt 50 ] || fail "the first question shows nothing (ink ${ink:-none})"
stored="$(wine reg query 'HKCU\Software\Quarnel\vorpex' | tr -d '\r')"
for value in 'Width +REG_SZ +552' 'Height +REG_SZ +475' 'winmax +REG_SZ +0'; do
    grep -Eq "^ +$value\$" <<<"$stored" || fail "stored placement: $stored"
done
echo "windows: the program shows its first question and stores 552 x 475, not maximised"

# The packages, and the installer in a Wine prefix of its own: a silent install, then
# the files, the shortcut and the file type are there and the installed program starts;
# a silent uninstall removes them all and leaves the user's settings.
setup="$("$here/windows-package.sh" "$build" "$qt" | tail -n 1)"
export WINEPREFIX="$scratch/installed"
mkdir -p "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wineserver -w
wine "$setup" /S /AllUsers
wineserver -w
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorpex'
location="$({ wine reg query "$uninstall_key" /v InstallLocation 2>/dev/null || true; } |
    tr -d '\r' | sed -n 's/^ *InstallLocation *REG_SZ *//p')"
[ -n "$location" ] || fail "the installer registered no uninstaller"
instdir="$(winepath -u "$location" 2>/dev/null)"
for file in vorpex.exe vorpex-check.exe vorpex-convert.exe vorpex.tst qt.conf Qt6Core.dll \
    Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll \
    translations/qtbase_ru.qm uninstall.exe; do
    [ -f "$instdir/$file" ] || fail "not installed: $file"
done
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
[ -f "$menu/Универсальный ворпекс!.lnk" ] || fail "no Start-menu shortcut in $menu"
wine reg query 'HKLM\Software\Classes\.tst' /ve | tr -d '\r' | grep -q 'Vorpex.Test' ||
    fail "the .tst file type is not the program's"
wine reg query 'HKLM\Software\Classes\Vorpex.Test\shell\open\command' /ve | tr -d '\r' |
    grep -Fq "\"$location\\vorpex.exe\" \"%1\"" || fail "the .tst files do not open with the program"

# The installed checker runs on what is installed beside it, and finds the demo sound.
(cd "$instdir" && env WINEPATH= wine vorpex-check.exe vorpex.tst) >"$scratch/check.txt" 2>&1 ||
    fail "the installed vorpex-check: $(cat "$scratch/check.txt")"
tr -d '\r' <"$scratch/check.txt" | grep -q '^vorpex.tst: кодировка Windows-1251; .* 0$' ||
    fail "the installed vorpex-check says: $(cat "$scratch/check.txt")"

(cd "$instdir" && exec env WINEPATH= wine vorpex.exe) >"$scratch/installed.log" 2>&1 &
program_pid=$!
timeout 120 wine "$build/bin/vorpex_window_probe.exe" >"$scratch/probe.txt" ||
    fail "the installed program did not show: $(cat "$scratch/probe.txt" "$scratch/installed.log")"
timeout 60 tail --pid="$program_pid" -f /dev/null || fail "the installed program did not close"
tr -d '\r' <"$scratch/probe.txt" | grep -Eq '^ink [0-9]{2,}' ||
    fail "the installed program shows no question: $(cat "$scratch/probe.txt")"

wine "$instdir/uninstall.exe" /S /AllUsers
wineserver -w
sleep 1
wineserver -w
[ ! -e "$instdir" ] || fail "left behind: $(cd "$instdir" && find . | head)"
[ ! -e "$menu/Универсальный ворпекс!.lnk" ] || fail "the shortcut is left behind"
! wine reg query 'HKLM\Software\Classes\Vorpex.Test' >/dev/null 2>&1 || fail "the file type is left"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller's entry is left"
wine reg query 'HKCU\Software\Quarnel\vorpex' >/dev/null 2>&1 ||
    fail "the user's settings went with the program"
echo "windows: $(basename "$setup") installs, starts and uninstalls"
