#!/usr/bin/env bash
# Installs the Debian packages the game builds and runs with; does nothing when all are there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libepoxy-dev libgl1-mesa-dev libgl1-mesa-dri libglm-dev libstb-dev libsdl2-mixer-dev
  libbullet-dev librecast-dev libenet-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libcli11-dev
  libjemalloc-dev libtinygltf-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
  python3 xvfb xauth espeak-ng sox
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
