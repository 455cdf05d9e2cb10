// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/FtdiPort.h"

#include "DecodedChip.h"
#include "FakeFtdiBus.h"
#include "OneProblem.h"
#include "QtPrinters.h"
#include "core/chip/DdsChip.h"
#include "core/ports/PortDevices.h"
#include "core/ports/SimulatedChip.h"

#include <gtest/gtest.h>

namespace {

// LPT1 named by an "ftdi:" value, on the fake library.
struct AdapterOnLpt1 {
    explicit AdapterOnLpt1(const QString &name)
        : ports([this](const QString &n) {
              ++openings;
              return openPortDeviceWith(
                  n, {.ftdi = [this] { return std::make_unique<FakeFtdiBus>(ftdi); }});
          })
    {
        ports.setProblemReport([this](const QString &message) { problems << message; });
        ports.setDeviceName(1, name);
        chip.SetLptPort(1);
    }

    FakeFtdiState ftdi;
    int openings = 0;
    PortDevices ports;
    QStringList problems;
    TDdsChip chip{QLatin1Char(','), &ports};
};

TEST(FtdiPort, OpensInBitbangModeAndSendsEachLoadAsOneWriteOfItsLowNibbles)
{
    AdapterOnLpt1 under(QStringLiteral("ftdi:"));
    under.chip.ShiftOutWord(1, 0b1010, 4);
    under.chip.ShiftOutWord(0, 0b0101, 4);

    EXPECT_EQ(under.ftdi.calls, QStringList({"open 0403:6001 serial= index=0", "bitbang 0f",
                                             "baud 9600", "write", "write"}));
    ASSERT_EQ(under.ftdi.writes.size(), 2u);
    EXPECT_EQ(under.ftdi.writes[0].toHex(' '),
              "08 08 08 0a 0b 0a 08 09 08 0a 0b 0a 08 09 08 0c 08");
    EXPECT_EQ(under.ftdi.writes[1].toHex(' '),
              "00 00 00 00 01 00 02 03 02 00 01 00 02 03 02 06 02");
    EXPECT_TRUE(under.problems.isEmpty());
    EXPECT_EQ(under.ports.describe(1), "FTDI adapter ftdi:");
}

TEST(FtdiPort, AFullLoadIsOneWriteThatTheChipDecodes)
{
    AdapterOnLpt1 under(QStringLiteral("ftdi:0403:6014"));
    under.chip.SetFrequency1(3703);
    under.chip.SetFrequency1(3999.5);

    ASSERT_EQ(under.ftdi.writes.size(), 2u);
    EXPECT_EQ(under.ftdi.writes[1].size(), 101);
    EXPECT_EQ(decodedChip(under.ftdi.writes[1]).reg(1).word,
              static_cast<quint32>(under.chip.tuningWord(under.chip.Frequency1())));
}

struct OpeningCase {
    const char *title;
    const char *value;
    std::map<int, int> openCodeByProduct;
    QStringList openCalls;
};

class FtdiOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(FtdiOpening, TriesTheAdaptersTheValueNames)
{
    const OpeningCase &c = GetParam();
    AdapterOnLpt1 under(QString::fromUtf8(c.value));
    under.ftdi.openCodeByProduct = c.openCodeByProduct;
    under.ports.open(1);

    QStringList opens = under.ftdi.calls.filter(QStringLiteral("open "));
    EXPECT_EQ(opens, c.openCalls);
    EXPECT_TRUE(under.problems.isEmpty()) << under.problems.join('\n').toStdString();
    EXPECT_EQ(under.ports.simulation(1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FtdiOpening,
    ::testing::Values(
        OpeningCase{"AnyAdapterFoundAsThirdProduct",
                    "ftdi:",
                    {{0x6001, -3}, {0x6014, -3}},
                    {"open 0403:6001 serial= index=0", "open 0403:6014 serial= index=0",
                     "open 0403:6010 serial= index=0"}},
        OpeningCase{"AnyAdapterFoundAsSecondProduct",
                    "ftdi:",
                    {{0x6001, -3}},
                    {"open 0403:6001 serial= index=0", "open 0403:6014 serial= index=0"}},
        OpeningCase{
            "SerialAmongTheUsualProducts",
            "ftdi:A50285BI",
            {{0x6001, -3}},
            {"open 0403:6001 serial=A50285BI index=0", "open 0403:6014 serial=A50285BI index=0"}},
        OpeningCase{"ProductAndIndex", "ftdi:0403:6015:2", {}, {"open 0403:6015 serial= index=2"}},
        OpeningCase{
            "OtherVendorInCapitals", "FTDI:1a86:7523", {}, {"open 1a86:7523 serial= index=0"}}),
    [](const auto &info) { return std::string(info.param.title); });

struct FailureCase {
    const char *title;
    std::map<int, int> openCodeByProduct;
    int bitbangCode;
    QString errorText;
    QStringList expected; // parts of the message
};

class FtdiFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FtdiFailure, IsReportedOnceWithItsRemedyAndTheSimulatedChipTakesOver)
{
    const FailureCase &c = GetParam();
    AdapterOnLpt1 under(QStringLiteral("ftdi:"));
    under.ftdi.openCodeByProduct = c.openCodeByProduct;
    under.ftdi.bitbangCode = c.bitbangCode;
    under.ftdi.errorText = c.errorText;
    for (int i = 0; i < 3; ++i)
        under.chip.SetFrequency1(3700 + i);

