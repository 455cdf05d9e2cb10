// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/PortOutput.h"
#include "core/ports/PortDevice.h"

#include <QByteArray>

#include <vector>

// Records what the chip writes, port by port, with the ends of the loads.
class RecordingOutput : public PortOutput {
public:
    struct Write {
        int port;
        quint8 value;
        bool operator==(const Write &) const = default;
    };

    void writeByte(int port, quint8 value) override { writes.push_back({port, value}); }
    void endLoad(int port) override { loadEnds.push_back(port); }

    QByteArray bytes() const
    {
        QByteArray result;
        for (const Write &w : writes)
            result.append(static_cast<char>(w.value));
        return result;
    }
    void clear()
    {
        writes.clear();
        loadEnds.clear();
    }

    std::vector<Write> writes;
    std::vector<int> loadEnds;
};

// A device that records its bytes and can be told to fail from its n-th write on; the number
// is read at every write, so that a test may arm it later.
class RecordingDevice : public PortDevice {
public:
    explicit RecordingDevice(QByteArray *sink = nullptr, const int *failFromWrite = nullptr)
        : m_sink(sink), m_failFromWrite(failFromWrite)
    {}

    bool write(quint8 value) override
    {
        if (m_failFromWrite && *m_failFromWrite >= 0 && m_writesSeen >= *m_failFromWrite)
            return false;
        ++m_writesSeen;
        if (m_sink)
            m_sink->append(static_cast<char>(value));
        return true;
    }
    bool flush() override { return true; }
    QString description() const override { return QStringLiteral("recording device"); }
    QString error() const override { return QStringLiteral("Input/output error"); }

private:
    QByteArray *m_sink;
    const int *m_failFromWrite;
    int m_writesSeen = 0;
};
