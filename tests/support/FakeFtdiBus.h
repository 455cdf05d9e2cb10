// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/FtdiBus.h"

#include <QStringList>

#include <map>
#include <utility>
#include <vector>

// What a fake FTDI library saw and how it answers; the test keeps it, the buses share it.
struct FakeFtdiState {
    QStringList calls;                    // "open 0403:6001 serial= index=0", "bitbang 0f", ...
    std::vector<QByteArray> writes;       // each ftdi_write_data call's buffer
    std::map<int, int> openCodeByProduct; // product ID -> code; 0 (found) when absent
    int bitbangCode = 0;
    int baudCode = 0;
    int unpluggedFromWrite = -1; // writes from this one on fail (-1: never)
    int failingWrite = -1;       // this write fails, once (-1: none)
    int unpluggedWriteResult = -1;
    QString errorText = QStringLiteral("usb bulk write failed");
    int closed = 0; // buses destroyed, which closes the adapter
};

class FakeFtdiBus : public FtdiBus {
public:
    explicit FakeFtdiBus(FakeFtdiState &state) : m_state(state) {}
    ~FakeFtdiBus() override { ++m_state.closed; }

    int open(int vendor, int product, const QByteArray &serial, int index) override
    {
        m_state.calls << QStringLiteral("open %1:%2 serial=%3 index=%4")
                             .arg(vendor, 4, 16, QLatin1Char('0'))
                             .arg(product, 4, 16, QLatin1Char('0'))
                             .arg(QString::fromUtf8(serial))
                             .arg(index);
        const auto code = m_state.openCodeByProduct.find(product);
        return code == m_state.openCodeByProduct.end() ? 0 : code->second;
    }
    int setBitbang(quint8 outputMask) override
    {
        m_state.calls << QStringLiteral("bitbang %1").arg(outputMask, 2, 16, QLatin1Char('0'));
        return m_state.bitbangCode;
    }
    int setBaudrate(int baud) override
    {
        m_state.calls << QStringLiteral("baud %1").arg(baud);
        return m_state.baudCode;
    }
    int write(const QByteArray &data) override
    {
        m_state.calls << QStringLiteral("write");
        if (int(m_state.writes.size()) == std::exchange(m_state.failingWrite, -1))
            return m_state.unpluggedWriteResult;
        if (m_state.unpluggedFromWrite >= 0 &&
            int(m_state.writes.size()) >= m_state.unpluggedFromWrite)
            return m_state.unpluggedWriteResult;
        m_state.writes.push_back(data);
        return int(data.size());
    }
    QString errorString() const override { return m_state.errorText; }

private:
    FakeFtdiState &m_state;
};
