#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the program need, and the packages
# named as arguments (scripts/fuzz.sh adds its compiler that way).
# Asks dpkg first, so a machine that has everything is done in a moment.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build ccache pkg-config clang-format git
  # libraries
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # Qt's own texts (context menus, file dialogs) in Chinese
  qt6-translations-l10n
  # camera and sound: Qt Multimedia, and the GStreamer elements its camera road uses (v4l2)
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libcurl4-openssl-dev libssl-dev rapidjson-dev
  libzip-dev libfreexl-dev libxlsxwriter-dev
  # the development server's pattern matcher
  libpcre2-dev
  # tests and benchmarks; the outside readers the tests check files with (tests/support/Oracles.h):
  # pdftotext, pdfimages and pdffonts (poppler-utils), zbarimg (zbar-tools), soffice (below)
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  poppler-utils zbar-tools libzbar-dev
  # reports: CJK fonts for PDF and print, office conversions without a GUI
  fonts-noto-cjk libreoffice-writer-nogui libreoffice-calc-nogui
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