    EXPECT_EQ(under.openings, 1);
    expectOneProblemSaying(under.problems, c.expected);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(under.ftdi.writes.empty());
    EXPECT_EQ(under.ftdi.closed, 1) << "the adapter is let go at once";
    const SimulatedChip *simulated = under.ports.simulation(1);
    ASSERT_NE(simulated, nullptr);
    EXPECT_EQ(simulated->reg(1).loads, 3u);
    EXPECT_EQ(under.ports.describe(1), "simulated chip (ftdi: cannot be used)");
}

INSTANTIATE_TEST_SUITE_P(
    Values, FtdiFailure,
    ::testing::Values(
        FailureCase{"NoAdapter",
                    {{0x6001, -3}, {0x6014, -3}, {0x6010, -3}},
                    0,
                    "usb device not found",
                    {"The FTDI adapter ftdi: (any FT232R, FT232H or FT2232) was not "
                     "found: usb device not found",
                     "lsusb"}},
        FailureCase{
            "NoPermission",
            {{0x6001, -4}},
            0,
            "libusb_open() failed",
            {"cannot be opened: libusb_open() failed", "no permission", "60-quilmo-ftdi.rules"}},
        FailureCase{"SerialDriverNotDetached",
                    {{0x6001, -8}},
                    0,
                    "inappropriate permissions on device!",
                    {"no permission", "60-quilmo-ftdi.rules"}},
        FailureCase{"InUse",
                    {{0x6001, -5}},
                    0,
                    "unable to claim usb device",
                    {"ftdi: (any FT232R, FT232H or FT2232) is in use: unable to claim usb device",
                     "second copy of QUILMO", "ftdi_sio"}},
        FailureCase{"NoBitbang",
                    {},
                    -1,
                    "can't enable bitbang mode",
                    {"does not take bit-bang mode: can't enable bitbang mode"}}),
    [](const auto &info) { return std::string(info.param.title); });

struct UnplugCase {
    const char *title;
    int writeResult; // what the library returns once the adapter is gone
    const char *error;
};

class FtdiUnplugged : public ::testing::TestWithParam<UnplugCase> {};

TEST_P(FtdiUnplugged, MidSweepIsReportedOnceAndTheSimulatedChipTakesTheFailedLoad)
{
    AdapterOnLpt1 under(QStringLiteral("ftdi:"));
    under.ftdi.unpluggedFromWrite = 3;
    under.ftdi.unpluggedWriteResult = GetParam().writeResult;
    for (int i = 0; i < 10; ++i) // a sweep: one load per tick
        under.chip.SetFrequency1(3700 + i);

    EXPECT_EQ(under.ftdi.writes.size(), 3u);
    EXPECT_EQ(under.ftdi.calls.count("write"), 4) << "nothing is sent after the failure";
    ASSERT_EQ(under.problems.size(), 1);
    EXPECT_TRUE(under.problems.front().contains(
        QStringLiteral("Writing to FTDI adapter ftdi: failed: %1.").arg(GetParam().error)))
        << under.problems.front().toStdString();
    EXPECT_TRUE(under.problems.front().contains("removed"));
    const SimulatedChip *simulated = under.ports.simulation(1);
    ASSERT_NE(simulated, nullptr);
    EXPECT_EQ(simulated->reg(1).loads, 7u) << "the failed load and the six after it";
    EXPECT_EQ(simulated->reg(1).word,
              static_cast<quint32>(under.chip.tuningWord(under.chip.Frequency1())));
    EXPECT_EQ(under.ports.describe(1), "simulated chip (ftdi: failed)");
}

INSTANTIATE_TEST_SUITE_P(Values, FtdiUnplugged,
                         ::testing::Values(UnplugCase{"Error", -1, "usb bulk write failed"},
                                           UnplugCase{"ShortWrite", 64, "64 of 101 bytes written"}),
                         [](const auto &info) { return std::string(info.param.title); });

// The keying bit becomes an output of the adapter and goes out with the data lines; the
// other high lines of the data register stay off the adapter.
TEST(FtdiPort, KeyingBitIsAnOutputAndGoesOut)
{
    AdapterOnLpt1 under(QStringLiteral("ftdi:"));
    under.chip.SetFrequency1(3703); // opens the adapter
    under.chip.setKeyingBit(7);
    under.chip.setTransmitting(true);
    under.chip.setTransmitting(false);

    EXPECT_TRUE(under.ftdi.calls.contains("bitbang 8f"));
    ASSERT_GE(under.ftdi.writes.size(), 4u);
    const size_t n = under.ftdi.writes.size();
    EXPECT_EQ(under.ftdi.writes[n - 2].toHex(' '), "88") << "key up, the lines as they stand";
    EXPECT_EQ(under.ftdi.writes[n - 1].toHex(' '), "08") << "key down";
}

TEST(FtdiPort, KeyingBitSetBeforeTheAdapterOpensIsAnOutputFromTheStart)
{
    AdapterOnLpt1 under(QStringLiteral("ftdi:"));
    under.ports.setKeyingBit(4);
    under.chip.SetFrequency1(3703);
    EXPECT_EQ(under.ftdi.calls.mid(1, 3), QStringList({"bitbang 0f", "baud 9600", "bitbang 1f"}));
}

} // namespace
