# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the whole-process comparisons: the clock and the figures drawn from its times.
now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }
# Median, min and max of the numbers on stdin, one a line.
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%.2f %.2f %.2f", v[int((NR + 1) / 2)], v[1], v[NR] }'; }
ms() { stats | awk '{ printf "%.1f", $1 / 1000 }'; }
# How many times the first time the second is.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b / a }'; }
