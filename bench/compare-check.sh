#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vorpex-check against the load it stands on, whole processes side by side: on the
# generated 100 MB test in Windows-1251 and the same test in UTF-8, vorpex_load_file is
# the yardstick. Pairs run in turn; a ratio is the median of the pairs' ratios.
#   bench/compare-check.sh [build-dir]    (default: ./build)
#   VORPEX_BENCH_RUNS=n                   pairs per row (default 11)
set -euo pipefail

build=${1:-build}
bin="$build/bin"
for tool in vorpex_make_test vorpex_load_file vorpex-check vorpex-convert; do
    [[ -x "$bin/$tool" ]] || { echo "missing $bin/$tool: build first" >&2; exit 1; }
done
runs=${VORPEX_BENCH_RUNS:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }
time_us() {
    local start stop
    start=$(now_us)
    "$@" > /dev/null || true  # findings are exit status 1
    stop=$(now_us)
    echo $((stop - start))
}
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%.2f %.2f %.2f", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
ms() { stats | awk '{ printf "%.1f", $1 / 1000 }'; }

"$bin/vorpex_make_test" "$work/t1251.tst" 100
"$bin/vorpex-convert" --utf8 "$work/t1251.tst" "$work/tutf8.tst" > /dev/null

echo "vorpex-check against vorpex_load_file (whole processes, $runs pairs)"
printf '%-28s %9s %9s %9s  %s\n' test "size MB" "load ms" "check ms" "ratio (min-max)"
for name in t1251 tutf8; do
    file="$work/$name.tst"
    loads=() checks=() ratios=()
    time_us "$bin/vorpex_load_file" "$file" > /dev/null
    time_us "$bin/vorpex-check" "$file" > /dev/null
    for ((i = 0; i < runs; i++)); do
        a=$(time_us "$bin/vorpex_load_file" "$file")
        b=$(time_us "$bin/vorpex-check" "$file")
        loads+=("$a") checks+=("$b")
        ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", b / a }')")
    done
    read -r r rmin rmax < <(printf "%s\n" "${ratios[@]}" | stats; echo)
    printf '%-28s %9.1f %9s %9s  %s (%s-%s)\n' \
        "$([[ $name == t1251 ]] && echo "generated, Windows-1251" || echo "generated, UTF-8")" \
        "$(awk -v s="$(stat -c %s "$file")" 'BEGIN { print s / 1048576 }')" \
        "$(printf '%s\n' "${loads[@]}" | ms)" "$(printf '%s\n' "${checks[@]}" | ms)" \
        "$r" "$rmin" "$rmax"
done
