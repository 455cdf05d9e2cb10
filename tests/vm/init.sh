#!/bin/busybox sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The guest of the port checks. Every line for the host starts with "QUILMO-VM CASE".
# Each parallel port case brackets the bytes written in it with marker bytes the program never
# writes (hex 3C C3 3C CASE before, C3 3C C3 CASE after), so the host can cut QEMU's trace.
# The GPIO cases hand the host gpiolib's trace of line changes, the FTDI cases the log of the
# guest's FT232R gadget, the Si5351 cases the chip's registers as i2c-dev reads them back and
# the kernel's trace of every SMBus write and its result.
/bin/busybox --install -s /bin
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
mount -t tmpfs tmp /tmp
dmesg -n 1
echo "QUILMO-VM guest up"
# rigctld listens on the loopback, which the guest has to bring up itself.
ip link set lo up 2>/dev/null || ifconfig lo 127.0.0.1 up

port=/dev/parport0
helper=/opt/porthelper
station="1000 1000,7,993,995"
outsider="1001 1001"

say() { echo "QUILMO-VM $*"; }
now() { "$helper" now; }
tell() { sed "s/^/QUILMO-VM $1 $2 /"; }
fail() { say "$*"; poweroff -f; }

insmod /lib/modules/parport.ko
# irq=none: with the emulated port on interrupt 7, handing the port to another claimant hangs
# the guest kernel.
insmod /lib/modules/parport_pc.ko io=0x378 irq=none
insmod /lib/modules/ppdev.ko
for _ in $(seq 100); do [ -c "$port" ] && break; sleep 0.1; done
[ -c "$port" ] || fail "guest has no $port"
# As Debian's udev rules leave it.
chgrp 7 "$port"
chmod 660 "$port"

begin() { "$helper" mark "$port" 0x3c 0xc3 0x3c "$1"; }
end() { "$helper" mark "$port" 0xc3 0x3c 0xc3 "$1"; }

# start CASE USER [PORT [CHIP]]: the program in a folder of its own, until it has built its
# windows; PORT, when not empty, is the value of LPT1 in its settings, CHIP the lines of its
# section CHIP.
start() {
    dir=/run/$1
    mkdir -p "$dir"
    ln /opt/quilmo "$dir/quilmo"
    [ -z "${3:-}" ] || printf '[PORT]\nLPT1=%s\n' "$3" >"$dir/quilmo.INI"
    [ -z "${4:-}" ] || printf '[CHIP]\n%s\n' "$4" | tr ' ' '\n' >>"$dir/quilmo.INI"
    chown ${2%% *} "$dir"
    QT_QPA_PLATFORM=offscreen HOME=/tmp $helper as $2 "$dir/quilmo" >"$dir/output" 2>&1 &
    program=$!
    for _ in $(seq 1200); do [ -f "$dir/quilmo.DB" ] && break; sleep 0.1; done
    [ -f "$dir/quilmo.DB" ] || say "$1 program did not start"
}

# probe CASE USER [DEVICE]: what the program's port entry tells the user on that device (the
# parallel port unless given) now.
probe() {
    QT_QPA_PLATFORM=offscreen $helper as $2 /opt/vm_port_probe "${3:-$port}" 2>&1 | tell "$1" probe
}

# stop CASE [SIGNAL]: SIGTERM, as the session ends it, or another signal; its exit, the time
# it took and its settings.
stop() {
    t0=$(now)
    kill -"${2:-TERM}" "$program"
    # A program that does not end is killed, so that the other cases still run.
    (sleep 60 && kill -KILL "$program" 2>/dev/null) &
    stopguard=$!
    wait "$program"
    status=$?
    kill $stopguard 2>/dev/null
    say "$1 exit $status after $(($(now) - t0)) ms"
    if [ -f "$dir/quilmo.INI" ]; then tell "$1" ini <"$dir/quilmo.INI"; else say "$1 no settings"; fi
}

