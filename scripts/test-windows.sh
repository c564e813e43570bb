#!/usr/bin/env bash
# Cross-builds the pure libraries, their tests and the companion for 64-bit Windows into
# build-windows/ and runs them under Wine, headless. The companion built for Linux in build/ is
# the reference the Windows one must match byte for byte. (Run by ./test.sh --windows.)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/install-windows-deps.sh
jobs=$(nproc)

[[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target tarnvik-cli -j "$jobs"

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTARNVIK_BUILD_GUI=OFF \
    -DTARNVIK_BUILD_BENCHMARKS=OFF -DTARNVIK_REFERENCE_CLI="$PWD/build/cli/tarnvik-cli" >/dev/null
cmake --build build-windows -j "$jobs"

# The same settings as the emulator of the toolchain file: a private prefix, no display, quiet.
export WINEPREFIX=$PWD/build-windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    # Creating a prefix takes about 20 s; done once here, before tests could race to do it.
    echo "test-windows: creating the Wine prefix $WINEPREFIX"
    wine wineboot --init >build-windows/wineboot.log 2>&1
fi
# Wine itself now and then drops a program's connection to its server ("wine client error:
# recvmsg"), a fault of the emulator, not of the test: a test that fails runs once more.
ctest --test-dir build-windows --output-on-failure -j "$jobs" --repeat until-pass:2
