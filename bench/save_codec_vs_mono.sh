#!/usr/bin/env bash
# Runs the save codec benchmark beside mono's BinaryFormatter on the same village and prints the
# ratios (mono time / our time). Needs a built bench (cmake --build BUILD --target save_codec_bench),
# mcs and mono.
#   bench/save_codec_vs_mono.sh [BUILD folder, default build]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
bench="$build/bench/save_codec_bench"
[ -x "$bench" ] || { echo "no $bench; build the save_codec_bench target first" >&2; exit 1; }
command -v mcs > /dev/null && command -v mono > /dev/null || { echo "mcs and mono are needed" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -optimize+ -out:"$work/VastholmSave.exe" "$root/bench/mono/SaveBench.cs" \
    "$root/tests/game/persistence/mono/Records.cs"

# Google Benchmark CSV: name,iterations,real_time,cpu_time,time_unit,...
"$bench" --benchmark_format=csv --benchmark_min_time=1 2> /dev/null > "$work/ours.csv"
ours_ns() {
    awk -F, -v name="\"$1\"" '$1 == name {
        factor = ($5 == "ms") ? 1e6 : ($5 == "us") ? 1e3 : ($5 == "s") ? 1e9 : 1
        printf "%.0f", $3 * factor }' "$work/ours.csv"
}
our_write="$(ours_ns CaptureAndWrite)"
our_read="$(ours_ns ReadAndRestore)"

theirs="$(mono "$work/VastholmSave.exe" 3000)"
mono_write="$(sed -E 's/.*capture_and_write_ns=([0-9]+).*/\1/' <<< "$theirs")"
mono_read="$(sed -E 's/.*read_ns=([0-9]+).*/\1/' <<< "$theirs")"
mono_bytes="$(sed -E 's/.*bytes=([0-9]+).*/\1/' <<< "$theirs")"

printf "%-22s %14s %14s %8s\n" "large village" "ours (ns)" "mono (ns)" "ratio"
printf "%-22s %14s %14s %8.1fx\n" "capture and write" "$our_write" "$mono_write" "$(awk "BEGIN { print $mono_write / $our_write }")"
printf "%-22s %14s %14s %8.1fx\n" "read and restore" "$our_read" "$mono_read" "$(awk "BEGIN { print $mono_read / $our_read }")"
echo "file size: $mono_bytes bytes (mono)"
