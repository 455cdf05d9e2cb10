#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A clean Debian 12 system in a folder, as a fresh machine has it before anything of QUILMO's
# is installed: debootstrap's minimal system from Debian's mirror (with the updates and the
# security suite) and one user, ham, without sudo. Needs root and debootstrap.
#   scripts/clean-root.sh ROOT [--user] [COMMAND ARG...]
# Makes ROOT unless it exists (from a copy kept in build-clean-root/, made once), then runs
# COMMAND in it: as root, or with --user as ham in his home. The command sees the system's
# programs, a /proc of its own and nothing of this machine's environment; it and whatever it
# started end together. Remove ROOT with rm -rf --one-file-system.
set -euo pipefail
root=$1
shift
as_user=false
if [ "${1:-}" = --user ]; then
    as_user=true
    shift
fi
mirror=http://deb.debian.org/debian
cache=$(cd "$(dirname "$0")/.." && pwd)/build-clean-root

if [ ! -d "$root" ]; then
    if [ ! -f "$cache/bookworm.tar" ]; then
        echo "Making a clean Debian 12 root in $cache (once)."
        mkdir -p "$cache"
        fresh=$(mktemp -d "$cache/debootstrap.XXXXXX")
        if ! debootstrap --variant=minbase bookworm "$fresh/root" "$mirror" >"$fresh/log" 2>&1; then
            tail -n 20 "$fresh/log" >&2
            exit 1
        fi
        printf 'deb %s bookworm main\ndeb %s bookworm-updates main\n%s\n' "$mirror" "$mirror" \
            'deb http://deb.debian.org/debian-security bookworm-security main' \
            >"$fresh/root/etc/apt/sources.list"
        chroot "$fresh/root" useradd --create-home --shell /bin/bash ham
        tar -C "$fresh/root" -cf "$cache/bookworm.tar.part" .
        mv "$cache/bookworm.tar.part" "$cache/bookworm.tar"
        rm -rf --one-file-system "$fresh"
    fi
    mkdir -p "$root"
    tar -C "$root" -xf "$cache/bookworm.tar"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    made=true
fi

inside() {
    unshare --mount --pid --fork --kill-child --mount-proc="$root/proc" chroot "$root" "$@"
}
if [ "${made:-false}" = true ]; then
    # As a new machine starts: with the package lists of today.
    inside env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin apt-get update -qq
fi
[ $# -gt 0 ] || exit 0
if $as_user; then
    inside runuser -u ham -- env -i HOME=/home/ham USER=ham LOGNAME=ham SHELL=/bin/bash \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 sh -c 'cd && exec "$@"' sh "$@"
else
    inside env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
fi
