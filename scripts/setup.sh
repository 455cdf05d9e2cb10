#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what QUILMO needs to build, run and test, from Debian's packages only.
# Packages already present are left alone; nothing is downloaded from elsewhere.
#   scripts/setup.sh [EXTRA_PACKAGE...]    the other scripts name what only they need
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config       # compiler and build
    qt6-base-dev qt6-base-dev-tools libgl-dev   # Qt 6 Core, Gui, Widgets, Test
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools  # lupdate, lrelease: the translations
    qt6-translations-l10n                   # Qt's own texts (dialog buttons) in other languages
    libgtest-dev libgmock-dev libbenchmark-dev  # unit tests and benchmarks
    xvfb xauth openbox xdotool x11-utils    # a display, a window manager, input and xprop for tests
    fonts-liberation                        # metric-compatible Arial and Courier New
    libqt6svg6                              # Qt's SVG plugins: the windows' icon
    libhamlib-utils e2fsprogs               # the rigctl client and chattr, both for tests
    libftdi1-dev libgpiod-dev libi2c-dev    # FTDI bit-bang, GPIO and I2C adapters
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "QUILMO needs these Debian packages: ${missing[*]}" >&2
        echo "Installing them needs root, and sudo is not installed. As root (su -), run:" >&2
        echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        echo "then start this script again." >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
