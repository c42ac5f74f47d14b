#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole speed and memory table, whole processes side by side with their yardsticks:
# - load: every layout of a test file, our loader against `wc -l` on the same file, and
#   the loader's peak memory against the file's size;
# - showing question 999,999 of a million against question 1;
# - start-up: the program to its first question painted against a bare Qt window (a label
#   of the same size), with the icon cache and without it;
# - the answers list.
# Pairs run in turn; a ratio is the median of the pairs' ratios, with their min and max.
#   bench/compare.sh [build-dir]          (default: ./build)
#   VORPEX_BENCH_RUNS=n                   pairs per row (default 11)
#   VORPEX_BENCH_HUGE=1                   also 1 GiB of nothing but LF through the program
#   VORPEX_BENCH_CPUS=4,5                 runs everything, the X server too, on those
#                                         CPUs only (taskset)
#   VORPEX_BENCH_PARTS="startup answers"  only those parts of: load walk startup answers
set -euo pipefail

build=${1:-build}
bin="$build/bin"
for tool in vorpex_make_test vorpex_load_file vorpex_bench_engine; do
    [[ -x "$bin/$tool" ]] || { echo "missing $bin/$tool: build the bench targets first" >&2; exit 1; }
done
runs=${VORPEX_BENCH_RUNS:-11}
parts=" ${VORPEX_BENCH_PARTS:-load walk startup answers} "
part() { [[ "$parts" == *" $1 "* ]]; }
# The script itself, so every process it starts inherits the CPUs and no taskset stands
# in the timed command.
[[ -z "${VORPEX_BENCH_CPUS:-}" ]] || taskset -cp "$VORPEX_BENCH_CPUS" $$ > /dev/null

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }
# Median, min and max of the numbers on stdin, one a line.
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%.2f %.2f %.2f", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
# Wall time of one run of a command, in microseconds.
time_us() {
    local start stop
    start=$(now_us)
    "$@" > /dev/null
    stop=$(now_us)
    echo $((stop - start))
}

# Runs `$runs` pairs, yardstick first, and prints "yard_ms ours_ms ratio min max": the
# medians of each side and the median, min and max of the pairs' ratios. Each side is a
# function that prints its own microseconds.
pairs() {
    local yard=$1 ours=$2 a b
    local as=() bs=() rs=()
    "$yard" > /dev/null; "$ours" > /dev/null  # warm the page cache and the loader
    for ((i = 0; i < runs; i++)); do
        a=$("$yard"); b=$("$ours")
        as+=("$a"); bs+=("$b")
        rs+=("$(ratio "$b" "$a")")
    done
    local am bm
    am=$(printf '%s\n' "${as[@]}" | stats | awk '{ printf "%.1f", $1 / 1000 }')
    bm=$(printf '%s\n' "${bs[@]}" | stats | awk '{ printf "%.1f", $1 / 1000 }')
    echo "$am $bm $(printf '%s\n' "${rs[@]}" | stats)"
}

