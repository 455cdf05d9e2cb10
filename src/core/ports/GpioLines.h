// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// The few libgpiod 1.6 calls that four or five output lines need, so that tests can stand in for
// the library. Those that can fail return 0 or the errno value that libgpiod leaves.
class GpioLines {
public:
    using Offsets = std::vector<unsigned>;
    using Values = std::vector<int>;

    virtual ~GpioLines() = default;

    // gpiod_chip_open_lookup: a name, path, label or number.
    virtual int openChip(const QString &chip) = 0;
    // gpiod_chip_get_lines on the open chip.
    virtual int getLines(const Offsets &offsets) = 0;
    // gpiod_line_is_used and gpiod_line_consumer of the line at that place of the offsets.
    virtual bool isUsed(int line) = 0;
    virtual QString consumer(int line) = 0;
    // gpiod_line_request_bulk_output, all low at first.
    virtual int requestOutputs(const char *consumer) = 0;
    virtual int setValues(const Values &values) = 0;
    // gpiod_line_release_bulk; the chip closes with the object.
    virtual void release() = 0;
};
