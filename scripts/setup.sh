#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Terval.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev qt6-qpa-plugins qt6-translations-l10n qt6-svg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fontconfig poppler-utils
  clang clang-tidy
  desktop-file-utils libxml2-utils shared-mime-info dpkg-dev file groff-base man-db lintian
  librsvg2-bin
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
