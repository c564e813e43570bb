#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless: first the Release build, then
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
#   ./test.sh              both configurations
#   ./test.sh --release    the Release build only
#   ./test.sh --sanitize   the sanitizer build only
#   ./test.sh --fuzz [SECONDS]   the libFuzzer targets, SECONDS each (default 60)
#   ./test.sh --windows    the pure libraries, their tests and the companion built for Windows,
#                          run under Wine (scripts/test-windows.sh)
set -euo pipefail
cd "$(dirname "$0")"

release=1
sanitize=1
case "${1:-}" in
    --release) sanitize=0 ;;
    --sanitize) release=0 ;;
    --fuzz) exec scripts/run-fuzz.sh "${2:-60}" ;;
    --windows) exec scripts/test-windows.sh ;;
    "") ;;
    *) echo "usage: ./test.sh [--release|--sanitize|--fuzz [SECONDS]|--windows]" >&2; exit 2 ;;
esac

scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

if [[ $release -eq 1 ]]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j "$jobs"
    ctest --test-dir build --output-on-failure -j "$jobs"
fi

if [[ $sanitize -eq 1 ]]; then
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNVIK_SANITIZE=ON \
        -DTARNVIK_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build build-sanitize -j "$jobs"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
fi
