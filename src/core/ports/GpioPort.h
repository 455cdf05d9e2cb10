// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/GpioAddress.h"
#include "core/ports/PortDevice.h"

#include <memory>

class GpioLines;

// Four lines of a GPIO character device as the data lines D0 to D3, and an optional fifth as
// the keying line: each byte written sets the lines at once. The lines are requested as outputs
// under the consumer name "quilmo" and released with the object.
class GpioPort : public PortDevice {
public:
    static constexpr const char *Consumer = "quilmo";

    // Requests the lines; null with a message for the user when that fails.
    static std::unique_ptr<GpioPort> open(const GpioAddress &address,
                                          std::unique_ptr<GpioLines> lines, QString &problem);
    ~GpioPort() override;

    bool write(quint8 value) override;
    bool flush() override { return true; }
    void setKeyingBit(int bit) override { m_keyingBit = bit; }
    bool carriesKeyingLine() const override { return m_address.keyingLine.has_value(); }
    QString description() const override;
    QString error() const override { return m_lastError; }

private:
    GpioPort(const GpioAddress &address, std::unique_ptr<GpioLines> lines);

    GpioAddress m_address;
    std::unique_ptr<GpioLines> m_lines;
    QString m_lastError;
    int m_keyingBit = 0;
};
