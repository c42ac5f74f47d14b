#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings file at start and close, in processes of their own, against a yardstick
# that does the least any store must: copy the file once with a flush to disk (`dd
# conv=fsync`). Medians of paired runs (the ratio is the median of the pairs' ratios), and
# the peak memory of a start and a close.
#   bench/settings.sh [build-dir] [runs]      (default: ./build, 9)
set -euo pipefail

build=${1:-build}
runs=${2:-9}
cycle="$build/bin/vorpex_settings_cycle"
[[ -x "$cycle" ]] || { echo "missing $cycle: build the bench targets first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
now_us() { echo $(($(date +%s%N) / 1000)); }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

printf '%-8s %10s %10s %10s %8s %10s %10s %7s %12s\n' file bytes "cycle ms" "dd ms" ratio \
    "start ms" "close ms" stored "peak RSS kB"
for shape in keys values bound huge; do
    file="$work/registry.reg"
    "$cycle" --make "$shape" "$file"
    size=$(stat -c %s "$file")
    cat "$file" > /dev/null
    cycles=() copies=() ratios=() starts=() closes=() out=""
    for ((i = 0; i < runs; i++)); do
        t0=$(now_us)
        dd if="$file" of="$work/copy" conv=fsync status=none
        t1=$(now_us)
        out=$("$cycle" "$file")
        t2=$(now_us)
        copies+=($((t1 - t0)))
        cycles+=($((t2 - t1)))
        ratios+=("$(awk -v a=$((t2 - t1)) -v b=$((t1 - t0)) 'BEGIN { printf "%.3f", a / b }')")
        starts+=("$(field start_ms <<< "$out")")
        closes+=("$(field close_ms <<< "$out")")
    done
    ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }
    printf '%-8s %10s %10s %10s %8s %10s %10s %7s %12s\n' "$shape" "$size" \
        "$(ms "$(printf '%s\n' "${cycles[@]}" | median)")" \
        "$(ms "$(printf '%s\n' "${copies[@]}" | median)")" \
        "$(printf '%s\n' "${ratios[@]}" | median)x" \
        "$(printf '%s\n' "${starts[@]}" | median)" "$(printf '%s\n' "${closes[@]}" | median)" \
        "$(field stored <<< "$out")" "$(field maxrss_kb <<< "$out")"
done
