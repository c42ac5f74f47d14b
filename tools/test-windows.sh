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

# Debian's Wine has no preloader to reserve the fixed addresses Wine needs (the shared user
# data) before the loader's own libraries are placed; with address randomisation they now
# and then collide and a start fails at once. Without it every start has the same layout.
if [ -z "${VORPEX_WINE_FIXED_LAYOUT:-}" ]; then
    export VORPEX_WINE_FIXED_LAYOUT=1
    exec setarch "$(uname -m)" --addr-no-randomize "$here/test-windows.sh" "$@"
fi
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
    python3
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

# Wine in a prefix of the lane's own. Menu entries, icons and file types of what is
# installed there stay inside the prefix, not in the host's desktop.
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
winpath() { printf 'Z:%s' "${1//\//\\}"; }
runtime=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
export WINEPATH="$(winpath "$qt/bin");$(winpath "$runtime");$(winpath /usr/x86_64-w64-mingw32/lib)"

scratch="$(mktemp -d)"
prefixes=()
xvfb_pid=""
stop() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    local prefix
    for prefix in "${prefixes[@]}"; do
        WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop EXIT
trap "exit 130" INT TERM
fail() {
    echo "windows: $*" >&2
    exit 1
}

# One wineserver per prefix, kept running until the lane ends, the prefix booted, and
# its desktop held open, all before anything else runs in it. Debian's wineserver
# wrapper passes -p0, so the server would end whenever no Wine process is left: every
# gap between two tests shut it down and the next test booted the prefix again in the
# middle of the run, and tests met a server in its shutdown (killed, or gone under
# them) or waited for the new boot, whose wineboot held the starting test's output.
# Wine closes an unused desktop after a second, and the next program to need one waits
# for a new one, which on a loaded machine outran the time-out of listing the tests.
start_wine() {
    mkdir -p "$WINEPREFIX"
    wineserver -k 2>/dev/null || true  # a server left by an interrupted lane
    prefixes+=("$WINEPREFIX")
    wineserver -p
    wineboot --init </dev/null >/dev/null 2>&1
    local hold="$scratch/hold-$(basename "$WINEPREFIX")"
    rm -f "$hold"
    wine "$build/bin/vorpex_desktop_hold.exe" </dev/null >"$hold" 2>&1 &
    for ((i = 0; i < 1200; i++)); do
        grep -q ready "$hold" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "no desktop in $WINEPREFIX: $(cat "$hold")"
}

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
cmake -S "$root" -B "$build" -DVORPEX_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
start_wine

ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 -LE desktop "$@"
[ $# -eq 0 ] || exit 0  # a chosen part of the suite only

# A virtual display for the rest, and Wine started again to draw on it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
    >"$scratch/Xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 300; i++)); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/Xvfb.log")"
export DISPLAY=":$(head -n 1 "$scratch/display")"
start_wine

# What needs a real Windows desktop: the outer size as Windows measures it.
ctest --test-dir "$build" --output-on-failure --timeout 300 -L desktop -R '^windows\.desktop\.'

# Starts the program in folder $1 (with $3 as WINEPATH), waits for the window probe to
# look at it and close it: its first question shows (decoded, so there is ink) and its
# window is 552 by 475 as Windows measures it. $2 names it in a failure.
show_program() {
    local dir="$1" what="$2" path="$3" pid ink
    (cd "$dir" && WINEPATH="$path" exec wine vorpex.exe) >"$scratch/program.log" 2>&1 &
    pid=$!
    timeout 120 wine "$build/bin/vorpex_window_probe.exe" >"$scratch/probe.txt" ||
        fail "$what: the window probe failed: $(cat "$scratch/probe.txt" "$scratch/program.log")"
    timeout 60 tail --pid="$pid" -f /dev/null || fail "$what did not close"
    wait "$pid" || fail "$what ended with an error: $(cat "$scratch/program.log")"
    tr -d '\r' <"$scratch/probe.txt" >"$scratch/probe"
    grep -qx 'rect 552 475' "$scratch/probe" || fail "$what: window rectangle: $(cat "$scratch/probe")"
    ink="$(sed -n 's/^ink //p' "$scratch/probe")"
    [ "${ink:-0}" -gt 50 ] || fail "$what shows no first question (ink ${ink:-none})"
}

# The built program beside the demo test, from a first run; its close stores its size.
wine reg delete 'HKCU\Software\Quarnel' /f >/dev/null 2>&1 || true
show_program "$build/bin" "the program" "$WINEPATH"
stored="$(wine reg query 'HKCU\Software\Quarnel\vorpex' | tr -d '\r')"
for value in 'Width +REG_SZ +552' 'Height +REG_SZ +475' 'winmax +REG_SZ +0'; do
    grep -Eq "^ +$value\$" <<<"$stored" || fail "stored placement: $stored"
done
echo "windows: the program shows its first question and stores 552 x 475, not maximised"

# The packages. The .zip unpacked into a new folder runs from there with nothing but
# what it holds.
setup="$("$here/windows-package.sh" "$build" "$qt" | tail -n 1)"
mkdir "$scratch/unzipped"
unzip -q "$(dirname "$setup")"/vorpex-*-windows.zip -d "$scratch/unzipped"
show_program "$scratch/unzipped/vorpex" "the program from the .zip" ""
echo "windows: the .zip runs where it is unpacked"

