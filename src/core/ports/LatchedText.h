// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/ChipModel.h"

#include <QChar>
#include <QString>

class SimulatedChip;

// What a simulated chip latched, as the model takes its lines, in chip frequencies (kHz) under
// the chip's clock: for the user who tries QUILMO without the hardware.
QString latchedText(const SimulatedChip &simulation, ChipModel model, long double clock,
                    QChar decimalSeparator);
