#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
set -euo pipefail

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-dev
          libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick trayer sox
          fonts-dejavu-core fonts-dejavu-extra
          libcli11-dev librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
