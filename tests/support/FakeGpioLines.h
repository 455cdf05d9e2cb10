// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/GpioLines.h"

#include <QStringList>

#include <cerrno>
#include <map>
#include <utility>
#include <vector>

// What a fake GPIO library saw and how it answers; the test keeps it, the fakes share it.
struct FakeGpioState {
    QStringList calls;                     // "openChip gpiochip0", "getLines 17,27,22,23", ...
    std::map<QString, int> errorByCall;    // call name -> errno it fails with
    std::map<int, QString> consumerByLine; // place among the lines -> holder ("": the kernel)
    bool takenOnRequest = false;           // the request finds the lines taken by consumerByLine
    std::vector<GpioLines::Values> values; // every gpiod_line_set_value_bulk, in order
    int failFromSet = -1;                  // sets from this one on fail with EIO (-1: never)
    int failingSet = -1;                   // this set fails with EIO, once (-1: none)
    int destroyed = 0;
};

class FakeGpioLines : public GpioLines {
public:
    explicit FakeGpioLines(FakeGpioState &state) : m_state(state) {}
    ~FakeGpioLines() override { ++m_state.destroyed; }

    int openChip(const QString &chip) override { return call("openChip " + chip); }
    int getLines(const Offsets &offsets) override
    {
        QStringList numbers;
        for (const unsigned offset : offsets)
            numbers << QString::number(offset);
        return call(QStringLiteral("getLines ") + numbers.join(QLatin1Char(',')));
    }
    bool isUsed(int line) override
    {
        // Lines taken on request look free until the request fails.
        return m_state.consumerByLine.count(line) > 0 && (!m_state.takenOnRequest || m_requestMade);
    }
    QString consumer(int line) override
    {
        const auto holder = m_state.consumerByLine.find(line);
        return holder == m_state.consumerByLine.end() ? QString() : holder->second;
    }
    int requestOutputs(const char *consumer) override
    {
        m_requestMade = true;
        return call(QStringLiteral("requestOutputs ") + QString::fromUtf8(consumer));
    }
    int setValues(const Values &values) override
    {
        if (int(m_state.values.size()) == std::exchange(m_state.failingSet, -1))
            return EIO;
        if (m_state.failFromSet >= 0 && int(m_state.values.size()) >= m_state.failFromSet)
            return EIO;
        m_state.values.push_back(values);
        return 0;
    }
    void release() override { m_state.calls << QStringLiteral("release"); }

private:
    int call(const QString &text)
    {
        m_state.calls << text;
        const auto error = m_state.errorByCall.find(text.section(QLatin1Char(' '), 0, 0));
        return error == m_state.errorByCall.end() ? 0 : error->second;
    }

    FakeGpioState &m_state;
    bool m_requestMade = false;
};
