// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/Ad983xDecoder.h"
#include "core/ports/Ad985xDecoder.h"
#include "core/ports/PortDevice.h"

#include <array>

// A DDS chip on the data lines, decoded as the hardware would. The classic chip: the data bit
// (D1) is taken on the rising edge of the serial clock (D0), and the bits shifted in since the
// last load are latched on the rising edge of the load strobe (D2) into the register that D3
// selects. The same lines are decoded at once as every other model would take them, so that
// whichever model the chip speaks, its view tells what that chip latched. It also takes a
// clock chip's register writes and keeps the registers, as an Si5351 on I2C would.
class SimulatedChip : public PortDevice, public RegisterDevice {
public:
    struct Register {
        quint32 word = 0;  // the low 32 bits shifted in before the latch
        int bits = 0;      // how many bits were shifted in for that latch
        quint64 loads = 0; // how many latches this register has seen
    };

    bool write(quint8 value) override;
    bool flush() override { return true; }
    QString description() const override;
    RegisterDevice *registerDevice() override { return this; }
    bool writeRegisters(const QList<I2cWrite> &writes) override;

    const Register &reg(int registerNumber) const { return m_registers.at(registerNumber & 1); }
    quint8 lines() const { return m_dataLines; }
    const Ad985xDecoder &ad985x() const { return m_ad985x; }
    const Ad983xDecoder &ad9833() const { return m_ad9833; }
    const Ad983xDecoder &ad9834() const { return m_ad9834; }
    // The clock chip's registers as written, and how many writes reached them.
    const std::array<quint8, 256> &clockRegisters() const { return m_clockRegisters; }
    quint64 registerWrites() const { return m_registerWrites; }

    // The output frequency of a register for a chip clock, in the clock's unit.
    long double frequency(int registerNumber, long double clock) const;

private:
    quint8 m_dataLines = 0x60;
    quint64 m_shiftRegister = 0;
    int m_bitsShifted = 0;
    std::array<Register, 2> m_registers{};
    Ad985xDecoder m_ad985x;
    Ad983xDecoder m_ad9833{false};
    Ad983xDecoder m_ad9834{true};
    std::array<quint8, 256> m_clockRegisters{};
    quint64 m_registerWrites = 0;
};