# 1: a first start on the free port, ended while another ppdev user sleeps in PPCLAIM.
begin 1
start start "$station"
$helper as $station $helper waitclaim "$port" >/tmp/waiter 2>&1 &
waiter=$!
sleep 2
say "start waiter in $(cat /proc/$waiter/wchan)"
# Should the program hang, the waiter's end frees the kernel's mutex so that the check ends.
(sleep 30 && kill -KILL $waiter) &
guard=$!
stop start
wait $waiter
tell start waiter </tmp/waiter
kill $guard 2>/dev/null
t0=$(now)
end 1 && say "start reopened after $(($(now) - t0)) ms"

# 2: another program holds the device's lock.
$helper flock "$port" >/dev/null &
holder=$!
begin 2
start inuse "$station"
probe inuse "$station"
stop inuse
kill $holder
end 2

# 3: another ppdev user holds the port beyond the claim time.
begin 3
$helper claim "$port" >/dev/null &
holder=$!
sleep 0.5
start claimed "$station"
probe claimed "$station"
stop claimed
kill $holder
wait $holder
end 3

# 4: a user outside the group lp.
begin 4
start group "$outsider"
probe group "$outsider"
stop group
end 4

# 5 to 8: a first start of each DDS model with a protocol of its own or a clock of its own.
ad9850="Model=AD9850 Quartz=125000"
ad9833="Model=AD9833 Quartz=25000"
for form in "5 ad9850 $ad9850" "6 ad9833 $ad9833" "7 ad9837 Model=AD9837 Quartz=16000" \
    "8 ad9838 Model=AD9838 Quartz=16000"; do
    set -- $form
    begin "$1"
    start "$2" "$station" "" "$3 $4"
    stop "$2"
    end "$1"
done

# The key given up: an AD9850 keyed on D5 by a rigctld client (I 3750000, T 1), then the Configure
# page changes the model, or the keying line, or SIGQUIT ends the program.
keyed="$ad9850 [PTT] KeyingBit=5 [REMOTE] Enabled=1"
# driver CASE ARGUMENTS: the in-guest driver as the station user; a driver that hangs is
# killed after two minutes, so that the other cases still run.
driver() {
    name=$1
    shift
    QT_QPA_PLATFORM=offscreen HOME=/tmp timeout -s KILL 120 $helper as $station \
        /opt/vm_adapter_driver "$@" >/tmp/driver 2>&1
    status=$?
    tell "$name" said </tmp/driver
    say "$name driver exit $status"
}
# reconfigure CASE VALUE PORT MODEL QUARTZ KEYING: the window on LPT1=VALUE with rigctld on
# PORT; the driver picks MODEL, QUARTZ and KEYING on the Configure page and presses Configure
# now, then File > Exit.
reconfigure() {
    driver "$1" keyed "$2" "$3" "$4" "$5" "$6"
}
# quit CASE VALUE PORT: the program keyed by a client that stays connected, ended by SIGQUIT;
# the client transmits on 3750 kHz, apart from the 3703 kHz it receives.
quit() {
    start "$1" "$station" "$2" "$keyed Port=$3"
    : >/tmp/client
    (printf 'I 3750000\nT 1\n' && sleep 12) | timeout 15 nc 127.0.0.1 "$3" >/tmp/client &
    client=$!
    # The signal comes once both commands are answered: the transmitter is keyed.
    for _ in $(seq 100); do [ "$(grep -c RPRT /tmp/client)" -ge 2 ] && break; sleep 0.1; done
    stop "$1" QUIT
    # The client has its answers; it need not wait for its input to end.
    kill $client 2>/dev/null
    wait $client
    tell "$1" said </tmp/client
}
begin 9
reconfigure ppdevad9851 "$port" 4541 AD9851 30000 D5
end 9
begin 10
reconfigure ppdevsi5351 "$port" 4542 SI5351 25000 D5
end 10
begin 11
quit ppdevquit "" 4543
end 11

