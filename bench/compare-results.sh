#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vorpex-results against `wc -l` over the same record files, whole processes side by side:
# 100,000 records (or VORPEX_BENCH_RECORDS) of a class in one folder, from the page cache,
# the pair run in turn, both pinned to two cores. Each time is the median of its runs and
# the ratio the median of the pairs' ratios, with their min and max.
#   bench/compare-results.sh [build-dir]    (default: ./build)
#   VORPEX_BENCH_RUNS=n        pairs (default 11)
#   VORPEX_BENCH_CPUS=A,B      the two cores (default 12,13)
set -euo pipefail

build=${1:-build}
bin="$build/bin"
for tool in vorpex_make_records vorpex-results; do
    [[ -x "$bin/$tool" ]] || { echo "missing $bin/$tool: build first" >&2; exit 1; }
done
runs=${VORPEX_BENCH_RUNS:-11}
records=${VORPEX_BENCH_RECORDS:-100000}
cpus=${VORPEX_BENCH_CPUS:-12,13}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/timing.sh"
time_us() {
    local start stop
    start=$(now_us)
    taskset -c "$cpus" "$@" > /dev/null
    stop=$(now_us)
    echo $((stop - start))
}

"$bin/vorpex_make_records" "$work/class" "$records"
# wc gets the same files by name, as many as there are, without a command line that long.
find "$work/class" -name '*.json' -print0 | sort -z > "$work/names"
size=$(du -sm --apparent-size "$work/class" | cut -f1)
time_us wc -l --files0-from="$work/names" > /dev/null
time_us "$bin/vorpex-results" "$work/class" > /dev/null
wcs=() ours=() ratios=()
for ((i = 0; i < runs; i++)); do
    w=$(time_us wc -l --files0-from="$work/names")
    o=$(time_us "$bin/vorpex-results" "$work/class")
    wcs+=("$w") ours+=("$o") ratios+=("$(ratio "$w" "$o")")
done
read -r r rmin rmax < <(printf "%s\n" "${ratios[@]}" | stats; echo)
echo "vorpex-results against wc -l over the same files (whole processes, $runs pairs, CPUs $cpus)"
printf '%-9s %8s %8s %10s  %s\n' records "size MB" "wc ms" "results ms" "ratio (min-max)"
printf '%-9s %8s %8s %10s  %s\n' "$records" "$size" "$(printf '%s\n' "${wcs[@]}" | ms)" \
    "$(printf '%s\n' "${ours[@]}" | ms)" "$r ($rmin-$rmax)"
