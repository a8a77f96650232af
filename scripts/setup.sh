#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Safe to run again:
# it installs nothing when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache mold pkg-config
  nlohmann-json3-dev libcereal-dev libpugixml-dev libcpp-httplib-dev libssl-dev libxxhash-dev libzstd-dev
  libgtest-dev libgmock-dev libbenchmark-dev libjemalloc-dev
  qt6-base-dev qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-templates
  qml6-module-qtqml-workerscript qml6-module-qttest qml6-module-qtquick-particles
  qml6-module-qtquick-dialogs qt6-multimedia-dev qml6-module-qtmultimedia libgl-dev
  fonts-inter sox
  libsqlite3-dev libpq-dev postgresql openssl curl
  libboost-dev libboost-stacktrace-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
