// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/Si5351Protocol.h"

#include "core/chip/DdsChip.h"

// The chip on a port just chosen may hold anything: it is set up wholly.
void Si5351Protocol::start()
{
    m_loader.forget();
    send();
}

void Si5351Protocol::load(int registerNumber)
{
    Q_UNUSED(registerNumber);
    send();
}

// Writes that did not reach the chip leave the device that stands in now knowing nothing: it
// gets the whole setup at once.
void Si5351Protocol::send()
{
    const std::optional<QList<I2cWrite>> writes = writesNow();
    if (!writes || writes->isEmpty() || m_chip.writeRegisters(*writes))
        return;
    m_loader.forget();
    if (const std::optional<QList<I2cWrite>> again = writesNow())
        m_chip.writeRegisters(*again);
}

// Quartz out of the crystal's range makes nothing: the chip keeps what it has.
std::optional<QList<I2cWrite>> Si5351Protocol::writesNow()
{
    Si5351Setup setup = m_loader.setup();
    setup.crystal = m_chip.Quartz() * 1000;
    setup.loadCapacitance = m_chip.crystalLoad();
    m_loader.setSetup(setup);
    QString problem;
    return m_loader.load(m_chip.chipFrequency(1) * 1000, m_chip.chipFrequency(0) * 1000, problem);
}
