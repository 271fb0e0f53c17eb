#!/usr/bin/env bash
# Installs everything the game needs to build, run and test on Debian 12.
# Safe to run again: apt-get skips what is already there. clang is only for the fuzz
# target of the JSON readers (libFuzzer); the game itself builds with the default compiler.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgl-dev libegl-dev libglew-dev libglm-dev
  libbullet-dev libimgui-dev libstb-dev libtinygltf-dev
  libsqlite3-dev nlohmann-json3-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-lohit-deva
  xvfb xauth imagemagick sox espeak-ng
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
