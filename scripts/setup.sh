#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what QUILMO needs from Debian's packages only: without --tests what building and
# running the program need (scripts/run.sh, scripts/package.sh), with --tests also what the tests
# need (scripts/test.sh). Packages already present are left alone; nothing is downloaded from
# elsewhere.
#   scripts/setup.sh [--tests] [EXTRA_PACKAGE...]    the other scripts name what only they need
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config       # compiler and build
    qt6-base-dev qt6-base-dev-tools libgl-dev   # Qt 6 Core, Gui, Widgets, Test
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools  # lupdate, lrelease: the translations
    qt6-translations-l10n                   # Qt's own texts (dialog buttons) in other languages
    libftdi1-dev libgpiod-dev libi2c-dev    # FTDI bit-bang, GPIO and I2C adapters
    fonts-liberation                        # metric-compatible Arial and Courier New
    fonts-dejavu-core                       # a proportional sans for menus, tabs and help
    libqt6svg6                              # Qt's SVG plugins: the windows' icon
)
if [ "${1:-}" = --tests ]; then
    shift
    packages+=(
        libgtest-dev libgmock-dev libbenchmark-dev  # unit tests and benchmarks
        xvfb xauth openbox xdotool x11-utils    # a display, a window manager, input and xprop
        libhamlib-utils e2fsprogs groff-base    # the rigctl client, chattr, the manual's renderer
        dbus-daemon at-spi2-core python3-pyatspi  # a session bus, the accessibility bus, AT-SPI
        orca speech-dispatcher-espeak-ng        # the screen reader and a voice for it
    )
fi
packages+=("$@")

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
# A fresh machine may be installing its updates at the same time: wait for them.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
