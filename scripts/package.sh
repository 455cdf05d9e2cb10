#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds QUILMO's Debian package: the program alone (no tests), with Debian's hardening flags
# (dpkg-buildflags: fortify, stack protector, relro, bindnow, PIE), into build-package/. Every
# file in it carries the time of the changelog's last entry, so that the same sources give the
# same package.
#   scripts/package.sh [CMAKE_OPTION...]    e.g. -DQUILMO_MAINTAINER="Name <address>"
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS: the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_C_FLAGS="$cflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    "$@" >/dev/null
cmake --build build-package
rm -f build-package/quilmo_*.deb
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l build-package/doc/changelog.Debian -S Timestamp)
export SOURCE_DATE_EPOCH
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/quilmo_*.deb
