#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that scripts/package.sh built: lintian finds no error and no
# warning, the desktop entry, icon and metadata validate, every file carries the changelog's
# time, and the packaged program, unpacked into a temporary folder, keeps its files in the
# configuration folder of whoever runs it (root included) and finds its help. As root, it also
# installs the package into a clean Debian 12 root (scripts/clean-root.sh), without the
# packages it only recommends: the menus, tabs and help get a proportional sans font there,
# and the program runs as root and as a user.
#   scripts/check-install.sh [PACKAGE]    default: build-package/quilmo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
as_root=false
[ "$(id -u)" -ne 0 ] || as_root=true
extra=()
! $as_root || extra=(debootstrap)
scripts/setup.sh desktop-file-utils appstream dpkg-dev libxml2-utils procps lintian fontconfig \
    "${extra[@]}"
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
trap 'rm -rf --one-file-system "$stage"' EXIT
chmod 755 "$stage"
dpkg-deb -x "$package" "$stage/root"
usr=$stage/root/usr

installed=(bin/quilmo share/quilmo/quilmo.HLP share/quilmo/quilmo_de.HLP
           share/applications/io.github.quilmo.desktop
           share/icons/hicolor/scalable/apps/io.github.quilmo.svg
           share/metainfo/io.github.quilmo.metainfo.xml lib/udev/rules.d/60-quilmo-ftdi.rules
           share/man/man1/quilmo.1.gz share/doc/quilmo/copyright share/doc/quilmo/changelog.gz
           share/doc/quilmo/changelog.Debian.gz share/doc/quilmo/README.md.gz
           share/doc/quilmo/controls.md.gz)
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
# The same sources give the same package: no file is newer than the changelog's last entry.
zcat "$usr/share/doc/quilmo/changelog.Debian.gz" >"$stage/changelog"
stamp=$(TZ=UTC date -d "@$(dpkg-parsechangelog -l "$stage/changelog" -S Timestamp)" '+%F %T')
for part in --ctrl-tarfile --fsys-tarfile; do
    late=$(dpkg-deb "$part" "$package" | TZ=UTC tar -tv --full-time |
        awk -v stamp="$stamp" '$4 " " $5 > stamp')
    [ -z "$late" ] || { echo "newer than the changelog ($stamp):" >&2; echo "$late" >&2; exit 1; }
done
# The help must not send the reader to a file the package leaves out.
while read -r doc; do
    [ -f "$stage/root$doc" ] || { echo "the help names $doc, which is not installed" >&2; exit 1; }
done < <(grep -o '/usr/share/doc/quilmo/[A-Za-z.]*' "$usr/share/quilmo/quilmo.HLP" | sort -u)

# The program, started as a session starts it and ended by SIGTERM as the session ends it:
# sh -c "$session" PROGRAM, as the user and in the environment that run the shell.
session='"$0" >/dev/null 2>&1 &
program=$!
for _ in $(seq 100); do
    [ -f "$HOME/.config/quilmo/quilmo.DB" ] && break
    sleep 0.2
done
kill -TERM "$program"
wait "$program"'
# It wrote its three files into CONFIG and found its help at HELP, and none into its folder BIN.
wrote_its_files() {
    local config=$1 help=$2 bin=$3
    for file in quilmo.INI quilmo.BND quilmo.DB; do
        [ -f "$config/$file" ] || { echo "the packaged program wrote no $config/$file" >&2; exit 1; }
    done
    grep -qxF "HelpFile=$help" "$config/quilmo.INI" ||
        { echo "the packaged program did not find its help file" >&2; exit 1; }
    beside=$(find "$bin" -maxdepth 1 -name 'quilmo?*' -printf '%f ')
    [ -z "$beside" ] || { echo "the packaged program wrote beside itself: $beside" >&2; exit 1; }
}

# Unpacked: as the invoking user (root on CI: its bin folder can be written) and as a user who
# cannot write there; each with a home of its own.
unpacked() {
    local home=$1
    shift
    mkdir -p "$home"
    [ $# -eq 0 ] || chown nobody "$home"
    "$@" env HOME="$home" XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen LC_ALL=de_DE.UTF-8 \
        sh -c "$session" "$usr/bin/quilmo"
    wrote_its_files "$home/.config/quilmo" "$usr/share/quilmo/quilmo.HLP" "$usr/bin"
}
unpacked "$stage/home"
if $as_root; then
    unpacked "$stage/home-nobody" runuser -u nobody --

    # Installed with apt on a clean system, without what the package only recommends.
    clean=$stage/clean-root
    scripts/clean-root.sh "$clean"
    cp "$package" "$clean/tmp/quilmo.deb"
    scripts/clean-root.sh "$clean" apt-get install -y -qq --no-install-recommends /tmp/quilmo.deb \
        >"$stage/apt.log" 2>&1 || { cat "$stage/apt.log" >&2; exit 1; }
    # Qt's own name for the desktop's font where no desktop sets one, and the designs' tabs.
    for family in "Sans Serif" "MS Sans Serif"; do
        face=$(scripts/clean-root.sh "$clean" fc-match -f '%{family[0]}, spacing %{spacing}' "$family")
        case $face in
        *", spacing " | *", spacing 0") echo "$family: $face" ;;
        *) echo "$family is $face in a clean root: not a proportional face" >&2; exit 1 ;;
        esac
    done
    # The designs' Arial and Courier New as the window's layout was measured with them.
    for pair in "Arial=Liberation Sans" "Courier New=Liberation Mono"; do
        face=$(scripts/clean-root.sh "$clean" fc-match -f '%{family[0]}' "${pair%%=*}")
        [ "$face" = "${pair#*=}" ] ||
            { echo "${pair%%=*} is $face in a clean root, not ${pair#*=}" >&2; exit 1; }
    done
    scripts/clean-root.sh "$clean" env QT_QPA_PLATFORM=offscreen sh -c "$session" quilmo
    wrote_its_files "$clean/root/.config/quilmo" /usr/share/quilmo/quilmo.HLP "$clean/usr/bin"
    scripts/clean-root.sh "$clean" --user env QT_QPA_PLATFORM=offscreen sh -c "$session" quilmo
    wrote_its_files "$clean/home/ham/.config/quilmo" /usr/share/quilmo/quilmo.HLP "$clean/usr/bin"
    echo "Installed into a clean Debian 12 root; runs there as root and as a user."
else
    echo "Not root: the package is not tried in a clean Debian 12 root." >&2
fi
dpkg-deb --field "$package" Package Version Depends Suggests
echo "Package $package checked."
