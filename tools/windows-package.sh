#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows packages from a Windows build: the program's folder (the program and
# the authors' tools beside it, the Qt libraries and plug-ins it loads, the compiler's
# runtime, the demo test, the Russian Qt texts), that folder as a .zip, and the installer
# vorpex-<version>-setup.exe.
#   tools/windows-package.sh <windows build folder> <Windows Qt prefix>
# Writes into <build>/package and prints the installer's path last.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "$1" && pwd)"
qt="$2"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ -n "$version" ] || { echo "package: no project version in $build" >&2; exit 1; }

out="$build/package"
stage="$out/vorpex"
rm -rf "$out"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/plugins/imageformats" \
    "$stage/translations"
cp "$build"/bin/vorpex{,-check,-convert,-results}.exe "$root/app/demo/vorpex.tst" "$stage/"
# The debugging data stays in the build.
x86_64-w64-mingw32-strip "$stage"/vorpex{,-check,-convert,-results}.exe
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
cp "$qt"/plugins/imageformats/q{gif,ico,jpeg}.dll "$stage/plugins/imageformats/"
runtime=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
cp "$runtime/libstdc++-6.dll" "$runtime/libgcc_s_seh-1.dll" \
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
cp /usr/share/qt6/translations/qtbase_ru.qm "$stage/translations/"
# Qt looks for its plug-ins and texts beside the program, not where it was built.
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' \
    >"$stage/qt.conf"

# The uninstaller removes exactly what was installed, deepest first.
{
    (cd "$stage" && find . -type f | sort) | while read -r file; do
        rel="${file#./}"
        printf 'Delete "$INSTDIR\\%s"\n' "${rel//\//\\}"
    done
    (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
        rel="${dir#./}"
        printf 'RMDir "$INSTDIR\\%s"\n' "${rel//\//\\}"
    done
} >"$out/uninstall-files.nsh"

# The installer's version information is the program's own version resource, as the
# build configured it (its fixed version and every text but the description).
rc="$build/app/vorpex.rc"
dotted() { sed -n "s/^ *$1 *\\([0-9]*\\), *\\([0-9]*\\), *\\([0-9]*\\), *\\([0-9]*\\) *\$/\\1.\\2.\\3.\\4/p" "$rc"; }
file_version="$(dotted FILEVERSION)"
product_version="$(dotted PRODUCTVERSION)"
[ -n "$file_version" ] && [ -n "$product_version" ] || { echo "package: no version in $rc" >&2; exit 1; }
{
    printf 'VIProductVersion "%s"\nVIFileVersion "%s"\n' "$product_version" "$file_version"
    # The resource's "" and NSIS's $ in a value come out as NSIS writes them.
    sed -n 's/^ *VALUE "\([A-Za-z]*\)", "\(.*\)" *$/\1\t\2/p' "$rc" | while IFS=$'\t' read -r name value; do
        [ "$name" != FileDescription ] || continue
        value="${value//\$/\$\$}"
        printf 'VIAddVersionKey /LANG=${LANG_RUSSIAN} "%s" "%s"\n' "$name" "${value//\"\"/\$\\\"}"
    done
} >"$out/version-info.nsh"

# What the uninstall entry adds: the publisher the version resource names, and the
# maker's web address unless the build's is a reserved example one (RFC 2606), which
# leads nowhere.
company="$(sed -n 's/^ *VALUE "CompanyName", "\(.*\)" *$/\1/p' "$rc")"
[ -n "$company" ] || { echo "package: no CompanyName in $rc" >&2; exit 1; }
url="$(sed -n 's/^VORPEX_MAKER_URL:[A-Z]*=//p' "$build/CMakeCache.txt")"
host="$(sed -E 's#^[a-z]+://([^/:]*).*#\1#' <<<"$url")"
{
    company="${company//\$/\$\$}"
    printf '!define PUBLISHER "%s"\n' "${company//\"\"/\$\\\"}"
    if [[ "$url" =~ ^https?:// ]] &&
        ! [[ "$host" =~ (^|\.)(example\.(org|com|net)|example|invalid|test|localhost)$ ]]; then
        printf '!define MAKER_URL "%s"\n' "${url//\$/\$\$}"
    fi
} >"$out/entry-info.nsh"

(cd "$out" && zip -qr "vorpex-$version-windows.zip" vorpex)
setup="$out/vorpex-$version-setup.exe"
makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
    "$root/packaging/windows/vorpex.nsi" >&2
echo "$setup"