# The GPIO cases: a gpiochip of eight lines of its own, its device given to the group gpio as
# a udev rule would; gpiolib's trace events log every change of a line.
insmod /lib/modules/quilmo_vm_gpio.ko label=quilmo-vm
chip=quilmo-vm
mount -t tracefs tracefs /sys/kernel/tracing
tracing=/sys/kernel/tracing
echo 8192 >$tracing/buffer_size_kb
# The clock of CLOCK_MONOTONIC, which the in-guest driver tells its steps by.
echo mono >$tracing/trace_clock
echo 1 >$tracing/events/gpio/gpio_value/enable
echo 1 >$tracing/events/gpio/gpio_direction/enable
for node in /dev/gpiochip*; do chgrp 993 "$node" && chmod 660 "$node"; done
for folder in /sys/class/gpio/gpiochip*; do
    [ "$(cat "$folder/label")" = "$chip" ] && say "gpio base $(cat "$folder/base")"
done
chipnode=/dev/$(gpiodetect | sed -n "s/^\(gpiochip[0-9]*\) \[$chip\].*/\1/p")
say "gpio node $chipnode"

# lines CASE WHEN: the chip's lines as gpioinfo shows them.
lines() { gpioinfo "$chip" | tell "$1" "lines $2"; }
# trace CASE: every line change since the last call, as "GPIO set VALUE" or "GPIO out (ERROR)".
trace() {
    sed -nE 's/.*gpio_(value|direction): ([0-9]+) +([a-z]+) +(.*)/\2 \3 \4/p' $tracing/trace |
        tell "$1" trace
    echo >$tracing/trace
}
echo >$tracing/trace

# A first start on the chip named by its label, and one on its device path; ended by SIGTERM.
start gpiolabel "$station" "gpio:$chip:0,1,2,3"
lines gpiolabel running
stop gpiolabel
lines gpiolabel ended
trace gpiolabel
start gpiopath "$station" "gpio:$chipnode:0,1,2,3"
stop gpiopath
trace gpiopath

# File > Exit in the program's window.
QT_QPA_PLATFORM=offscreen HOME=/tmp $helper as $station /opt/vm_adapter_driver exit \
    "gpio:$chip:0,1,2,3" "gpioinfo $chip | sed 's/^/lines running /'" 2>&1 | tell gpioexit said
lines gpioexit ended
echo >$tracing/trace

# A line that another program holds, and a user outside the group gpio.
gpioset --mode=signal "$chip" 2=1 &
holder=$!
sleep 0.5
probe gpiobusy "$station" "gpio:$chip:0,1,2,3"
kill $holder
wait $holder
probe gpioperm "$outsider" "gpio:$chip:0,1,2,3"
probe gpiopermpath "$outsider" "gpio:$chipnode:0,1,2,3"

# The keying line on a fifth GPIO line: a rigctld client switches transmit on and keeps it
# while connected; it leaves, then the session ends the program.
echo >$tracing/trace
start gpiokey "$station" "gpio:$chip:0,1,2,3,4" "[PTT] KeyingBit=7 [REMOTE] Enabled=1 Port=4533"
(printf 'T 1\n' && sleep 1 && printf 't\n' && sleep 1) | timeout 4 nc 127.0.0.1 4533 |
    tell gpiokey said
sleep 0.5
stop gpiokey
trace gpiokey

# The key given up on the fifth line.
gpiokeyed="gpio:$chip:0,1,2,3,4"
reconfigure gpioad9851 "$gpiokeyed" 4544 AD9851 30000 D5
trace gpioad9851
reconfigure gpiosi5351 "$gpiokeyed" 4545 SI5351 25000 D5
trace gpiosi5351
quit gpioquit "$gpiokeyed" 4546
trace gpioquit
echo 0 >$tracing/events/gpio/gpio_value/enable
echo 0 >$tracing/events/gpio/gpio_direction/enable

# The FTDI cases: an FT232R made by the gadget stack on a software USB controller, at full
# speed as the chip, with ftdi_sio loaded so that it binds first, as on a user's machine.
for module in usb-common usbcore udc-core configfs libcomposite usb_f_fs; do
    insmod /lib/modules/$module.ko
