// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecodedChip.h"
#include "FakeDialogs.h"
#include "FakeFtdiBus.h"
#include "FakeGpioLines.h"
#include "FakeRig.h"
#include "QtPrinters.h"
#include "core/chip/DdsChip.h"
#include "core/chip/TransmitBound.h"
#include "core/ports/PortDeviceFactory.h"
#include "core/ports/PortDevices.h"
#include "remote/RigctlSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

// Every way a transmit can be given up, on every device that carries a keying line: an AD9850
// on LPT1, keyed on D5 (high in the idle byte, the worst line for it), transmitting on 3750 kHz
// while it receives on 3703 kHz. Whatever gives the line up, the device is left with the key
// low, the line still driven, and the receive frequency on the chip.
namespace {

constexpr quint8 KeyLine = 0x20;
constexpr quint32 Ad9850Word3703 = 0x0795703f;   // 3703 kHz at 125 MHz
constexpr quint32 Ad9851Word3703x6 = 0x0544389e; // 3703 kHz at 30 MHz x 6

enum class Device { ParallelPort, Ftdi, Gpio };

// A parallel port as the program sees it through ppdev: every byte one write, which fails once
// where the test says.
class ParallelPort : public PortDevice {
public:
    ParallelPort(QByteArray &bytes, const int &failingWrite)
        : m_bytes(bytes), m_failing(failingWrite)
    {}
    bool write(quint8 value) override
    {
        if (m_writes++ == m_failing)
            return false;
        m_bytes.append(char(value));
        return true;
    }
    bool flush() override { return true; }
    QString description() const override { return QStringLiteral("parallel port"); }
    QString error() const override { return QStringLiteral("Input/output error"); }

private:
    QByteArray &m_bytes;
    const int &m_failing;
    int m_writes = 0;
};

// A remote rig as the window offers it, on the chip itself.
class ChipRig : public FakeRig {
public:
    explicit ChipRig(TDdsChip &chip) : m_chip(chip) {}
    bool transmitting() const override { return m_chip.transmitting(); }
    bool setTransmitting(bool on, std::optional<long double>) override
    {
        return m_chip.setTransmitting(on);
    }

private:
    TDdsChip &m_chip;
};

struct Station {
    explicit Station(Device kind)
        : kind(kind), ports([this](const QString &name) { return open(name); })
    {
        ports.setProblemReport([this](const QString &message) { problems << message; });
        ports.setDeviceName(1, kind == Device::ParallelPort ? QStringLiteral("parallel")
                               : kind == Device::Ftdi
                                   ? QStringLiteral("ftdi:")
                                   : QStringLiteral("gpio:gpiochip0:17,27,22,23,24"));
        ports.setDeviceName(2, QStringLiteral("sim"));
        chip.SetLptPort(1);
        chip.configure(ChipConfiguration::clocked(ChipModel::AD9850, 125000),
                       TuningState{3500, 4000, 3703, 3750, false});
        chip.setKeyingBit(5);
    }

    PortDeviceOpening open(const QString &name)
    {
        if (name == QLatin1String("parallel")) {
            PortDeviceOpening opening;
            opening.device = std::make_unique<ParallelPort>(parallel, failingParallelWrite);
            return opening;
        }
        return openPortDeviceWith(
            name, {.ftdi = [this] { return std::make_unique<FakeFtdiBus>(ftdi); },
                   .gpio = [this] { return std::make_unique<FakeGpioLines>(gpio); }});
    }

    // What reached LPT1's lines, a byte for each change, the keying line on D5.
    QByteArray bytes() const
    {
        QByteArray all;
        switch (kind) {
        case Device::ParallelPort:
            return parallel;
        case Device::Ftdi:
            for (const QByteArray &write : ftdi.writes)
                all += write;
            return all;
        case Device::Gpio:
            for (const GpioLines::Values &v : gpio.values)
                all +=
                    char(v[0] | v[1] << 1 | v[2] << 2 | v[3] << 3 | (v.size() > 4 ? v[4] << 5 : 0));
            return all;
        }
        return all;
    }
    bool keyHigh() const { return !bytes().isEmpty() && (quint8(bytes().back()) & KeyLine); }
    // The adapter still drives the line: an FTDI input would float up to its pull-up.
    bool keyDriven() const
    {
        if (kind != Device::Ftdi)
            return true;
        const QStringList masks = ftdi.calls.filter(QStringLiteral("bitbang"));
        return !masks.isEmpty() && (masks.back().section(' ', 1).toUInt(nullptr, 16) & KeyLine);
    }
    quint32 receiveWord() const
    {
        const QList<Ad985xDecoder::Load> updates = ad985xUpdates(bytes());
        return updates.isEmpty() ? 0 : updates.last().word;
    }
    // Fails the next write to the device once, whatever kind it is.
    void failNextWrite()
    {
        failingParallelWrite = int(parallel.size());
        ftdi.failingWrite = int(ftdi.writes.size());
        gpio.failingSet = int(gpio.values.size());
    }

