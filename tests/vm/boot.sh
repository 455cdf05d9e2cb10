#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Boots the prepared guest once with its emulated ISA parallel port at hex 378; QEMU logs every
# write to the port's registers (trace event parallel_ioport_write) to OUT/trace.log and the
# guest's console goes to OUT/console.log. KVM is used when the guest comes up under it within
# a few seconds; otherwise (a missing /dev/kvm, or a guest that hangs under a nested
# hypervisor) the guest boots again under plain emulation.
#   boot.sh CACHE OUT
set -euo pipefail
cache=$1 out=$2
mkdir -p "$out"
qemu=
trap '[ -z "$qemu" ] || kill "$qemu" 2>/dev/null || true' EXIT
trap 'exit 1' TERM INT

boot() {
    rm -f "$out/console.log" "$out/trace.log"
    qemu-system-x86_64 -machine pc -accel "$1" -cpu "$2" -m 1024 -smp 1 -no-reboot \
        -display none -monitor none -nic none -serial "file:$out/console.log" -parallel null \
        -kernel "$cache/kernel/vmlinuz" -initrd "$cache/initramfs.gz" \
        -append "console=ttyS0 quiet panic=-1" \
        -trace parallel_ioport_write -D "$out/trace.log" 2>"$out/qemu-$1.log" &
    qemu=$!
}

# Waits until the guest says LINE or SECONDS pass; kills QEMU when it does not.
await() {
    local deadline=$((SECONDS + $2))
    while ! grep -q "$1" "$out/console.log" 2>/dev/null; do
        if ! kill -0 "$qemu" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
            kill "$qemu" 2>/dev/null || true
            wait "$qemu" 2>/dev/null || true
            return 1
        fi
        sleep 0.2
    done
}

accel=tcg
if [ -w /dev/kvm ]; then
    boot kvm host
    if await "QUILMO-VM guest up" 15 2>/dev/null; then
        accel=kvm
    else
        echo "KVM guest did not come up ($(tail -n 1 "$out/qemu-kvm.log")); using plain emulation" >&2
    fi
fi
if [ "$accel" = tcg ]; then
    boot tcg max
fi
echo "accelerator: $accel" >&2
# The guest needs about two and a half minutes under plain emulation.
if ! await "QUILMO-VM guest done" 400; then
    echo "the guest did not finish; its console ended with:" >&2
    tail -n 15 "$out/console.log" "$out/qemu-$accel.log" >&2
    exit 1
fi
wait "$qemu"
