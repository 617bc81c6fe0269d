#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehavior-
# Sanitizer) and runs each for SECONDS (default 30), one after the other, on a
# working corpus under build/fuzz seeded from fuzz/corpus. Prints, per target,
# the executions and the coverage of the run; fails if any target finds a
# crash, a sanitizer report, a broken check, a hang or a leak.
#
#   bash scripts/fuzz.sh          # 30 s per target
#   bash scripts/fuzz.sh 600      # a longer run by hand
#
# The working corpora are kept between runs, so a longer run goes on from
# where the last one stopped. Inputs that fail land in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
    echo "uso: $0 [SECONDI]" >&2
    exit 2
fi

source scripts/packages.sh
# Qt's lrelease and Qt Core: every configuration compiles the translations
# (translations/) and the batch tool's English module.
ensure_packages clang libclang-rt-14-dev cmake make libpng-dev libexpat1-dev libjpeg62-turbo-dev libgif-dev \
    qt6-base-dev qt6-l10n-tools qt6-tools-dev libopenexr-dev libmpfr-dev

targets=(fuzz_map_line fuzz_map_load fuzz_generation fuzz_render_options
         fuzz_png_import fuzz_gpl_import fuzz_ggr_import fuzz_positioned_keys fuzz_any_import
         fuzz_ugr_import fuzz_kfp_import fuzz_mandelbulber_import
         fuzz_cpt_import fuzz_grd_import fuzz_flame_import fuzz_svg_import fuzz_design
         fuzz_png_picture fuzz_jpeg_picture fuzz_favourite_line fuzz_kfr_settings fuzz_entry_use fuzz_kf_exr
         fuzz_deep_location fuzz_kfr_location)
build=build/fuzz

echo "== Build of the fuzz targets"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSFUMATRIX_GUI=OFF -DSFUMATRIX_TESTS=OFF -DSFUMATRIX_BENCH=OFF -DSFUMATRIX_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

# Cheaper heap bookkeeping: the fuzzer makes thousands of small allocations
# per input. A finding is reproduced by running the target on its input,
# where the full reports can be switched back on.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=16}"

findings="$build/findings"
mkdir -p "$findings"
failed=()
summary=()
for target in "${targets[@]}"; do
    corpus="$build/corpus-$target"
    log="$build/$target.log"
    mkdir -p "$corpus"
    cp -n fuzz/corpus/"$target"/* "$corpus"/
    echo "== $target: ${seconds} s"
    rc=0
    nice -n 10 "$build/fuzz/$target" "$corpus" \
        -max_total_time="$seconds" -print_final_stats=1 -max_len=4096 -timeout=10 \
        -artifact_prefix="$findings/$target-" >"$log" 2>&1 || rc=$?
    executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    coverage="$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)"
    line="$target: ${executions:-?} executions, ${coverage:-no coverage figures}"
    if [ "$rc" -ne 0 ]; then
        line="$line, FAILED (exit $rc)"
        failed+=("$target")
        grep -E 'ERROR|runtime error|SUMMARY|^fuzz_|Test unit written' "$log" | head -n 20 || true
        echo "   (log: $log)"
    fi
    echo "   $line"
    summary+=("$line")
    echo "$(date -u +%FT%TZ) ${seconds}s $line" >>"$build/history.txt"
done

echo "== Fuzzing summary"
printf '   %s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
    echo "== Findings in: ${failed[*]} (inputs in $findings)" >&2
    exit 1
fi
echo "== No findings"