    Device kind;
    std::unique_ptr<QCoreApplication> application; // for a timer
    QByteArray parallel;
    int failingParallelWrite = -1;
    FakeFtdiState ftdi;
    FakeGpioState gpio;
    QStringList problems;
    PortDevices ports;
    TDdsChip chip{QLatin1Char(','), &ports};
    ChipRig rig{chip};
    RadioState radio;
    RigctlSession client{rig, radio};
    FakeDialogs dialogs;
    std::unique_ptr<TransmitBound> bound;
};

struct Way {
    const char *name;
    std::function<void(Station &)> giveUp;
    quint32 receiveWord; // on LPT1's chip afterwards; 0: the device was given up mid-load
    // How the transmitter was keyed; by default the chip itself.
    std::function<void(Station &)> key = [](Station &s) {
        EXPECT_TRUE(s.chip.setTransmitting(true));
    };
};

void keyWithABound(Station &s)
{
    int argc = 0;
    s.application = std::make_unique<QCoreApplication>(argc, nullptr);
    s.bound = std::make_unique<TransmitBound>(s.chip, s.dialogs);
    s.bound->setMinuteLength(std::chrono::milliseconds(1));
    s.chip.setTransmitting(true);
}

void waitForTheBound(Station &s)
{
    QElapsedTimer waited;
    waited.start();
    while (s.chip.transmitting() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(s.dialogs.errors.size(), 1);
}

const Way Ways[] = {
    {"TheProgramEnds", [](Station &s) { s.chip.closeTransmitter(); }, Ad9850Word3703},
    {"AModelWithoutDataLines",
     [](Station &s) { s.chip.configure(ChipConfiguration::clocked(ChipModel::SI5351, 25000)); },
     Ad9850Word3703},
    {"AnotherDdsModel",
     [](Station &s) {
         s.chip.configure(
             ChipConfiguration::clocked(ChipModel::AD9851, 30000, tDivMul::Multiply, 6),
             s.chip.tuning());
     },
     Ad9851Word3703x6},
    {"APortSwitch", [](Station &s) { s.chip.SetLptPort(2); }, Ad9850Word3703},
    {"ADeviceFailure",
     [](Station &s) {
         s.failNextWrite();
         s.chip.SetFrequency0(3800);
         EXPECT_EQ(s.problems.size(), 1);
     },
     0},
    {"TheKeyingLineRemoved", [](Station &s) { s.chip.setKeyingBit(0); }, Ad9850Word3703},
    {"TheKeyingLineMoved",
     [](Station &s) {
         const qsizetype before = s.bytes().size();
         s.chip.setKeyingBit(7);
         // The new line does not take the transmit over (GPIO's fifth line is D5 here).
         for (const char byte : s.bytes().mid(before))
             EXPECT_EQ(quint8(byte) & 0x80, 0);
     },
     Ad9850Word3703},
    {"TheClientLost", [](Station &s) { s.client.leave(); }, Ad9850Word3703,
     [](Station &s) { EXPECT_EQ(s.client.feed("T 1\n"), "RPRT 0\n"); }},
    {"TheTransmitBound", waitForTheBound, Ad9850Word3703, keyWithABound},
};

std::string deviceName(Device kind)
{
    switch (kind) {
    case Device::ParallelPort:
        return "ParallelPort";
    case Device::Ftdi:
        return "Ftdi";
    case Device::Gpio:
        return "Gpio";
    }
    return {};
}

class KeyGivenUp : public ::testing::TestWithParam<std::tuple<Device, Way>> {};

TEST_P(KeyGivenUp, LeavesTheKeyLowAndTheReceiveFrequencyOnTheDevice)
{
    const auto &[kind, way] = GetParam();
    Station s(kind);
    way.key(s);
    ASSERT_TRUE(s.keyHigh()) << "keyed before the line is given up";
    const qsizetype keyed = s.bytes().size();
    way.giveUp(s);

    // Once down, the key stays down, through a new chip's start too.
    const QByteArray bytes = s.bytes();
    qsizetype fell = keyed;
    while (fell < bytes.size() && (quint8(bytes[fell]) & KeyLine))
        ++fell;
    for (qsizetype i = fell; i < bytes.size(); ++i)
        EXPECT_EQ(quint8(bytes[i]) & KeyLine, 0) << "byte " << i << " keys again";

    EXPECT_FALSE(s.chip.transmitting());
    EXPECT_FALSE(s.keyHigh()) << "the last byte on LPT1 keys the transmitter";
    EXPECT_TRUE(s.keyDriven()) << "the line once keying floats";
    if (way.receiveWord != 0) {
        EXPECT_EQ(s.receiveWord(), way.receiveWord);
    }

    // Whatever the chip does next keeps the line low on LPT1.
    const qsizetype before = s.bytes().size();
    s.chip.SetFrequency1(3600);
    for (qsizetype i = before; i < s.bytes().size(); ++i)
        EXPECT_EQ(quint8(s.bytes()[i]) & KeyLine, 0) << "byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Ways, KeyGivenUp,
                         ::testing::Combine(::testing::Values(Device::ParallelPort, Device::Ftdi,
                                                              Device::Gpio),
                                            ::testing::ValuesIn(Ways)),
                         [](const auto &info) {
                             return deviceName(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Once the end has begun no one keys again: not a client, not the window.
TEST(KeyGivenUp, AClosedTransmitterRefusesEveryKeying)
{
    Station s(Device::ParallelPort);
    s.chip.setTransmitting(true);
    s.chip.closeTransmitter();
    const QByteArray after = s.bytes();
    EXPECT_FALSE(s.chip.setTransmitting(true));
    TuningState keyed = s.chip.tuning();
    keyed.transmitting = true;
    s.chip.tune({keyed, {}});
    EXPECT_FALSE(s.chip.transmitting());
    EXPECT_EQ(s.bytes(), after);

    EXPECT_EQ(s.client.feed("T 1\nt\n"), "RPRT -9\n0\n");
}

} // namespace
