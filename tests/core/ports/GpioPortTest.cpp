// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/GpioPort.h"

#include "DecodedChip.h"
#include "FakeGpioLines.h"
#include "OneProblem.h"
#include "QtPrinters.h"
#include "RecordingPort.h"
#include "core/chip/DdsChip.h"
#include "core/ports/PortDevices.h"
#include "core/ports/SimulatedChip.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// LPT2 named by a "gpio:" value, on the fake library.
struct LinesOnLpt2 {
    explicit LinesOnLpt2(const QString &name = QStringLiteral("gpio:gpiochip0:17,27,22,23"))
    {
        ports.emplace([this](const QString &n) {
            ++openings;
            return openPortDeviceWith(
                n, {.gpio = [this] { return std::make_unique<FakeGpioLines>(gpio); }});
        });
        ports->setProblemReport([this](const QString &message) { problems << message; });
        ports->setDeviceName(2, name);
        chip.emplace(QLatin1Char(','), &*ports);
        chip->SetLptPort(2);
    }

    FakeGpioState gpio;
    int openings = 0;
    std::optional<PortDevices> ports;
    QStringList problems;
    std::optional<TDdsChip> chip;
};

// The bytes a parallel port would have carried for the same line values.
QByteArray asPortBytes(const std::vector<GpioLines::Values> &values)
{
    QByteArray bytes;
    for (const GpioLines::Values &v : values)
        bytes.append(char(0x60 | v[0] | v[1] << 1 | v[2] << 2 | v[3] << 3));
    return bytes;
}

TEST(GpioPort, RequestsTheFourLinesAsQuilmoAndSetsThemByteByByte)
{
    LinesOnLpt2 under;
    under.chip->ShiftOutWord(1, 0b1010, 4);

    EXPECT_EQ(under.gpio.calls,
              QStringList({"openChip gpiochip0", "getLines 17,27,22,23", "requestOutputs quilmo"}));
    EXPECT_EQ(asPortBytes(under.gpio.values).toHex(' '),
              "68 68 68 6a 6b 6a 68 69 68 6a 6b 6a 68 69 68 6c 68");
    EXPECT_TRUE(under.problems.isEmpty());
    EXPECT_EQ(under.ports->describe(2), "GPIO lines 17,27,22,23 of gpiochip0");
}

TEST(GpioPort, AFullLoadOfLineValuesDecodesToTheTuningWord)
{
    LinesOnLpt2 under(QStringLiteral("gpio:/dev/gpiochip1:4,5,6,7"));
    under.chip->SetFrequency1(3703);

    EXPECT_EQ(under.gpio.calls.front(), "openChip /dev/gpiochip1");
    EXPECT_EQ(under.gpio.values.size(), 101u);
    EXPECT_EQ(decodedChip(asPortBytes(under.gpio.values)).reg(1).word,
              static_cast<quint32>(under.chip->tuningWord(under.chip->Frequency1())));
}

TEST(GpioPort, LinesAreReleasedWhenTheProgramEndsOrTheEntryIsRenamed)
{
    LinesOnLpt2 under;
    under.chip->SetFrequency1(3703);
    under.chip.reset();
    under.ports.reset();
    EXPECT_EQ(under.gpio.calls.back(), "release");
    EXPECT_EQ(under.gpio.destroyed, 1) << "the chip is closed";

    LinesOnLpt2 renamed;
    renamed.ports->open(2);
    renamed.ports->setDeviceName(2, QStringLiteral("sim"));
    EXPECT_EQ(renamed.gpio.calls.back(), "release");
    EXPECT_EQ(renamed.gpio.destroyed, 1);
}

struct FailureCase {
    const char *title;
    std::map<QString, int> errorByCall;
    std::map<int, QString> consumerByLine;
    bool takenOnRequest;
    QStringList expected; // parts of the message
};

class GpioFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(GpioFailure, IsReportedOnceWithItsRemedyAndTheSimulatedChipTakesOver)
{
    const FailureCase &c = GetParam();
    LinesOnLpt2 under;
    under.gpio.errorByCall = c.errorByCall;
    under.gpio.consumerByLine = c.consumerByLine;
    under.gpio.takenOnRequest = c.takenOnRequest;
    for (int i = 0; i < 3; ++i)
        under.chip->SetFrequency1(3700 + i);