done
insmod /lib/modules/dummy_hcd.ko is_high_speed=0
insmod /lib/modules/usbserial.ko
insmod /lib/modules/ftdi_sio.ko
mount -t configfs configfs /sys/kernel/config
gadget=/sys/kernel/config/usb_gadget/ft232r
mkdir $gadget
echo 0x0403 >$gadget/idVendor
echo 0x6001 >$gadget/idProduct
echo 0x0600 >$gadget/bcdDevice
echo 0x0200 >$gadget/bcdUSB
mkdir $gadget/strings/0x409
echo FTDI >$gadget/strings/0x409/manufacturer
echo "FT232R USB UART" >$gadget/strings/0x409/product
echo QVM00001 >$gadget/strings/0x409/serialnumber
mkdir $gadget/configs/c.1
echo 90 >$gadget/configs/c.1/MaxPower
mkdir $gadget/functions/ffs.ftdi
ln -s $gadget/functions/ffs.ftdi $gadget/configs/c.1/
mkdir /dev/ffs-ftdi
mount -t functionfs ftdi /dev/ffs-ftdi
gadgetlog=/tmp/gadget.log
/opt/ftdigadget /dev/ffs-ftdi $gadgetlog >/tmp/gadget.out 2>&1 &
for _ in $(seq 100); do grep -q ready /tmp/gadget.out && break; sleep 0.1; done
grep -q ready /tmp/gadget.out || say "ftdi gadget did not start: $(cat /tmp/gadget.out)"
udc=$(ls /sys/class/udc)

# Plugging the adapter in: the station user gets its device node, as the udev rule's uaccess
# tag gives it to the user at the seat.
cat >/tmp/plug <<PLUG
echo $udc >$gadget/UDC
for _ in \$(seq 100); do [ -c /dev/ttyUSB0 ] && break; sleep 0.1; done
for node in /dev/bus/usb/*/*; do [ "\${node##*/}" = 001 ] || chown 1000 "\$node"; done
PLUG
echo "echo >$gadget/UDC" >/tmp/unplug
sh /tmp/plug
say "ftdi serial driver $(ls /dev/ttyUSB* 2>/dev/null)"

# serial CASE WHEN: whether ftdi_sio holds the adapter.
serial() { say "$1 serial $2 $(ls /dev/ttyUSB* 2>/dev/null || echo none)"; }
# gadget CASE: the gadget's log since the last call.
gadget() {
    tell "$1" gadget <$gadgetlog
    : >$gadgetlog
}
: >$gadgetlog

# libftdi1's own calls on the gadget first, as root.
/opt/vm_gadget_check 2>&1 | tell gadgetcheck said
for _ in $(seq 50); do [ -c /dev/ttyUSB0 ] && break; sleep 0.1; done
gadget gadgetcheck

for form in "ftdiany ftdi:" "ftdiid ftdi:0403:6001"; do
    set -- $form
    start "$1" "$station" "$2"
    serial "$1" running
    stop "$1"
    for _ in $(seq 50); do [ -c /dev/ttyUSB0 ] && break; sleep 0.1; done
    serial "$1" ended
    gadget "$1"
done

# A first start of the AD9850 model and of the AD9833 model on the adapter.
for form in "ftdiad9850 $ad9850" "ftdiad9833 $ad9833"; do
    set -- $form
    start "$1" "$station" ftdi: "$2 $3"
    stop "$1"
    for _ in $(seq 50); do [ -c /dev/ttyUSB0 ] && break; sleep 0.1; done
    gadget "$1"
done

# Unplugged in the middle of a sweep, plugged back and LPT1 chosen again.
QT_QPA_PLATFORM=offscreen HOME=/tmp /opt/vm_adapter_driver sweep ftdi: "sh /tmp/unplug" \
    "sh /tmp/plug" 2>&1 | tell ftdisweep said
gadget ftdisweep

# A user whom no udev rule gave the device.
probe ftdiperm "$outsider" ftdi:
gadget ftdiperm

# The key given up on bit 5 of the adapter, and the keying line set to none while keyed.
for form in "ftdiad9851 4547 AD9851 30000 D5" "ftdisi5351 4548 SI5351 25000 D5" \
    "ftdinone 4549 AD9850 125000 none"; do
    set -- $form
    reconfigure "$1" ftdi: "$2" "$3" "$4" "$5"
    for _ in $(seq 50); do [ -c /dev/ttyUSB0 ] && break; sleep 0.1; done
    gadget "$1"
