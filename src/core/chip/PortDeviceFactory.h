#pragma once

#include "core/chip/PortDevice.h"

#include <memory>

// The outcome of opening the device that a printer-port entry names.
struct PortDeviceOpening {
    std::unique_ptr<PortDevice> device; // null: the simulated chip stands in
    QString problem;                    // for the user, once; empty when there is nothing to say
    QString note; // why the simulated chip stands in, for the port's description
};

// Opens a device by its name in the settings: "sim" is the simulated chip, "file:PATH" a
// trace file, anything else a ppdev device node. A device node that does not exist gives the
// simulated chip without a problem; one that exists but fails gives a problem.
PortDeviceOpening openPortDevice(const QString &name);
