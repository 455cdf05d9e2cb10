#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run.sh on a fresh Debian 12 (scripts/clean-root.sh) as a user without sudo: it names
# the packages that building and running need, and none that only the tests need. Once root
# has installed exactly those, it builds, installs QUILMO into ~/.local and, without a display,
# says so. The FTDI adapters' udev rule stays out of ~/.local, and the command the script names
# puts it where udev reads it.
#   tests/scripts/run_in_clean_root_test.sh SOURCE_FOLDER
set -euo pipefail
source=$(cd "$1" && pwd)
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: a clean root needs root"
    exit 77
fi
if ! command -v debootstrap >/dev/null; then
    echo "SKIP: debootstrap is not installed (scripts/test.sh installs it)"
    exit 77
fi
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf --one-file-system "$work"' EXIT
root=$work/root
in_root() { "$source/scripts/clean-root.sh" "$root" "$@"; }
# run.sh as the user, its output in $output and its status in $status.
run() {
    status=0
    output=$(in_root --user quilmo/scripts/run.sh 2>&1) || status=$?
    echo "$output"
}

in_root
# The sources as a user has them: no build folder, no git.
mkdir "$root/home/ham/quilmo"
tar -C "$source" --exclude='./build*' --exclude=./.git --exclude=./.cache -cf - . |
    tar -C "$root/home/ham/quilmo" -xf -
in_root chown -R ham:ham /home/ham/quilmo

run
[ "$status" -eq 1 ] || fail "run.sh without the packages ended with status $status, not 1"
command=$(grep -E '^    apt-get update && apt-get install --no-install-recommends ' <<<"$output") ||
    fail "run.sh does not say which command to run as root"
read -ra named <<<"${command#*--no-install-recommends }"
for package in libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool x11-utils \
    libhamlib-utils e2fsprogs groff-base dbus-daemon at-spi2-core python3-pyatspi orca \
    speech-dispatcher-espeak-ng qemu-system-x86 busybox-static cpio gpiod debootstrap lintian; do
    [[ " ${named[*]} " != *" $package "* ]] || fail "run.sh asks for $package, which only the tests need"
done

# Exactly what it named, as the user is told to.
in_root apt-get install -y -qq --no-install-recommends "${named[@]}" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "the named packages do not install"; }
run
[ "$status" -eq 1 ] || fail "run.sh ended with status $status, not 1"
grep -q '^No display: ' <<<"$output" || fail "run.sh does not say that there is no display"
home=$root/home/ham
[ -x "$home/.local/bin/quilmo" ] || fail "run.sh installed no ~/.local/bin/quilmo"
version=$(in_root --user .local/bin/quilmo --version) || fail "the installed quilmo --version failed"
[[ $version == "quilmo "* ]] || fail "quilmo --version printed: $version"
# A sans font for the menus, tabs and help that is not a typewriter's.
spacing=$(in_root fc-match -f '%{spacing}' 'Sans Serif')
[ -z "$spacing" ] || [ "$spacing" = 0 ] ||
    fail "Sans Serif is $(in_root fc-match 'Sans Serif'), a monospace face"

[ ! -e "$home/.local/lib/udev" ] || fail "run.sh installed a udev rule into ~/.local, which udev never reads"
rule_command=$(grep -A1 '^For an FTDI adapter, run this once as root' <<<"$output" | sed -n 2p)
[ -n "$rule_command" ] || fail "run.sh does not say how to install the FTDI adapters' udev rule"
in_root bash -c "$rule_command"
cmp "$source/data/60-quilmo-ftdi.rules" "$root/etc/udev/rules.d/60-quilmo-ftdi.rules" ||
    fail "the named command did not put the udev rule into /etc/udev/rules.d"
run
! grep -q 'FTDI' <<<"$output" || fail "run.sh still asks for the udev rule once it is in place"
echo "run.sh checked in a clean Debian 12 root"
