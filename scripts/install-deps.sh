#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing VE-LIN need.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qtbase5-dev qtbase5-private-dev libqt5svg5-dev
  qttools5-dev qttools5-dev-tools libqt5webkit5-dev
  libdxflib-dev
  poppler-utils librsvg2-bin python3-ezdxf librecad
  qt5-assistant qt5-image-formats-plugins qttranslations5-l10n
  xvfb xauth
  fonts-paratype fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
