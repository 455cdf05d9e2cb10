#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/setup.sh for a user without root and without sudo: it tells which command to run as
# root, with the packages it misses, instead of failing on a sudo that is not there.
#   tests/scripts/setup_without_sudo_test.sh SETUP_SCRIPT
set -euo pipefail
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
chmod 755 "$tools"
# A copy the other user can read wherever the checkout lies (root's home is closed to others).
setup=$tools/setup.sh
cp "$1" "$setup"
chmod 644 "$setup"
# A PATH that has what the script uses, and no sudo.
for tool in bash env dpkg-query grep id; do
    ln -s "$(command -v "$tool")" "$tools/$tool"
done
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(runuser -u nobody --)
fi
status=0
output=$("${as_user[@]}" env -i PATH="$tools" bash "$setup" quilmo-test-absent-package 2>&1) ||
    status=$?
echo "$output"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ "$status" -eq 1 ] || fail "the script ended with status $status, not 1"
grep -q 'command not found' <<<"$output" && fail "the script ran a command that is not there"
grep -Eq '^    apt-get update && apt-get install --no-install-recommends .*quilmo-test-absent-package$' \
    <<<"$output" || fail "the script does not say which command to run as root"
echo "setup without sudo checked"
