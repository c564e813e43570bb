#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ into build-fuzz/ and runs each for SECONDS (default 60),
# one after the other. Fails on any crash, leak, sanitizer report or broken property; the input
# that caused it is kept in build-fuzz/artifacts/. Ends with each target's executions per second.
#   scripts/run-fuzz.sh [SECONDS]     (also: ./test.sh --fuzz [SECONDS])
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "run-fuzz: SECONDS must be a positive whole number" >&2; exit 2; }

scripts/install-deps.sh clang-14 libfuzzer-14-dev libclang-rt-14-dev
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DTARNVIK_FUZZ=ON -DTARNVIK_BUILD_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzzers

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
# The chart's fonts: the font configuration library's own caches are not the project's leaks.
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

# Target, longest input and further options: argument lists, price texts and trades are short; a
# banner settings file holds four values (a few hundred bytes), the window's a few dozen; pictures
# are kept small enough for speed. The price-data reader gets inputs of 256 KB and may take no
# more than 4 MB in one piece: a reader whose memory grows faster than its input (a field or a
# bar per byte) fails at once.
targets=(
    "fuzz_price_text 256"
    "fuzz_cli_arguments 256"
    "fuzz_banner_settings 1024"
    "fuzz_banner_picture 16384"
    "fuzz_text_encoding 4096"
    "fuzz_quotes_reader 262144 -malloc_limit_mb=4"
    "fuzz_ex_rights_events 4096"
    "fuzz_chart_view 8192"
    "fuzz_position_calculator 256"
    "fuzz_window_settings 4096"
)

# Long inputs the mutations would take long to grow into, for the reader's working corpus (the
# first byte picks the file name the reader is given: 1 a .day file, 2 a .csv file).
long_seeds() {
    local corpus=$1
    { printf '\2'; head -c 140000 /dev/zero | tr '\0' ','; } >"$corpus/seed_line_of_commas"
    { printf '\2Date,Open,High,Low,Close\n2024-01-02,1,1,1,'; head -c 70000 /dev/zero | tr '\0' '9'
      printf '\n'; } >"$corpus/seed_long_field"
    { printf '\2Date,Open,High,Low,Close,Volume\n'
      for y in 2024; do for m in 01 02 03 04; do
          for d in $(seq -w 1 28); do for t in 1 2 3 4 5 6 7 8; do
              printf '%s%s%s,10,11,9,10,%s\n' "$y" "$m" "$d" "$t"; done; done; done; done
    } >"$corpus/seed_intraday_rows"
}

root=$PWD
mkdir -p build-fuzz/artifacts build-fuzz/logs
summary=()
failed=0
for entry in "${targets[@]}"; do
    read -r target max_len options <<<"$entry"
    # New findings go to the working corpus; the seeds in fuzz/corpus stay as committed. Paths are
    # absolute: a target may work in a folder of its own.
    corpus=$root/build-fuzz/corpus/$target
    log=build-fuzz/logs/$target.log
    mkdir -p "$corpus"
    [[ $target == fuzz_quotes_reader ]] && long_seeds "$corpus"
    echo "run-fuzz: $target for ${seconds}s"
    # shellcheck disable=SC2086  # the options are words
    if build-fuzz/fuzz/"$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -rss_limit_mb=2048 $options -print_final_stats=1 \
        -artifact_prefix="$root/build-fuzz/artifacts/$target-" \
        "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
        status=ok
    else
        status=FAILED
        failed=1
        tail -n 60 "$log" >&2
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    summary+=("$(printf '%-26s %-6s %12s runs %9s exec/s' "$target" "$status" "${runs:-?}" "${rate:-?}")")
done

printf '%s\n' "${summary[@]}"
exit "$failed"
