// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/ChipOutputs.h"
#include "core/ports/I2cWrite.h"

#include <QList>
#include <QString>

#include <memory>

struct ChipModelRow;

// What a load protocol writes through: the data lines D0 to D3 (D4 to D7 keep their levels, the
// keying line among them), the end of a load, or a clock chip's register writes.
class ProtocolLines {
public:
    virtual ~ProtocolLines() = default;

    // One write that sets D0 to D3 to these levels.
    virtual void writeLines(quint8 lines) = 0;
    // D0 to D3 as last written.
    virtual quint8 lines() const = 0;
    virtual void endLoad() = 0;
    // False when the writes did not all reach the chip.
    virtual bool writeRegisters(const QList<I2cWrite> &writes) = 0;
    // How many consecutive registers one transfer writes at most.
    virtual int registersPerTransfer() const = 0;
};

// How a chip model takes what it is to carry: from one state of its outputs to the next with the
// fewest writes, in an order in which every output carries the old frequency, the new one or
// nothing, never a third.
class LoadProtocol {
public:
    struct Result {
        bool reached = true; // false: the writes did not all reach the chip
        QString refusal;     // why the chip cannot carry the new state; it keeps the old one
    };

    explicit LoadProtocol(ProtocolLines &lines) : m_lines(lines) {}
    virtual ~LoadProtocol() = default;
    LoadProtocol(const LoadProtocol &) = delete;
    LoadProtocol &operator=(const LoadProtocol &) = delete;

    // Whether choosing a port starts the chip on it; the classic chip writes nothing then.
    virtual bool startsOnPortChoice() const { return true; }
    // Brings a chip in an unknown state to carry `to`.
    virtual Result start(const ChipOutputs &to) = 0;
    // Takes the chip from `from` to `to`; `reloads` names what the action set.
    virtual Result step(const ChipOutputs &from, const ChipOutputs &to, const Reloads &reloads) = 0;

protected:
    ProtocolLines &m_lines;
};

using LoadProtocolMaker = std::unique_ptr<LoadProtocol> (*)(ProtocolLines &lines,
                                                            const ChipModelRow &row);

template <typename Protocol>
std::unique_ptr<LoadProtocol> makeLoadProtocol(ProtocolLines &lines, const ChipModelRow &row)
{
    return std::make_unique<Protocol>(lines, row);
}
