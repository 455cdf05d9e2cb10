#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds QUILMO, installs it for you in ~/.local (the program, its help, the menu
# entry and icon) and starts the installed copy. It keeps your settings, bands and frequency
# database in ~/.config/quilmo, outside the build: removing build/ leaves them alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The tests' packages are scripts/test.sh's to install: a new build folder is set up without the
# tests, one that scripts/test.sh set up keeps them.
testing=()
[ -f build/CMakeCache.txt ] || testing=(-DBUILD_TESTING=OFF)
QUILMO_TARGET="quilmo quilmo_docs" scripts/build.sh build "${testing[@]}"
prefix=$HOME/.local
# All but what only a system install uses: the FTDI adapters' udev rule, which udev never
# reads from a home folder, and lintian's overrides.
cmake --install build --prefix "$prefix" --component Unspecified >/dev/null
rule=60-quilmo-ftdi.rules
if [ -f "$prefix/lib/udev/rules.d/$rule" ]; then # where earlier versions of this script put it
    rm "$prefix/lib/udev/rules.d/$rule"
    rmdir "$prefix/lib/udev/rules.d" "$prefix/lib/udev" 2>/dev/null || true
fi
# The menu starts the program by name, and ~/.local/bin is on PATH only from the next login on.
sed -i "s|^Exec=quilmo\$|Exec=$prefix/bin/quilmo|" "$prefix/share/applications/io.github.quilmo.desktop"
echo "QUILMO is installed as $prefix/bin/quilmo and in your applications menu."
if [ ! -f "/etc/udev/rules.d/$rule" ] && [ ! -f "/usr/lib/udev/rules.d/$rule" ]; then
    echo "For an FTDI adapter, run this once as root, then plug the adapter in again:"
    printf '    install -D -m 644 %q /etc/udev/rules.d/%s\n' "$PWD/data/$rule" "$rule"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: start QUILMO from the menu or a terminal of your desktop session." >&2
    exit 1
fi

config=${XDG_CONFIG_HOME:-$HOME/.config}/quilmo
if [ ! -d "$config" ]; then
    # Earlier versions of this script ran the program inside build/, which kept its files there.
    mkdir -p "$config"
    for file in quilmo.INI quilmo.BND quilmo.DB; do
        if [ -f "build/src/app/$file" ]; then
            cp "build/src/app/$file" "$config/"
            echo "Copied $file from build/src/app to $config."
        fi
    done
    echo "QUILMO keeps your settings, bands and frequency database in $config."
fi
exec "$prefix/bin/quilmo"
