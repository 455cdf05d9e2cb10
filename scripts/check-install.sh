#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that scripts/package.sh built: lintian finds no error and no
# warning, the desktop entry, icon and metadata validate, and the packaged program, unpacked
# into a temporary folder, keeps its files in the configuration folder of whoever runs it
# (root included) and finds its help.
#   scripts/check-install.sh [PACKAGE]    default: build-package/quilmo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh desktop-file-utils appstream dpkg-dev libxml2-utils procps lintian fontconfig
package=${1:-$(ls build-package/quilmo_*.deb)}

report=$(lintian --fail-on error,warning --display-level '>=info' "$package") || {
    echo "$report" >&2
    echo "lintian finds errors or warnings in $package" >&2
    exit 1
}
echo "$report"
if grep -q 'hardening-no-bindnow' <<<"$report"; then
    echo "the packaged program was linked without -z now" >&2
    exit 1
fi

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
chmod 755 "$stage"
dpkg-deb -x "$package" "$stage/root"
usr=$stage/root/usr

installed=(bin/quilmo share/quilmo/quilmo.HLP share/quilmo/quilmo_de.HLP
           share/applications/io.github.quilmo.desktop
           share/icons/hicolor/scalable/apps/io.github.quilmo.svg
           share/metainfo/io.github.quilmo.metainfo.xml lib/udev/rules.d/60-quilmo-ftdi.rules
           share/man/man1/quilmo.1.gz share/doc/quilmo/copyright share/doc/quilmo/changelog.gz
           share/doc/quilmo/README.md share/doc/quilmo/controls.md)
for file in "${installed[@]}"; do
    [ -f "$usr/$file" ] || { echo "not in the package: $file" >&2; exit 1; }
done
# The validator's hints count: it prints nothing for an entry without remarks.
hints=$(desktop-file-validate "$usr/share/applications/io.github.quilmo.desktop" 2>&1) || true
[ -z "$hints" ] || { echo "$hints" >&2; exit 1; }
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/io.github.quilmo.metainfo.xml"
xmllint --noout "$usr/share/icons/hicolor/scalable/apps/io.github.quilmo.svg"
grep -q 'ATTR{idVendor}=="0403".*TAG+="uaccess"' "$usr/lib/udev/rules.d/60-quilmo-ftdi.rules" ||
    { echo "the udev rule gives no FTDI adapter to the user at the seat" >&2; exit 1; }
# The window's layout is measured with the fonts the designs' Arial and Courier New resolve to
# here; the package must bring them along.
depends=$(dpkg-deb --field "$package" Depends)
for family in Arial "Courier New"; do
    font=$(fc-match -f '%{file}' "$family")
    owner=$(dpkg -S "$(readlink -f "$font")" | cut -d: -f1)
    grep -Eq "(^|, )$owner( |,|$)" <<<"$depends" ||
        { echo "$family is $font of $owner, which the package does not depend on" >&2; exit 1; }
done
# The help must not send the reader to a file the package leaves out.
while read -r doc; do
    [ -f "$stage/root$doc" ] || { echo "the help names $doc, which is not installed" >&2; exit 1; }
done < <(grep -o '/usr/share/doc/quilmo/[A-Za-z.]*' "$usr/share/quilmo/quilmo.HLP" | sort -u)

# The packaged program as the invoking user (root on CI: its bin folder can be written) and as
# a user who cannot write there; each with a home of its own.
run_installed() {
    local home=$1
    shift
    mkdir -p "$home"
    [ $# -eq 0 ] || chown nobody "$home"
    "$@" env HOME="$home" XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen LC_ALL=de_DE.UTF-8 \
        "$usr/bin/quilmo" >/dev/null 2>&1 &
    local program=$!
    local config=$home/.config/quilmo
    for _ in $(seq 100); do
        [ -f "$config/quilmo.DB" ] && break
        sleep 0.2
    done
    # As the session ends it: SIGTERM to the program (under runuser, its child).
    pkill -TERM -P "$program" || kill -TERM "$program"
    wait "$program"
    for file in quilmo.INI quilmo.BND quilmo.DB; do
        [ -f "$config/$file" ] || { echo "the packaged program wrote no $config/$file" >&2; exit 1; }
    done
    grep -qxF "HelpFile=$usr/share/quilmo/quilmo.HLP" "$config/quilmo.INI" ||
        { echo "the packaged program did not find its help file" >&2; exit 1; }
    beside=$(find "$usr/bin" -mindepth 1 ! -name quilmo -printf '%f ')
    [ -z "$beside" ] || { echo "the packaged program wrote beside itself: $beside" >&2; exit 1; }
}
run_installed "$stage/home"
if [ "$(id -u)" -eq 0 ]; then
    run_installed "$stage/home-nobody" runuser -u nobody --
fi
dpkg-deb --field "$package" Package Version Depends
echo "Package $package checked."
