// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/LoadProtocol.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The chips QUILMO can drive. Classic is the two-register chip of the program's definition,
// loaded with its own protocol; it is the default and stays byte for byte as it always was.
enum class ChipModel { Classic, AD9850, AD9851, AD9833, AD9837, AD9834, AD9838, SI5351 };

// How the chip's clock is made from the quartz: divided or multiplied by the divider.
enum class tDivMul : quint8 { Divide = 0, Multiply = 1 };

// One way a model can be clocked from the quartz.
struct ChipClock {
    tDivMul divMul;
    qint32 divider;
};

// What a model is and what it fixes, one row each: a new model is a row here plus its load
// protocol.
struct ChipModelRow {
    ChipModel model;
    QLatin1String settingValue;     // CHIP Model= in the settings file; empty for Classic
    QLatin1String caption;          // the Configure page's "Chip" choice, before translation
    LoadProtocolMaker makeProtocol; // how its loads go out on D0 to D3, or its register writes
    int fixedBits = 0;              // the accumulator the model has; 0: the Bits field decides
    // The clocks the model can make from the quartz; empty: any divider or multiplier.
    std::span<const ChipClock> clocks{};
    // A clock chip written register by register on I2C, not over data lines: it has no keying
    // line of its own either.
    bool takesRegisters = false;
    // Its output range in kHz whatever the clock; both 0: a DDS chip's range, from its clock.
    long double minOutput = 0;
    long double maxOutput = 0;
    // The highest clock (kHz) its data sheet allows, multiplier included, give or take what a
    // calibration corrects; 0: no limit known.
    long double maxClock = 0;
    // The AD9834's FSELECT pin on D3 follows the register on the output.
    bool selectPin = false;

    // Whether it takes its words over data lines, which can carry a keying line beside them.
    bool hasDataLines() const { return !takesRegisters; }
};

std::span<const ChipModelRow> chipModels();
const ChipModelRow &chipModelRow(ChipModel model);
// The caption in the language of the texts: a model's name stays as it is.
QString chipModelCaption(const ChipModelRow &row);
// The model a settings value names, letter case aside; nothing for a value no row has. An
// empty value is Classic.
std::optional<ChipModel> chipModelNamed(QStringView settingValue);

// Why the model cannot be clocked so, for the user, naming the settings it takes; empty when
// it can.
QString clockRefusal(ChipModel model, tDivMul divMul, qint32 divider);
// Why a clock chip cannot take this Quartz (kHz) as its crystal, or a DDS chip this clock (kHz),
// for the user; empty when it can.
QString quartzRefusal(ChipModel model, long double quartz);
QString clockLimitRefusal(ChipModel model, long double clock);
