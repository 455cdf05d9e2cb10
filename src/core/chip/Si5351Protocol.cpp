// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/Si5351Protocol.h"

LoadProtocol::Result Si5351Protocol::start(const ChipOutputs &to)
{
    m_loader.forget();
    return send(to);
}

LoadProtocol::Result Si5351Protocol::step(const ChipOutputs &, const ChipOutputs &to,
                                          const Reloads &)
{
    return send(to);
}

LoadProtocol::Result Si5351Protocol::send(const ChipOutputs &to)
{
    Si5351Setup setup = m_loader.setup();
    setup.crystal = to.crystal * 1000;
    setup.crystalLoad = to.crystalLoad;
    m_loader.setSetup(setup);
    Result result;
    const std::optional<QList<I2cWrite>> writes =
        m_loader.load(to.frequencies[1] * 1000, to.frequencies[0] * 1000, result.refusal,
                      m_lines.registersPerTransfer());
    if (!writes || writes->isEmpty() || m_lines.writeRegisters(*writes))
        return result;
    m_loader.forget();
    result.reached = false;
    return result;
}
