#!/bin/bash
# Installs the Debian packages the build, the tests and the tools need.
# Does nothing when every package is already present.
set -eu
PACKAGES=(
  cmake g++ pkg-config make ninja-build
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev liblua5.1-0-dev libyajl-dev
  libsdl2-dev libgl-dev libegl-dev libepoxy-dev libgl1-mesa-dri libegl-mesa0
  libx11-dev libxi-dev libxtst-dev
  libopenal-dev libopus-dev libsamplerate0-dev
  libfreetype-dev fonts-dejavu-core
  libpng-dev rapidjson-dev nlohmann-json3-dev
  python3 clang-format desktop-file-utils
  xvfb xauth xdotool x11-utils x11-xserver-utils xfonts-base sox
  librsvg2-bin abcmidi fluidsynth fluid-soundfont-gm fonts-lato
)
# The package database is asked once for all of them; a package it does not know is left out of
# its answer, and so missing.
declare -A installed=()
while read -r name status; do
  if [ "$status" = "install ok installed" ]; then
    installed[$name]=1
  fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" != 0 ]; then
  echo "deps: missing packages (${missing[*]}); run this script as root" >&2
  exit 1
fi
echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
