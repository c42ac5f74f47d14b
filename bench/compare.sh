#!/usr/bin/env bash
# On one generated 100 MB test: `wc -l` against our load, the peak memory of a process
# that loads it, and showing question 999,999 of a million against question 1. Also the
# peak memory for the worst layout, a file of nothing but line breaks.
#   bench/compare.sh [build-dir]      (default: ./build)
set -euo pipefail

build=${1:-build}
bin="$build/bin"
for tool in vorpex_make_test vorpex_load_file vorpex_bench_engine; do
    [[ -x "$bin/$tool" ]] || { echo "missing $bin/$tool: build the bench targets first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="$work/test-100mb.tst"
"$bin/vorpex_make_test" "$file" 100
size=$(stat -c %s "$file")
cat "$file" > /dev/null  # both sides read from the page cache

runs=15
# Median wall time in milliseconds of a command, run $runs times.
median_ms() {
    local times=() start stop
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" > /dev/null
        stop=$(date +%s%N)
        times+=($(((stop - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'
}
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

wc_ms=$(median_ms wc -l "$file")
loader_ms=$(median_ms "$bin/vorpex_load_file" "$file")
load_ms=$("$bin/vorpex_load_file" "$file" "$runs" | field load_ms_median)
read_ms=$("$bin/vorpex_load_file" --read-only "$file" "$runs" | field load_ms_median)

# Peak resident memory in kB of one load of a file.
peak_kb() {
    if [[ -x /usr/bin/time ]]; then
        /usr/bin/time -v "$bin/vorpex_load_file" "$1" 2>&1 >/dev/null |
            sed -n 's/.*Maximum resident set size (kbytes): *//p'
    else
        "$bin/vorpex_load_file" "$1" | field maxrss_kb
    fi
}
rss_from=$([[ -x /usr/bin/time ]] && echo "/usr/bin/time -v" || echo "getrusage")
rss_kb=$(peak_kb "$file")
breaks="$work/only-breaks.tst"
head -c $((10 << 20)) /dev/zero | tr '\0' '\n' > "$breaks"
breaks_size=$(stat -c %s "$breaks")
breaks_kb=$(peak_kb "$breaks")

questions=$("$bin/vorpex_bench_engine" \
    --benchmark_filter='BM_NextClickShowsQuestion|BM_LocateQuestion' 2>/dev/null |
    awk '/^BM_/ { printf "  %-62s %10s %s\n", $1, $2, $3 }')

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "file: $size bytes, $(wc -l < "$file") LF"
printf '%-44s %10s ms\n' "wc -l (process, median of $runs)" "$wc_ms"
printf '%-44s %10s ms   %sx wc -l\n' "vorpex_load_file (process, median)" "$loader_ms" \
    "$(ratio "$loader_ms" "$wc_ms")"
printf '%-44s %10s ms   %sx wc -l\n' "ReadTestFile in process (median)" "$load_ms" \
    "$(ratio "$load_ms" "$wc_ms")"
printf '%-44s %10s ms   %sx wc -l\n' "  of which reading into fresh memory" "$read_ms" \
    "$(ratio "$read_ms" "$wc_ms")"
printf '%-44s %10s kB   %sx file size (%s)\n' "peak RSS of one load" "$rss_kb" \
    "$(ratio "$((rss_kb * 1024))" "$size")" "$rss_from"
printf '%-44s %10s kB   %sx file size\n' "  same, 10 MB of nothing but LF" "$breaks_kb" \
    "$(ratio "$((breaks_kb * 1024))" "$breaks_size")"
echo "showing a question of a 1,000,000-question test:"
echo "$questions"
