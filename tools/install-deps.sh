#!/usr/bin/env bash
# Installs the Debian packages both builds need, and any named as arguments, only when missing.
set -euo pipefail
packages=(cmake ninja-build g++ clang-format pkg-config googletest libgtest-dev libboost-dev libxml2-dev
          g++-mingw-w64-x86-64-posix mingw-w64 wine64 libaravis-dev libusb-1.0-0-dev zlib1g-dev "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi
