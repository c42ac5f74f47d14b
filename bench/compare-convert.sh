#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# vorpex-convert against a load of the same test, against `wc -l` and against the floor of
# writing its output (`cat` of the output into a file), whole processes side by side,
# pinned to two CPUs: .tst -> GIFT and GIFT -> .tst on the generated test, each time the
# median of its runs and each ratio the median of the runs' ratios (min-max);
# then each direction's peak memory against its input and output together, and the time
# at a quarter of the size (linear: about a quarter).
#   bench/compare-convert.sh [build-dir]   (default: ./build)
#   VORPEX_BENCH_RUNS=n                    runs per row (default 11)
#   VORPEX_BENCH_MB=n                      size of the test (default 100)
#   VORPEX_BENCH_CPUS=a,b                  the two CPUs (default 2,3)
#   VORPEX_BENCH_HUGE=1                    also a 400 MB test both ways under a 6 GiB limit
set -euo pipefail

build=${1:-build}
bin="$build/bin"
for tool in vorpex_make_test vorpex_load_file vorpex-convert; do
    [[ -x "$bin/$tool" ]] || { echo "missing $bin/$tool: build first" >&2; exit 1; }
done
runs=${VORPEX_BENCH_RUNS:-11}
mb=${VORPEX_BENCH_MB:-100}
taskset -cp "${VORPEX_BENCH_CPUS:-2,3}" $$ > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }
time_us() {
    local start stop
    start=$(now_us)
    "$@" > /dev/null 2>&1 || true  # notes are exit status 1
    stop=$(now_us)
    echo $((stop - start))
}
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%.2f %.2f %.2f", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
ms() { stats | awk '{ printf "%.1f", $1 / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b / a }'; }
size_mb() { awk -v s="$(stat -c %s "$1")" 'BEGIN { printf "%.1f", s / 1048576 }'; }
# Notes are exit status 1, which must not end the script.
peak_kb() { { /usr/bin/time -f %M "$@" 2>&1 > /dev/null || true; } | tail -n 1; }

"$bin/vorpex_make_test" "$work/t.tst" "$mb"
"$bin/vorpex-convert" "$work/t.tst" "$work/t.gift" > /dev/null 2>&1 || true

# The floor: the output's bytes, already made, written into a file of their own.
write_file() { cat "$1" > "$2"; }

echo "vorpex-convert against vorpex_load_file, wc -l and writing its output ($mb MB, $runs runs, CPUs ${VORPEX_BENCH_CPUS:-2,3})"
printf '%-14s %8s %7s %8s %8s %11s  %-22s %-22s %s\n' direction "in MB" "wc ms" "load ms" \
    "floor ms" "convert ms" "convert/load (min-max)" "convert/wc (min-max)" "convert/floor (min-max)"
row() {
    local label=$1 input=$2 output=$3
    local wcs=() loads=() floors=() converts=() byLoad=() byWc=() byFloor=() w a f b
    time_us wc -l "$input" > /dev/null
    time_us "$bin/vorpex_load_file" "$work/t.tst" > /dev/null
    time_us "$bin/vorpex-convert" "$input" "$output" > /dev/null
    cp "$output" "$work/made"
    time_us write_file "$work/made" "$work/floor" > /dev/null
    for ((i = 0; i < runs; i++)); do
        w=$(time_us wc -l "$input")
        a=$(time_us "$bin/vorpex_load_file" "$work/t.tst")
        f=$(time_us write_file "$work/made" "$work/floor")
        b=$(time_us "$bin/vorpex-convert" "$input" "$output")
        wcs+=("$w") loads+=("$a") floors+=("$f") converts+=("$b")
        byLoad+=("$(ratio "$a" "$b")") byWc+=("$(ratio "$w" "$b")") byFloor+=("$(ratio "$f" "$b")")
    done
    rm -f "$work/made" "$work/floor"
    read -r r rmin rmax < <(printf "%s\n" "${byLoad[@]}" | stats; echo)
    read -r s smin smax < <(printf "%s\n" "${byWc[@]}" | stats; echo)
    read -r t tmin tmax < <(printf "%s\n" "${byFloor[@]}" | stats; echo)
    printf '%-14s %8s %7s %8s %8s %11s  %-22s %-22s %s\n' "$label" "$(size_mb "$input")" \
        "$(printf '%s\n' "${wcs[@]}" | ms)" "$(printf '%s\n' "${loads[@]}" | ms)" \
        "$(printf '%s\n' "${floors[@]}" | ms)" "$(printf '%s\n' "${converts[@]}" | ms)" \
        "$r ($rmin-$rmax)" "$s ($smin-$smax)" "$t ($tmin-$tmax)"
}
row ".tst -> GIFT" "$work/t.tst" "$work/o.gift"
row "GIFT -> .tst" "$work/t.gift" "$work/o.tst"

echo
echo "peak memory (maximum resident set) against input + output"
printf '%-14s %10s %10s %8s\n' direction "in+out MB" "peak MB" "peak/(in+out)"
for pair in "t.tst o.gift" "t.gift o.tst"; do
    read -r in out <<< "$pair"
    kb=$(peak_kb "$bin/vorpex-convert" "$work/$in" "$work/$out")
    both=$(awk -v a="$(stat -c %s "$work/$in")" -v b="$(stat -c %s "$work/$out")" 'BEGIN { print (a + b) / 1048576 }')
    printf '%-14s %10.1f %10.1f %8.2f\n' "${in#t.} -> ${out#o.}" "$both" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')" \
        "$(awk -v k="$kb" -v b="$both" 'BEGIN { print k / 1024 / b }')"
done

echo
echo "linear in size: time at $((mb / 4)) MB against $mb MB (median of $runs)"
"$bin/vorpex_make_test" "$work/q.tst" "$((mb / 4))"
"$bin/vorpex-convert" "$work/q.tst" "$work/q.gift" > /dev/null 2>&1 || true
for pair in "tst gift" "gift tst"; do
    read -r from to <<< "$pair"
    small=() big=()
    for ((i = 0; i < runs; i++)); do
        # Each into an output of its own: replacing a file costs as much as it held.
        small+=("$(time_us "$bin/vorpex-convert" "$work/q.$from" "$work/oq.$to")")
        big+=("$(time_us "$bin/vorpex-convert" "$work/t.$from" "$work/ot.$to")")
    done
    printf '%-14s quarter %s ms, whole %s ms\n' "$from -> $to" "$(printf '%s\n' "${small[@]}" | ms)" \
        "$(printf '%s\n' "${big[@]}" | ms)"
done

if [[ -n "${VORPEX_BENCH_HUGE:-}" ]]; then
    echo
    echo "400 MB both ways under a 6 GiB address-space limit"
    "$bin/vorpex_make_test" "$work/h.tst" 400
    rm -f "$work/t.tst" "$work/t.gift" "$work/q.tst" "$work/q.gift" "$work"/o*
    for pair in "h.tst h.gift" "h.gift h2.tst"; do
        read -r in out <<< "$pair"
        status=0
        (ulimit -v $((6 << 20)); "$bin/vorpex-convert" "$work/$in" "$work/$out" > /dev/null 2>&1) ||
            status=$?
        if [[ $status -le 1 ]]; then
            echo "$in -> $out: converted, peak $(peak_kb "$bin/vorpex-convert" "$work/$in" "$work/$out") KB"
        else
            echo "$in -> $out: FAILED under the limit"
        fi
    done
fi
