// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "remote/RemoteRig.h"

#include <QList>

// Two registers in a hardware range of 0.0128 Hz to 22000 kHz, as on a first start.
class FakeRig : public RemoteRig {
public:
    long double frequency(int registerNumber) const override { return registers[registerNumber]; }
    bool tune(std::optional<long double> receive, std::optional<long double> transmit) override
    {
        if (receive)
            registers[1] = *receive;
        if (transmit)
            registers[0] = *transmit;
        ++tunes;
        return follows;
    }
    bool inStep() const override { return follows; }
    long double hardwareMin() const override { return 55000.0L / 4294967296.0L; }
    long double hardwareMax() const override { return 22000; }
    bool transmitting() const override { return transmitOn; }
    bool setTransmitting(bool on, std::optional<long double> at) override
    {
        if (on && closed)
            return false;
        if (on && at)
            registers[0] = *at;
        transmitOn = on;
        switches << on;
        return true;
    }

    long double registers[2] = {3750, 3703}; // Freq0, Freq1
    int tunes = 0;
    bool transmitOn = false;
    bool follows = true;  // the chip carries what the registers say
    bool closed = false;  // transmit is refused: the program is ending
    QList<bool> switches; // every switch asked for, in order
};
