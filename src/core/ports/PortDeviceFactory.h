// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/PortDevice.h"
#include "core/ports/PpdevHint.h"

#include <functional>
#include <memory>

class FtdiBus;
class GpioLines;
class I2cBus;

// The outcome of opening the device that a printer-port entry names.
struct PortDeviceOpening {
    std::unique_ptr<PortDevice> device; // null: the simulated chip stands in
    QString problem;                    // for the user, once; empty when there is nothing to say
    QString note; // why the simulated chip stands in, for the port's description
    // The problem is the machine's, not the entry's: it is told once in a run.
    bool machineProblem = false;
};

// The libraries behind the USB and GPIO adapters, each named; tests hand in fakes of those
// they use.
struct AdapterLibraries {
    std::function<std::unique_ptr<FtdiBus>()> ftdi = {};
    std::function<std::unique_ptr<GpioLines>()> gpio = {};
    std::function<std::unique_ptr<I2cBus>()> i2c = {};

    static AdapterLibraries system(); // libftdi1, libgpiod and libi2c
};

// Opens a device by its name in the settings: "sim" is the simulated chip, "file:PATH" a
// trace file, "ftdi:..." an FTDI adapter in bit-bang mode, "gpio:CHIP:L0,L1,L2,L3" four GPIO
// lines, "i2c:BUS[:ADDRESS]" a clock chip on an I2C bus, anything else a ppdev device node. A
// device node that does not exist gives the simulated chip, with a problem only where the machine
// has a parallel port without its ppdev driver; one that exists but fails gives a problem, and so
// does a printer or serial device, which cannot set the data lines one by one.
PortDeviceOpening openPortDevice(const QString &name);
PortDeviceOpening openPortDeviceWith(const QString &name, const AdapterLibraries &libraries,
                                     const KernelParports &kernel = {});