# The installer carries the program's own version resource; only its description is
# its own.
version_of() {
    wine "$build/bin/vorpex_version_probe.exe" "$(winpath "$1")" | tr -d '\r' |
        grep -v '^FileDescription='
}
diff <(version_of "$build/bin/vorpex.exe") <(version_of "$setup") >&2 ||
    fail "the installer's version information is not the program's"

# Prints the value of a Windows environment variable in the current prefix.
wine_env() { wine cmd /c "echo %$1%" </dev/null | tr -d '\r'; }
# Prints the default value of a registry key, nothing when it is missing.
reg_default() {
    { wine reg query "$1" /ve 2>/dev/null || true; } | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p'
}

# A silent install in mode $1 (AllUsers or CurrentUser) into a Wine prefix of its own:
# the files in that mode's folder, the shortcut, the file type under that mode's root
# key alone; the installed program starts; a silent uninstall leaves nothing but the
# user's settings.
check_install() {
    local mode="$1" key other folder menu
    export WINEPREFIX="$scratch/$mode"
    start_wine
    if [ "$mode" = AllUsers ]; then
        key=HKLM other=HKCU
        folder="$(wine_env ProgramW6432)\\Vorpex"
        menu="$(wine_env ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"
    else
        key=HKCU other=HKLM
        folder="$(wine_env LOCALAPPDATA)\\Programs\\Vorpex"
        menu="$(wine_env APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
    fi
    menu="$(winepath -u "$menu" 2>/dev/null)/Универсальный ворпекс!.lnk"
    # What the prefix holds, but for temporary files and the per-user programs folder,
    # a known folder of Windows that the first per-user install makes and that stays.
    snapshot() {
        (cd "$WINEPREFIX/drive_c" && find . -path '*/[Tt]emp' -prune -o -print) |
            grep -vx '\./users/[^/]*/AppData/Local/Programs' | sort
    }
    snapshot >"$scratch/$mode.before"

    wine "$setup" /S "/$mode"
    local uninstall_key="$key\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vorpex"
    local location
    location="$({ wine reg query "$uninstall_key" /v InstallLocation 2>/dev/null || true; } |
        tr -d '\r' | sed -n 's/^ *InstallLocation *REG_SZ *//p')"
    [ "$location" = "$folder" ] || fail "$mode: installed into '$location', not '$folder'"
    local instdir file
    instdir="$(winepath -u "$location" 2>/dev/null)"
    for file in vorpex.exe vorpex-check.exe vorpex-convert.exe vorpex.tst qt.conf Qt6Core.dll \
        Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll plugins/platforms/qwindows.dll \
        plugins/styles/qwindowsvistastyle.dll translations/qtbase_ru.qm uninstall.exe; do
        [ -f "$instdir/$file" ] || fail "$mode: not installed: $file"
    done
    [ -f "$menu" ] || fail "$mode: no Start-menu shortcut at $menu"
    [ "$(reg_default "$key\\Software\\Classes\\.tst")" = Vorpex.Test ] ||
        fail "$mode: the .tst file type is not the program's"
    [ "$(reg_default "$key\\Software\\Classes\\Vorpex.Test\\shell\\open\\command")" = \
        "\"$location\\vorpex.exe\" \"%1\"" ] || fail "$mode: the .tst files do not open with the program"
    ! wine reg query "$other\\Software\\Classes\\Vorpex.Test" >/dev/null 2>&1 ||
        fail "$mode: the file type went under $other too"

    # The installed checker runs on what is installed beside it, and finds the demo sound.
    (cd "$instdir" && WINEPATH= wine vorpex-check.exe vorpex.tst) >"$scratch/check.txt" 2>&1 ||
        fail "$mode: the installed vorpex-check: $(cat "$scratch/check.txt")"
    tr -d '\r' <"$scratch/check.txt" | grep -q '^vorpex.tst: кодировка Windows-1251; .* 0$' ||
        fail "$mode: the installed vorpex-check says: $(cat "$scratch/check.txt")"

    show_program "$instdir" "the installed program ($mode)" ""

    # The uninstaller runs on from a copy of itself, so its end shows in what it removes.
    wine "$instdir/uninstall.exe" /S "/$mode"
    for ((i = 0; i < 600; i++)); do
        [ -e "$instdir" ] || break
        sleep 0.1
    done
    [ ! -e "$instdir" ] || fail "$mode: left behind: $(cd "$instdir" && find . | head)"
    [ ! -e "$menu" ] || fail "$mode: the shortcut is left behind"
    ! wine reg query "$key\\Software\\Classes\\Vorpex.Test" >/dev/null 2>&1 || fail "$mode: the file type is left"
    ! wine reg query "$key\\Software\\Classes\\.tst" >/dev/null 2>&1 || fail "$mode: .tst is left"
    ! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "$mode: the uninstaller's entry is left"
    wine reg query 'HKCU\Software\Quarnel\vorpex' >/dev/null 2>&1 ||
        fail "$mode: the user's settings went with the program"
    snapshot >"$scratch/$mode.after"
    diff "$scratch/$mode.before" "$scratch/$mode.after" >&2 || fail "$mode: the uninstall left files"
    wineserver -k
    echo "windows: $(basename "$setup") /$mode installs, starts and uninstalls"
}
check_install AllUsers
check_install CurrentUser
