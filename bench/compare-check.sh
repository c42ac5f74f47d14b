#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vorpex-check against the load it stands on and against `wc -l`, whole processes side by
# side: on the generated 100 MB test in Windows-1251, the same test in UTF-8, and a test of
# very short questions (a question boundary every few bytes). The three run in turn, from
# the page cache; each time is the median of its runs and each ratio the median of the
# runs' ratios, with their min and max.
#   bench/compare-check.sh [build-dir]    (default: ./build)
#   VORPEX_BENCH_RUNS=n                   runs per row (default 11)
set -euo pipefail

build=${1:-build}
bin="$build/bin"
for tool in vorpex_make_test vorpex_load_file vorpex-check vorpex-convert; do
    [[ -x "$bin/$tool" ]] || { echo "missing $bin/$tool: build first" >&2; exit 1; }
done
runs=${VORPEX_BENCH_RUNS:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/timing.sh"
time_us() {
    local start stop
    start=$(now_us)
    "$@" > /dev/null || true  # findings are exit status 1
    stop=$(now_us)
    echo $((stop - start))
}

"$bin/vorpex_make_test" "$work/t1251.tst" 100
"$bin/vorpex-convert" --utf8 "$work/t1251.tst" "$work/tutf8.tst" > /dev/null
"$bin/vorpex_make_test" "$work/short.tst" short 100

echo "vorpex-check against vorpex_load_file and wc -l (whole processes, $runs runs each)"
printf '%-26s %8s %7s %8s %9s  %-19s %s\n' test "size MB" "wc ms" "load ms" "check ms" \
    "check/load (min-max)" "check/wc (min-max)"
for name in t1251 tutf8 short; do
    file="$work/$name.tst"
    wcs=() loads=() checks=() byLoad=() byWc=()
    time_us wc -l "$file" > /dev/null
    time_us "$bin/vorpex_load_file" "$file" > /dev/null
    time_us "$bin/vorpex-check" "$file" > /dev/null
    for ((i = 0; i < runs; i++)); do
        w=$(time_us wc -l "$file")
        a=$(time_us "$bin/vorpex_load_file" "$file")
        b=$(time_us "$bin/vorpex-check" "$file")
        wcs+=("$w") loads+=("$a") checks+=("$b")
        byLoad+=("$(ratio "$a" "$b")") byWc+=("$(ratio "$w" "$b")")
    done
    read -r r rmin rmax < <(printf "%s\n" "${byLoad[@]}" | stats; echo)
    read -r s smin smax < <(printf "%s\n" "${byWc[@]}" | stats; echo)
    case $name in
        t1251) label="generated, Windows-1251" ;;
        tutf8) label="generated, UTF-8" ;;
        short) label="very short questions" ;;
    esac
    printf '%-26s %8.1f %7s %8s %9s  %-20s %s\n' "$label" \
        "$(awk -v s="$(stat -c %s "$file")" 'BEGIN { print s / 1048576 }')" \
        "$(printf '%s\n' "${wcs[@]}" | ms)" "$(printf '%s\n' "${loads[@]}" | ms)" \
        "$(printf '%s\n' "${checks[@]}" | ms)" "$r ($rmin-$rmax)" "$s ($smin-$smax)"
done
