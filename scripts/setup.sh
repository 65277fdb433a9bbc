#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need (only what is missing).
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev qtbase5-dev-tools libqt5websockets5-dev libqt5sql5-sqlite libqt5svg5-dev libqt5x11extras5-dev
    qtmultimedia5-dev libqt5multimedia5-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libhidapi-dev libx11-dev libxcb1-dev libxtst-dev libxi-dev libxrandr-dev libicu-dev libssl-dev zlib1g-dev
    iproute2 xvfb xauth fonts-dejavu-core fonts-wqy-microhei
    libsbc-dev sbc-tools
    libglib2.0-dev at-spi2-core dbus dbus-x11 zenity qt5-gtk-platformtheme
    fcitx5 fcitx5-chinese-addons ibus ibus-libpinyin trayer xterm openbox
    qttranslations5-l10n
    libxcb-xfixes0-dev libxcb-res0-dev xclip
    xfce4-terminal
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
