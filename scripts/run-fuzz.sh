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
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

# Target and longest input: argument lists and price texts are short; a settings file holds four
# values (a few hundred bytes); pictures are kept small enough for speed.
targets=(
    "fuzz_price_text 256"
    "fuzz_cli_arguments 256"
    "fuzz_banner_settings 1024"
    "fuzz_banner_picture 16384"
    "fuzz_text_encoding 4096"
    "fuzz_quotes_reader 8192"
    "fuzz_clean_day_file 8192"
)

mkdir -p build-fuzz/artifacts build-fuzz/logs
summary=()
failed=0
for entry in "${targets[@]}"; do
    read -r target max_len <<<"$entry"
    # New findings go to the working corpus; the seeds in fuzz/corpus stay as committed.
    corpus=build-fuzz/corpus/$target
    log=build-fuzz/logs/$target.log
    mkdir -p "$corpus"
    echo "run-fuzz: $target for ${seconds}s"
    if build-fuzz/fuzz/"$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
        "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        status=ok
    else
        status=FAILED
        failed=1
        tail -n 60 "$log" >&2
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    summary+=("$(printf '%-22s %-6s %12s runs %9s exec/s' "$target" "$status" "${runs:-?}" "${rate:-?}")")
done

printf '%s\n' "${summary[@]}"
exit "$failed"
