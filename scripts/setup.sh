#!/usr/bin/env bash
# Installs the Debian packages needed to build, play and test the game.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  build-essential g++ clang cmake ninja-build pkg-config
  libclang-rt-14-dev llvm
  libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev
  libogg-dev libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils x11-apps xdotool python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: run as root or install sudo" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