# ---- load: every layout against wc -l ----------------------------------------------
layouts=(
    "generated 100 MB test|100"
    "nothing but LF, 100 MB|lf 100"
    "nothing but CR LF, 100 MB|crlf 100"
    "mostly blank lines, 100 MB|blank 100"
    "very short questions, 100 MB|short 100"
    "1,000,000 four-answer questions|many 1000000"
    "one question of 100,000 answers|answers 100000"
)
if part load; then
    echo "Load (whole process: vorpex_load_file against wc -l, $runs pairs)"
    echo "memory: the peak RSS the load adds to the process, and the whole peak, against the size"
    printf '%-34s %9s %9s %9s  %-18s %9s %9s\n' layout "size MB" "wc ms" "load ms" "ratio (min-max)" \
        "added" "peak"
    for row in "${layouts[@]}"; do
        name=${row%%|*}
        file="$work/layout.tst"
        # shellcheck disable=SC2086
        "$bin/vorpex_make_test" "$file" ${row#*|}
        size=$(stat -c %s "$file")
        wc_side() { time_us wc -l "$file"; }
        load_side() { time_us "$bin/vorpex_load_file" "$file"; }
        read -r wc_ms load_ms r rmin rmax < <(pairs wc_side load_side)
        report=$("$bin/vorpex_load_file" "$file")
        rss_kb=$(echo "$report" | field maxrss_kb)
        base_kb=$(echo "$report" | field base_rss_kb)
        printf '%-34s %9.1f %9s %9s  %5s (%s-%s) %9s %9s\n' "$name" \
            "$(awk -v s="$size" 'BEGIN { print s / 1048576 }')" "$wc_ms" "$load_ms" "$r" "$rmin" \
            "$rmax" "$(ratio "$(((rss_kb - base_kb) * 1024))" "$size")" \
            "$(ratio "$((rss_kb * 1024))" "$size")"
        rm -f "$file"
    done
fi

# ---- showing a far question against a near one -------------------------------------
if part walk; then
    echo
    echo "Showing a question of a 1,000,000-question test (in process)"
    "$bin/vorpex_bench_engine" --benchmark_filter='BM_NextClickShowsQuestion|BM_LocateQuestion' \
        2>/dev/null | awk '/^BM_/ { printf "  %-62s %10s %s\n", $1, $2, $3 }'
    if [[ -x "$bin/vorpex_bench_window" ]]; then
        echo "A step in the real main window (offscreen), on that test"
        QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bin/vorpex_bench_window" 2>/dev/null |
            awk '/^BM_/ { printf "  %-62s %10s %s\n", $1, $2, $3 }'
fi
fi

# ---- the program in a folder of its own, and when its windows are first painted ------
probes=
if [[ -x "$bin/vorpex_paint_probe" && -x "$bin/vorpex_bare_window" ]]; then
    probes=1
    app="$work/app"  # the program, with the test of each row as its default test
    mkdir -p "$app" "$work/config"
    cp "$bin/vorpex_paint_probe" "$app/"
    export XDG_CONFIG_HOME="$work/config"
    where="offscreen platform"
    if command -v Xvfb > /dev/null; then
        exec {fd}<> <(:)
        Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
        pids+=($!)
        read -r -t 10 display <&"$fd" || display=
        if [[ -n "$display" ]]; then
            export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
            where="Xvfb"
            if command -v openbox > /dev/null; then
                openbox > /dev/null 2>&1 &
                pids+=($!)
                sleep 1
                where="Xvfb with openbox"
            fi
        fi
    fi
    [[ "$where" != "offscreen platform" ]] || export QT_QPA_PLATFORM=offscreen
fi
# Microseconds from the start of program $2 to the first paint of its widget named $1.
paint_side() {
    local start line
    start=$(now_us)
    line=$(VORPEX_PAINT_PROBE="$1" "$2" 2>/dev/null)
    echo $(($(echo "$line" | field painted_us) - start))
}
bare_side() { paint_side Qsten "$bin/vorpex_bare_window"; }

# ---- start-up: first question painted against a bare window -------------------------
echo
if [[ -n "$probes" ]] && part startup; then
    vorpex_side() { paint_side Qsten "$app/vorpex_paint_probe"; }
    echo "Start-up to the first question painted ($where, $runs pairs, demo test)"
    printf '%-34s %9s %9s  %s\n' "" "bare ms" "ours ms" "ratio (min-max)"
    cp app/demo/vorpex.tst "$app/vorpex.tst"
    read -r a b r rmin rmax < <(pairs bare_side vorpex_side)
    printf '%-34s %9s %9s  %5s (%s-%s)\n' "with the icon cache" "$a" "$b" "$r" "$rmin" "$rmax"
    # The same icons, without their caches: every look-up reads the theme's folders.
    share="$work/share"
    mkdir -p "$share"
    for entry in /usr/share/*; do
        [[ "$entry" == /usr/share/icons ]] || ln -s "$entry" "$share/"
    done
    cp -rs /usr/share/icons "$share/icons"
    find "$share/icons" -name icon-theme.cache -delete
    read -r a b r rmin rmax < <(XDG_DATA_DIRS="$share" pairs bare_side vorpex_side)
    printf '%-34s %9s %9s  %5s (%s-%s)\n' "without an icon cache" "$a" "$b" "$r" "$rmin" "$rmax"

    if [[ -n "${VORPEX_BENCH_HUGE:-}" ]]; then
        "$bin/vorpex_make_test" "$app/vorpex.tst" lf 1024
        size=$(stat -c %s "$app/vorpex.tst")
        rss_kb=$(VORPEX_PAINT_PROBE=Qsten "$app/vorpex_paint_probe" | field maxrss_kb)
        printf '%-34s peak RSS %s kB, %sx the file\n' "the program on 1 GiB of LF" "$rss_kb" \
            "$(ratio "$((rss_kb * 1024))" "$size")"
        rm -f "$app/vorpex.tst"
    fi
elif [[ -z "$probes" ]]; then
    echo "Start-up: $bin/vorpex_paint_probe and vorpex_bare_window not built"
fi

# ---- the answers list ----------------------------------------------------------------
echo
if [[ -n "$probes" ]] && part answers; then
    # One question of n answers as the default test: plain, wrapping onto two or three
    # lines, or in markup.
    answers_test() {
        awk -v n="$1" -v kind="$2" 'BEGIN {
            printf "Question?\r\n"
            for (i = 0; i < n; i++) {
                if (kind == "wrapping")
                    printf "%d log entry: connection closed by the server, retrying in five seconds; log entry: connection closed by the server, retrying in five seconds\r\n", i
                else if (kind == "markup")
                    printf "<b>%d</b> answer\r\n", i
                else
                    printf "%d answer from a word list\r\n", i
            }
        }' > "$app/vorpex.tst"
    }
    # Process start to the answers list painted.
    answers_side() { paint_side ListBox1 "$app/vorpex_paint_probe"; }
    echo "Answers list: process start to the list painted, against the bare window ($runs pairs)"
    echo "memory: the peak RSS against the test file's size"
    printf '%-34s %9s %9s %9s  %-18s %9s\n' "question of" "file MB" "bare ms" "ours ms" \
        "ratio (min-max)" "peak MB"
    for row in "100,000 plain answers|100000 plain" "100,000 wrapping answers|100000 wrapping" \
        "1,000,000 plain answers|1000000 plain" "100,000 markup answers|100000 markup"; do
        # shellcheck disable=SC2086
        answers_test ${row#*|}
        size=$(stat -c %s "$app/vorpex.tst")
        read -r a b r rmin rmax < <(pairs bare_side answers_side)
        rss_kb=$(VORPEX_PAINT_PROBE=ListBox1 "$app/vorpex_paint_probe" 2>/dev/null |
            field maxrss_kb)
        printf '%-34s %9.1f %9s %9s  %5s (%s-%s) %9.1f\n' "${row%%|*}" \
            "$(awk -v s="$size" 'BEGIN { print s / 1048576 }')" "$a" "$b" "$r" "$rmin" "$rmax" \
            "$(awk -v k="$rss_kb" 'BEGIN { print k / 1024 }')"
    done
    rm -f "$app/vorpex.tst"
elif [[ -z "$probes" ]]; then
    echo "Answers list: $bin/vorpex_paint_probe and vorpex_bare_window not built"
fi