done
quit ftdiquit ftdi: 4550
for _ in $(seq 50); do [ -c /dev/ttyUSB0 ] && break; sleep 0.1; done
gadget ftdiquit

# The Si5351 cases: the kernel's I2C stub holds the registers of a chip at 0x60, on a bus
# whose device the group i2c gets, as Debian's udev rule gives it.
insmod /lib/modules/i2c-dev.ko
insmod /lib/modules/i2c-stub.ko chip_addr=0x60
for folder in /sys/class/i2c-dev/i2c-*; do
    [ "$(cat "$folder/name")" = "SMBus stub driver" ] && i2cbus=${folder##*/i2c-}
done
i2cnode=/dev/i2c-$i2cbus
for _ in $(seq 50); do [ -c "$i2cnode" ] && break; sleep 0.1; done
chgrp 995 "$i2cnode"
chmod 660 "$i2cnode"
say "si5351 bus $i2cnode"

# Every SMBus write and its result, with the time of the mono clock, as "bus T write|result
# ..."; the in-guest driver tells when each of its steps ended.
echo 1 >$tracing/events/smbus/smbus_write/enable
echo 1 >$tracing/events/smbus/smbus_result/enable
bus() {
    sed -nE 's/.* ([0-9]+\.[0-9]+): smbus_(write|result): (.*)/\1 \2 \3/p' $tracing/trace |
        grep -v ' rd res=' | tell "$1" bus
    echo >$tracing/trace
}
echo >$tracing/trace

# After each step the guest reads all 256 registers back through i2c-dev, as i2cdump does.
echo "i2cdump -y $i2cbus 0x60 b | sed \"s/^/dump \$1 /\"" >/tmp/dump
# The program with the Si5351 model on the bus: a first start (Freq1 3703 kHz, Freq0 3750 kHz),
# a step of the wheel on Freq1 (10 Hz), Freq0 set to 3760 kHz through rigctld, and two bands
# picked in the band box while a client transmits.
si5351() {
    QT_QPA_PLATFORM=offscreen HOME=/tmp $helper as $2 /opt/vm_adapter_driver si5351 "$3" "$4" \
        2>&1 | tell "$1" said
}
t0=$(now)
si5351 si5351 "$station" "i2c:$i2cbus" "sh /tmp/dump"
say "si5351 ran for $(($(now) - t0)) ms"
bus si5351

# No chip at the address, a bus that does not exist, a user outside the group i2c.
si5351 i2cnodevice "$station" "i2c:$i2cbus:0x61" true
si5351 i2cnobus "$station" "i2c:/dev/i2c-9" true
si5351 i2cperm "$outsider" "i2c:$i2cnode" true
echo >$tracing/trace

# A chip that stops acknowledging: the kernel's I2C stub cannot refuse a transfer, so this case
# runs on the guest's own bus, whose parameter fail_writes refuses that many next writes.
insmod /lib/modules/quilmo_vm_i2c.ko
for folder in /sys/class/i2c-dev/i2c-*; do
    [ "$(cat "$folder/name")" = "QUILMO test I2C bus" ] && failbus=${folder##*/i2c-}
done
for _ in $(seq 50); do [ -c "/dev/i2c-$failbus" ] && break; sleep 0.1; done
chgrp 995 "/dev/i2c-$failbus"
chmod 660 "/dev/i2c-$failbus"
failing=/sys/module/quilmo_vm_i2c/parameters/fail_writes
chgrp 995 $failing
say "si5351fail node /dev/i2c-$failbus"
echo "echo \$1 >$failing" >/tmp/fail
echo "i2cdump -y $failbus 0x60 b | sed \"s/^/dump \$1 /\"" >/tmp/faildump
driver si5351fail si5351fail "i2c:$failbus" "sh /tmp/fail" "sh /tmp/faildump"
bus si5351fail
say "si5351fail writes still refused $(cat $failing)"

say "guest done"
sync
poweroff -f
