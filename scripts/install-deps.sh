#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the overlay need,
# when any of them is missing. Runs apt-get as root, or through sudo.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev libpng-dev fonts-dejavu-core fonts-wine
  qt6-base-dev libx11-dev libxext-dev libxtst-dev libtomlplusplus-dev
  xvfb xdotool imagemagick openbox x11-utils xcompmgr trayer xserver-xorg-core
  xserver-xorg-video-dummy
  desktop-file-utils appstream dpkg-dev file
  g++-mingw-w64-x86-64-posix wine wine64 googletest
  clang libclang-rt-14-dev
  sway grim xwayland libwayland-dev libwayland-bin wayland-protocols x11-xserver-utils
  qt6-wayland libxkbcommon-dev dbus-daemon kwin-wayland
  wixl msitools lintian
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
