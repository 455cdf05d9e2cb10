// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/SimulatedChip.h"

#include <QByteArray>
#include <QList>

#include <array>

// The registers as a chip on the data lines decodes them from the bytes written to its port.
inline SimulatedChip decodedChip(const QByteArray &portBytes)
{
    SimulatedChip chip;
    for (const char byte : portBytes)
        chip.write(static_cast<quint8>(byte));
    return chip;
}

// One word a chip latched: into which register, and how many bits were shifted in for it.
struct LatchedLoad {
    int reg;
    quint32 word;
    int bits;
    bool operator==(const LatchedLoad &) const = default;
};

// Every load in the bytes, in the order a chip on the data lines latches them.
inline QList<LatchedLoad> latchedLoads(const QByteArray &portBytes)
{
    QList<LatchedLoad> loads;
    SimulatedChip chip;
    quint64 seen[2] = {0, 0};
    for (const char byte : portBytes) {
        chip.write(static_cast<quint8>(byte));
        for (int reg : {0, 1}) {
            if (chip.reg(reg).loads != seen[reg]) {
                seen[reg] = chip.reg(reg).loads;
                loads.append({reg, chip.reg(reg).word, chip.reg(reg).bits});
            }
        }
    }
    return loads;
}

// Every word each register latched, in order, indexed by register number: what the chip's
// output carried at some moment, not only at the end.
inline std::array<QList<quint32>, 2> decodedLoads(const QByteArray &portBytes)
{
    std::array<QList<quint32>, 2> words;
    for (const LatchedLoad &load : latchedLoads(portBytes))
        words[load.reg] << load.word;
    return words;
}

// Every update an AD9850/AD9851 on the data lines made active, in order.
inline QList<Ad985xDecoder::Load> ad985xUpdates(const QByteArray &portBytes)
{
    QList<Ad985xDecoder::Load> updates;
    SimulatedChip chip;
    for (const char byte : portBytes) {
        const quint64 before = chip.ad985x().updates();
        chip.write(static_cast<quint8>(byte));
        if (chip.ad985x().updates() != before)
            updates << chip.ad985x().active();
    }
    return updates;
}

// The frequency words of those updates.
inline QList<quint32> ad985xWords(const QList<Ad985xDecoder::Load> &updates)
{
    QList<quint32> words;
    for (const Ad985xDecoder::Load &load : updates)
        words << load.word;
    return words;
}
