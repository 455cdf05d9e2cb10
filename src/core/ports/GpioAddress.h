// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// Which GPIO lines a "[PORT]" value picks: "gpio:CHIP:L0,L1,L2,L3" or "gpio:CHIP:L0,L1,L2,L3,L4",
// the chip by name, path, label or number, the offsets of the lines that carry the data lines
// D0 to D3 and, when given, the line that carries the keying line.
struct GpioAddress {
    static constexpr QLatin1String Prefix{"gpio:"};

    QString chip;
    std::array<unsigned, 4> lines{};
    std::optional<unsigned> keyingLine;

    // Null for a value that starts with "gpio:" but is not of that form, or repeats a line.
    static std::optional<GpioAddress> parse(const QString &value);
    QString lineList() const;
    // The lines in order: the four data lines, then the keying line if there is one.
    std::vector<unsigned> offsets() const;
};
