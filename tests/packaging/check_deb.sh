#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control data and contents.
#   check_deb.sh BUILD_DIR WORK_DIR APP_ID
set -euo pipefail
build=$1 work=$2 app_id=$3

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
debs=("$work"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one .deb in $work"; exit 1; }
deb=${debs[0]}
info=$(dpkg-deb -I "$deb")
echo "$info"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
field() { sed -n "s/^ $1: //p" <<<"$info"; }

[[ $(field Package) == tarnvik ]] || fail "package name"
[[ $(field Version) == 6.0-1 ]] || fail "version"
[[ $(field Maintainer) == "Tarnvik <packaging@tarnvik.example.com>" ]] || fail "maintainer"

# The libraries the programs link (found by dpkg-shlibdeps, with versions), the plugins Qt loads
# at run time, the CJK font and Qt's Chinese translations.
depends=$(field Depends)
[[ -n $depends ]] || fail "no Depends field"
IFS=',' read -ra entries <<<"$depends"
names=()
for entry in "${entries[@]}"; do
    entry=${entry# }
    names+=("${entry%% *}")
done
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 \
    libqt6svg6 qt6-qpa-plugins fonts-noto-cjk qt6-translations-l10n; do
    printf '%s\n' "${names[@]}" | grep -qx -- "$needed" || fail "Depends lacks $needed: $depends"
done
[[ $depends =~ libqt6widgets6\ \(\>=\ 6\. ]] || fail "no version on the Qt libraries: $depends"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/tarnvik ./usr/bin/tarnvik-cli \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "./usr/share/metainfo/$app_id.metainfo.xml"; do
    grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
grep -q '^\./usr/local' <<<"$contents" && fail "the package installs under /usr/local"

[[ $failures -eq 0 ]] || exit 1
echo "package $(basename "$deb") is complete"
