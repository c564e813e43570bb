#!/usr/bin/env bash
# Installs the Debian packages the Windows cross build and its tests need besides the usual ones:
# the MinGW-w64 cross compiler, Wine to run the programs, and GoogleTest's sources to build for
# Windows. Skips what is there.
set -euo pipefail
exec "$(dirname "$0")/install-deps.sh" g++-mingw-w64-x86-64 wine wine64 googletest
