#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prepares the guest of the port checks in CACHE: Debian's own kernel with the modules of the
# parallel port (parport, parport_pc, ppdev), of a USB gadget joined to a host in software
# (dummy_hcd, libcomposite, usb_f_fs), of FTDI's serial driver (ftdi_sio) and of the I2C
# character devices with the kernel's I2C stub (i2c-dev, i2c-stub), and the modules of this
# folder (a gpiochip, an I2C bus that can refuse writes) built against Debian's headers of the
# same kernel (all downloaded once, never installed on this machine); and an initramfs with
# busybox, those modules, the program and the in-guest driver with every library ldd names, the
# Qt offscreen platform, fonts, gpiod's tools, the port probe and the helpers.
#   prepare.sh CACHE QUILMO PROBE PORTHELPER GADGET DRIVER GADGET_CHECK
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1 quilmo=$2 probe=$3 helper=$4 gadget=$5 driver=$6 check=$7

modules="parport parport_pc ppdev usb-common usbcore udc-core configfs libcomposite usb_f_fs
    dummy_hcd usbserial ftdi_sio i2c-dev i2c-stub"
# The modules of this folder, each in a folder of its own with its Kbuild; a change of their
# sources builds them again.
own="gpiochip/quilmo_vm_gpio i2cbus/quilmo_vm_i2c"
sources=$(for module in $own; do cat "$here/${module%/*}"/*; done | sha256sum | cut -d' ' -f1)
kernel=$cache/kernel
complete=true
for module in $modules; do [ -f "$kernel/$module.ko" ] || complete=false; done
for module in $own; do [ -f "$kernel/${module#*/}.ko" ] || complete=false; done
[ -f "$kernel/vmlinuz" ] && [ "$(cat "$kernel/sources" 2>/dev/null)" = "$sources" ] ||
    complete=false
if ! $complete; then
    image=$(apt-cache depends linux-image-amd64 | awk '/Depends: linux-image-[0-9]/ {print $2; exit}')
    release=${image#linux-image-}
    headers=linux-headers-$release
    # Kept, so that a change of the modules' sources downloads nothing again.
    download=$cache/download
    if ! ls "$download/${image}"_*.deb >/dev/null 2>&1; then
        rm -rf "$download" "$download.new" && mkdir -p "$download.new"
        # The headers package names the common headers and the kbuild tools of the same kernel.
        # shellcheck disable=SC2046 # one word a package
        (cd "$download.new" && apt-get download -q "$image" "$headers" \
            $(apt-cache depends "$headers" | awk '/Depends: linux-(headers|kbuild)-/ {print $2}') \
            >/dev/null 2>&1)
        mv "$download.new" "$download"
    fi
    rm -rf "$kernel.new" && mkdir -p "$kernel.new/tree" "$kernel.new/headers"
    patterns=('./boot/vmlinuz-*')
    for module in $modules; do patterns+=("*/$module.ko"); done
    dpkg-deb --fsys-tarfile "$download/${image}"_*.deb | tar -x -C "$kernel.new/tree" --wildcards "${patterns[@]}"
    mv "$kernel.new"/tree/boot/vmlinuz-* "$kernel.new/vmlinuz"
    find "$kernel.new/tree" -name '*.ko' -exec mv {} "$kernel.new" \;
    for package in "$download"/linux-headers-* "$download"/linux-kbuild-*; do
        dpkg-deb -x "$package" "$kernel.new/headers"
    done
    # The headers' Makefile includes the common one by its installed path.
    build=$kernel.new/headers/usr/src/$headers
    sed -i "s|include /usr/src/|include $kernel.new/headers/usr/src/|" "$build/Makefile"
    for module in $own; do
        folder=$kernel.new/${module%/*}
        mkdir "$folder"
        cp "$here/${module%/*}"/* "$folder/"
        make -s -C "$build" M="$folder" modules >"$folder.log" 2>&1 ||
            { cat "$folder.log" >&2; exit 1; }
        mv "$folder/${module#*/}.ko" "$kernel.new/"
        rm -rf "$folder" "$folder.log"
    done
    echo "$sources" >"$kernel.new/sources"
    rm -rf "$kernel.new/tree" "$kernel.new/headers" "$kernel"
    mv "$kernel.new" "$kernel"
fi

root=$cache/root
rm -rf "$root"
mkdir -p "$root"/{bin,dev,proc,sys,tmp,run,etc,opt,usr/lib,usr/lib64,lib/modules}
ln -s usr/lib64 "$root/lib64"
cp "$kernel"/*.ko "$root/lib/modules/"
cp /bin/busybox "$root/bin/busybox"
cp "$here/init.sh" "$root/init"
cp "$quilmo" "$root/opt/quilmo"
cp "$probe" "$root/opt/vm_port_probe"
cp "$helper" "$root/opt/porthelper"
cp "$gadget" "$root/opt/ftdigadget"
cp "$driver" "$root/opt/vm_adapter_driver"
cp "$check" "$root/opt/vm_gadget_check"
for tool in gpiodetect gpioinfo gpioset; do cp "$(command -v $tool)" "$root/bin/$tool"; done
# Their debugging information only makes the guest slower to unpack.
strip --strip-debug "$root"/opt/*

# Libraries as ldd finds them (the program may link more one day), and Qt's offscreen platform.
plugin=$(find /usr/lib -path '*qt6/plugins/platforms/libqoffscreen.so' | head -1)
mkdir -p "$root$(dirname "$plugin")"
cp "$plugin" "$root$plugin"
for binary in "$quilmo" "$probe" "$driver" "$check" "$plugin" "$root"/bin/gpio*; do
    ldd "$binary" | grep -o '/[^ ]*' | while read -r library; do
        target=$root$(realpath -s "$library" | sed 's|^/lib/|/usr/lib/|')
        mkdir -p "$(dirname "$target")"
        cp -L "$library" "$target"
    done
done
cp -r /etc/fonts "$root/etc/"
mkdir -p "$root/usr/share/fonts/truetype"
cp -r /usr/share/fonts/truetype/liberation "$root/usr/share/fonts/truetype/"

# A station user in the groups lp, gpio and i2c and one outside them.
printf '%s\n' 'root:x:0:0:root:/root:/bin/sh' 'station:x:1000:1000::/tmp:/bin/sh' \
    'outsider:x:1001:1001::/tmp:/bin/sh' >"$root/etc/passwd"
printf '%s\n' 'root:x:0:' 'lp:x:7:station' 'gpio:x:993:station' 'station:x:1000:' \
    'i2c:x:995:station' 'outsider:x:1001:' >"$root/etc/group"

(cd "$root" && find . | cpio -o -H newc --quiet | gzip -1) >"$cache/initramfs.gz"
