// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "remote/RemoteRig.h"

#include <QList>

// Two registers in a hardware range of 0.0128 Hz to 22000 kHz, as on a first start.
class FakeRig : public RemoteRig {
public:
    long double frequency(int registerNumber) const override { return registers[registerNumber]; }
    void tune(std::optional<long double> receive, std::optional<long double> transmit) override
    {
        if (receive)
            registers[1] = *receive;
        if (transmit)
            registers[0] = *transmit;
        ++tunes;
    }
    long double hardwareMin() const override { return 55000.0L / 4294967296.0L; }
    long double hardwareMax() const override { return 22000; }
    bool transmitting() const override { return transmitOn; }
    void setTransmitting(bool on) override
    {
        transmitOn = on;
        switches << on;
    }

    long double registers[2] = {3750, 3703}; // Freq0, Freq1
    int tunes = 0;
    bool transmitOn = false;
    QList<bool> switches; // every switch asked for, in order
};
