#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Linux package installed with apt into a clean Debian root (debootstrap, minbase) that
# has never had Qt's translations: what the package depends on must bring the Russian
# standard buttons with it, so the "Новый тест!" box says "Да" and "Нет". The base root and
# the packages apt downloads are kept in VORPEX_CACHE_DIR (default ~/.cache/vorpex), so that
# a later run fetches no package twice. Needs root (chroot).
#   tools/package-clean-root.sh DEB BUTTON_TEXTS_PROBE
set -euo pipefail
deb="$1"
probe="$2"
cache="${VORPEX_CACHE_DIR:-$HOME/.cache/vorpex}"
suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
mirror="http://deb.debian.org/debian"
base="$cache/clean-root-$suite.tar"
archives="$cache/clean-root-$suite-archives"

fail() {
    echo "package: clean root: $*" >&2
    exit 1
}
[ "$(id -u)" = 0 ] || fail "needs root for chroot (run the lane as root or through sudo)"
command -v debootstrap >/dev/null || fail "debootstrap is not installed"
mkdir -p "$cache" "$archives"

# One base per cache folder, made once.
exec 7>"$cache/clean-root-$suite.lock"
flock 7
if [ ! -f "$base" ]; then
    made="$(mktemp -d)"
    if ! debootstrap --variant=minbase "$suite" "$made/root" "$mirror" >"$made/log" 2>&1; then
        tail -n 20 "$made/log" >&2
        rm -rf "$made"
        fail "debootstrap failed"
    fi
    tar -C "$made/root" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf "$made"
fi
exec 7>&-

root="$(mktemp -d)"
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
tar -C "$root" -xf "$base"
mount -t proc proc "$root/proc" 2>/dev/null || true
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/vorpex.deb"
cp "$probe" "$root/tmp/button-texts"
cp "$archives"/*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true

in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"
}
if in_root dpkg-query -W -f='${Status}' qt6-translations-l10n 2>/dev/null | grep -q installed; then
    fail "the clean root already has qt6-translations-l10n"
fi
in_root apt-get update -qq >/dev/null
if ! in_root apt-get install -y -qq --no-install-recommends /tmp/vorpex.deb >"$root/tmp/apt.log" 2>&1; then
    tail -n 20 "$root/tmp/apt.log" >&2
    fail "apt could not install $(basename "$deb")"
fi
cp -n "$root"/var/cache/apt/archives/*.deb "$archives/" 2>/dev/null || true

buttons="$(in_root env QT_QPA_PLATFORM=offscreen /tmp/button-texts 2>/dev/null | paste -sd ' ')"
[ "$buttons" = "&Да &Нет" ] || fail "the standard buttons read \"$buttons\", not \"&Да &Нет\""
echo "package: installed into a clean $suite root, the standard buttons read \"$buttons\""