    EXPECT_EQ(under.openings, 1);
    expectOneProblemSaying(under.problems, c.expected);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(under.gpio.values.empty());
    EXPECT_FALSE(under.gpio.calls.contains("release")) << "nothing was requested";
    EXPECT_EQ(under.gpio.destroyed, 1) << "the chip is closed at once";
    ASSERT_NE(under.ports->simulation(2), nullptr);
    EXPECT_EQ(under.ports->simulation(2)->reg(1).loads, 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GpioFailure,
    ::testing::Values(
        FailureCase{
            "NoSuchChip",
            {{"openChip", ENOENT}},
            {},
            false,
            {"The GPIO chip gpiochip0 cannot be opened: No such file or directory", "gpiodetect"}},
        FailureCase{"NoPermission",
                    {{"openChip", EACCES}},
                    {},
                    false,
                    {"cannot be opened: Permission denied", "group gpio", "udev rule"}},
        FailureCase{"NoSuchLine",
                    {{"getLines", EINVAL}},
                    {},
                    false,
                    {"The GPIO lines 17,27,22,23 of gpiochip0 cannot be found", "gpioinfo"}},
        FailureCase{"LineHeldByAnotherConsumer",
                    {},
                    {{1, "spi0 CS0"}},
                    false,
                    {"The GPIO line 27 of gpiochip0 is in use by \"spi0 CS0\"", "gpioinfo"}},
        FailureCase{"LineHeldByTheKernel",
                    {},
                    {{3, ""}},
                    false,
                    {"The GPIO line 23 of gpiochip0 is in use by the kernel"}},
        FailureCase{"LineTakenJustBeforeTheRequest",
                    {{"requestOutputs", EBUSY}},
                    {{2, "gpio-fan"}},
                    true,
                    {"The GPIO line 22 of gpiochip0 is in use by \"gpio-fan\""}},
        FailureCase{"RequestRefused",
                    {{"requestOutputs", EPERM}},
                    {},
                    false,
                    {"The GPIO lines 17,27,22,23 of gpiochip0 cannot be requested: Operation "
                     "not permitted",
                     "group gpio"}}),
    [](const auto &info) { return std::string(info.param.title); });

TEST(GpioPort, FailingMidRunIsReportedOnceAndTheSimulatedChipTakesTheLoad)
{
    LinesOnLpt2 under;
    under.gpio.failFromSet = 101 + 50; // in the middle of the second load
    for (int i = 0; i < 5; ++i)
        under.chip->SetFrequency1(3700 + i);

    EXPECT_EQ(under.gpio.values.size(), 151u);
    ASSERT_EQ(under.problems.size(), 1);
    EXPECT_TRUE(under.problems.front().contains(
        "Writing to GPIO lines 17,27,22,23 of gpiochip0 failed: Input/output error"))
        << under.problems.front().toStdString();
    const SimulatedChip *simulated = under.ports->simulation(2);
    ASSERT_NE(simulated, nullptr);
    EXPECT_EQ(simulated->reg(1).loads, 4u);
    EXPECT_EQ(simulated->reg(1).word,
              static_cast<quint32>(under.chip->tuningWord(under.chip->Frequency1())));
}

// The fifth line carries the keying line: high exactly while transmitting, whichever data
// line it stands for; the four data lines go on as before.
TEST(GpioPort, FifthLineCarriesTheKeyingLine)
{
    LinesOnLpt2 under(QStringLiteral("gpio:gpiochip0:17,27,22,23,24"));
    under.chip->setKeyingBit(6);
    under.chip->SetFrequency1(3703);
    under.chip->setTransmitting(true);
    const size_t keyed = under.gpio.values.size();
    under.chip->SetFrequency0(3750);
    under.chip->setTransmitting(false);

    EXPECT_EQ(under.gpio.calls.at(1), "getLines 17,27,22,23,24");
    ASSERT_GT(keyed, 101u);
    for (size_t i = 0; i < under.gpio.values.size(); ++i) {
        ASSERT_EQ(under.gpio.values[i].size(), 5u);
        EXPECT_EQ(under.gpio.values[i][4], i + 1 >= keyed && i < keyed + 101 ? 1 : 0) << i;
    }
    const std::vector<GpioLines::Values> dataOnly(under.gpio.values.begin(),
                                                  under.gpio.values.end());
    std::vector<GpioLines::Values> four;
    for (GpioLines::Values v : dataOnly) {
        v.resize(4);
        four.push_back(v);
    }
    EXPECT_EQ(decodedChip(asPortBytes(four)).reg(0).word, quint32(under.chip->tuningWord(3750)));
}

} // namespace
