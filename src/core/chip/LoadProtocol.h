// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <memory>

class TDdsChip;

// How a chip model takes its tuning words on the data lines D0 to D3. A protocol writes
// through the chip's port bytes, so that D4 to D7 keep their levels on every device, and ends
// each of its loads with the device's flush. The words come from the chip, which knows the
// frequencies, the plans and whether it transmits.
class LoadProtocol {
public:
    explicit LoadProtocol(TDdsChip &chip) : m_chip(chip) {}
    virtual ~LoadProtocol() = default;
    LoadProtocol(const LoadProtocol &) = delete;
    LoadProtocol &operator=(const LoadProtocol &) = delete;

    // Whether choosing a port starts the chip on it; the classic chip writes nothing then.
    virtual bool startsOnPortChoice() const { return true; }
    // Brings the chip into the state its loads expect and loads what it is to carry.
    virtual void start() = 0;
    // A register's word changed.
    virtual void load(int registerNumber) = 0;
    // The chip switched between receive and transmit.
    virtual void switchTransmit() = 0;

protected:
    // One write that sets D0 to D3 to these levels.
    void writeLines(quint8 lines);
    void endLoad();

    TDdsChip &m_chip;
};

using LoadProtocolMaker = std::unique_ptr<LoadProtocol> (*)(TDdsChip &chip);

template <typename Protocol> std::unique_ptr<LoadProtocol> makeLoadProtocol(TDdsChip &chip)
{
    return std::make_unique<Protocol>(chip);
}
