#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test headless: once as built for use (warnings are errors),
# then builds the Debian package as the README says and checks it (lintian, the installed
# tree, as root an install into a clean Debian 12 root), and runs every test once more with the
# address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
# The package's check, the port checks in a virtual machine (label vm) and a clean Debian root
# (label clean_root).
scripts/setup.sh --tests desktop-file-utils appstream dpkg-dev libxml2-utils procps lintian \
    qemu-system-x86 busybox-static cpio make gpiod debootstrap

# scripts/run.sh may have set up build/ without the tests.
scripts/build.sh build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
scripts/package.sh
scripts/check-install.sh

scripts/build.sh build-sanitize -DQUILMO_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The checks in a virtual machine and in a clean root prove the drivers and the set-up; once is
# enough.
(cd build-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -LE '^(vm|clean_root)$')
