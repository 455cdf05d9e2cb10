#pragma once

#include "core/ports/SimulatedChip.h"

#include <QByteArray>

// The registers as a chip on the data lines decodes them from the bytes written to its port.
inline SimulatedChip decodedChip(const QByteArray &portBytes)
{
    SimulatedChip chip;
    for (const char byte : portBytes)
        chip.write(static_cast<quint8>(byte));
    return chip;
}
