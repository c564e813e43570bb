#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need; skips what is there.
# Packages named as arguments are installed as well (scripts/run-fuzz.sh names its compiler).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
    fonts-noto-cjk xdg-utils
    libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
    librsvg2-bin appstream desktop-file-utils dpkg-dev file
    python3 python3-icalendar
)
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
