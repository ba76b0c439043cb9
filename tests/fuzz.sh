#!/usr/bin/env bash
# Builds every libFuzzer target with clang in its own build folder and runs each for a bounded time
# on a seed corpus of valid files. Exits non-zero when a target crashes or fails to build.
#   tests/fuzz.sh [seconds per target, default 25]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VASTHOLM_FUZZ_BUILD:-$root/build-fuzz}"
seconds="${1:-25}"
cc="$(command -v clang-14 || command -v clang)"
cxx="$(command -v clang++-14 || command -v clang++)"

mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DVASTHOLM_FUZZ=ON -DVASTHOLM_TESTS=ON -DVASTHOLM_BENCH=OFF > "$build/configure.log"
cmake --build "$build" --target vastholm_fuzz_targets

status=0
for target in "$build"/fuzz/*; do
    [ -x "$target" ] || continue
    name="$(basename "$target")"
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    case "$name" in
        # Pages of different sheets share file names (0.csv, 1.csv): name each by its sheet too.
        fuzz_sheet_*)
            for page in "$root"/data/sheets/*/*.csv; do
                cp "$page" "$corpus/$(basename "$(dirname "$page")")_$(basename "$page")"
            done ;;
        fuzz_input_*) cp "$root"/tests/app/fuzz/scripts/*.script "$corpus"/ ;;
        fuzz_settings_*) cp "$root"/data/*.json "$corpus"/ ;;
        *) cp "$root"/tests/engine/nrbf/data/*.bin "$root"/tests/game/persistence/data/*.sav "$corpus"/ ;;
    esac
    echo "== $name: ${seconds}s"
    if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=65536 -rss_limit_mb=2048 \
            -artifact_prefix="$build/$name-" "$corpus" > "$build/$name.log" 2>&1; then
        echo "$name FAILED; see $build/$name.log"
        tail -n 40 "$build/$name.log"
        status=1
    fi
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$name.log" | sed "s/^/   /" || true
done
exit "$status"
