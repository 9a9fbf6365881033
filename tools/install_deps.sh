#!/bin/sh
# Installs the Debian packages the game and its tests need; quiet and quick
# when everything is already there.
set -e
PACKAGES="cmake ninja-build g++ pkg-config clang libclang-rt-14-dev \
 libsdl2-dev libepoxy-dev libstb-dev libpugixml-dev zlib1g-dev libminizip-dev \
 liblzo2-dev libboost-dev libopenal-dev libvorbis-dev \
 libgtest-dev libgmock-dev libbenchmark-dev \
 libgl1-mesa-dri libegl1 xvfb xauth imagemagick sox fonts-dejavu-core"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get install -y -q $missing >/dev/null 2>&1 || {
  $SUDO apt-get update -q >/dev/null
  $SUDO apt-get install -y -q $missing >/dev/null
}
