#!/usr/bin/env bash
# Runs the save codec benchmark and mono's BinaryFormatter on the same village, taking turns so
# that both sides see the same machine load, and prints each round and the median ratios (mono
# time / our time). Needs a built bench (cmake --build BUILD --target save_codec_bench), mcs and
# mono.
#   bench/save_codec_vs_mono.sh [BUILD folder, default build] [rounds, default 7]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
rounds="${2:-7}"
bench="$build/bench/save_codec_bench"
[ -x "$bench" ] || { echo "no $bench; build the save_codec_bench target first" >&2; exit 1; }
command -v mcs > /dev/null && command -v mono > /dev/null || { echo "mcs and mono are needed" >&2; exit 1; }
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "rounds must be a positive number" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -optimize+ -out:"$work/VastholmSave.exe" "$root/bench/mono/SaveBench.cs" \
    "$root/tests/game/persistence/mono/Records.cs"

# Nanoseconds per run of one benchmark in Google Benchmark's CSV (name,iterations,real_time,
# cpu_time,time_unit,...).
ours_ns() {
    awk -F, -v name="\"$2\"" '$1 == name {
        factor = ($5 == "ms") ? 1e6 : ($5 == "us") ? 1e3 : ($5 == "s") ? 1e9 : 1
        printf "%.0f", $3 * factor }' "$1"
}
field() { sed -E "s/.*$1=([0-9]+).*/\\1/" <<< "$2"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf "%-6s %14s %14s %8s   %14s %14s %8s\n" "round" "write ours" "write mono" "ratio" "read ours" "read mono" "ratio"
: > "$work/rounds"
for ((round = 1; round <= rounds; round++)); do
    "$bench" --benchmark_format=csv --benchmark_min_time=0.5 2> /dev/null > "$work/ours.csv"
    our_write="$(ours_ns "$work/ours.csv" CaptureAndWrite)"
    our_read="$(ours_ns "$work/ours.csv" ReadAndRestore)"
    theirs="$(mono "$work/VastholmSave.exe" 1500)"
    mono_write="$(field capture_and_write_ns "$theirs")"
    mono_read="$(field read_ns "$theirs")"
    mono_bytes="$(field bytes "$theirs")"
    write_ratio="$(awk "BEGIN { print $mono_write / $our_write }")"
    read_ratio="$(awk "BEGIN { print $mono_read / $our_read }")"
    echo "$our_write $mono_write $write_ratio $our_read $mono_read $read_ratio" >> "$work/rounds"
    printf "%-6s %14s %14s %7.1fx   %14s %14s %7.1fx\n" "$round" "$our_write" "$mono_write" "$write_ratio" \
        "$our_read" "$mono_read" "$read_ratio"
done

column_median() { awk -v c="$1" '{ print $c }' "$work/rounds" | median; }
printf "%-6s %14.0f %14.0f %7.1fx   %14.0f %14.0f %7.1fx\n" "median" "$(column_median 1)" "$(column_median 2)" \
    "$(column_median 3)" "$(column_median 4)" "$(column_median 5)" "$(column_median 6)"
echo "capture and write: mono / ours = $(printf "%.1f" "$(column_median 3)")x (median of $rounds interleaved rounds)"
echo "read and restore:  mono / ours = $(printf "%.1f" "$(column_median 6)")x (median of $rounds interleaved rounds)"
echo "file size: $mono_bytes bytes (mono)"
