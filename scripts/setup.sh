#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test the player.
# Idempotent: does nothing when all packages are already present.
set -euo pipefail

PACKAGES=(
  g++ make cmake ninja-build pkg-config git python3
  qt6-base-dev qt6-declarative-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
  qt6-httpserver-dev qt6-svg-dev qt6-translations-l10n
  libmpv-dev mpv qcoro-qt6-dev libsimdjson-dev zlib1g-dev libcpp-httplib-dev libsqlite3-dev
  libgtest-dev libbenchmark-dev
  liblzma-dev libexpat1-dev libxcb1-dev
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
  qml6-module-qtquick-templates qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-shapes qml6-module-qtquick-dialogs
  qml6-module-qt5compat-graphicaleffects qml6-module-qttest qml6-module-qt-labs-platform
  qml6-module-qtquick-particles
  libqt6svg6 qt6-image-formats-plugins libgl1-mesa-dri libglx-mesa0 libegl1
  fonts-roboto fonts-noto-core fonts-wqy-microhei xvfb xauth x11-utils xdotool ffmpeg imagemagick
  clang libclang-rt-14-dev ccache
  dbus desktop-file-utils playerctl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
