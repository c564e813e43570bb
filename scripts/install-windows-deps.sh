#!/usr/bin/env bash
# Installs the Debian packages the Windows cross build and its tests need: the MinGW-w64 cross
# compiler, Wine to run the programs, and GoogleTest's sources to build for Windows. Skips what
# is there.
set -euo pipefail

packages=(g++-mingw-w64-x86-64 wine wine64 googletest cmake ninja-build)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "install-windows-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
echo "install-windows-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
