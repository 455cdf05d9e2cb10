// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrinters.h"
#include "RecordingPort.h"
#include "core/chip/DdsChip.h"
#include "core/ports/SimulatedChip.h"

#include <gtest/gtest.h>

namespace {

class LoadProtocol : public ::testing::Test {
protected:
    RecordingOutput port;
    TDdsChip chip{QLatin1Char(','), &port};

    void SetUp() override
    {
        chip.SetLptPort(1);
        port.clear();
    }

    SimulatedChip decoded() const
    {
        SimulatedChip simulated;
        for (const auto &w : port.writes)
            simulated.write(w.value);
        return simulated;
    }
};

TEST_F(LoadProtocol, WorkedExamplesForBothRegisters)
{
    chip.ShiftOutWord(1, 0b1010, 4);
    EXPECT_EQ(port.bytes().toHex(' '), "68 68 68 6a 6b 6a 68 69 68 6a 6b 6a 68 69 68 6c 68");
    const QByteArray first = port.bytes();

    chip.ShiftOutWord(0, 0b0101, 4);
    EXPECT_EQ(port.bytes().mid(first.size()).toHex(' '),
              "60 60 60 60 61 60 62 63 62 60 61 60 62 63 62 66 62");

    const SimulatedChip simulated = decoded();
    EXPECT_EQ(simulated.reg(1).word, 0b1010u);
    EXPECT_EQ(simulated.reg(1).bits, 4);
    EXPECT_EQ(simulated.reg(0).word, 0b0101u);
    EXPECT_EQ(simulated.reg(0).loads, 1u);
    EXPECT_EQ(port.loadEnds, (std::vector<int>{1, 1}));
}

TEST_F(LoadProtocol, ThirtyTwoBitWordIsOneHundredAndOneWritesMostSignificantBitFirst)
{
    chip.ShiftOutWord(1, static_cast<qint32>(0x80000001u), 32);
    ASSERT_EQ(port.writes.size(), 101u);
    EXPECT_TRUE(port.writes[3].value & 0x02) << "bit 31 comes first";
    EXPECT_EQ(decoded().reg(1).word, 0x80000001u);
}

TEST_F(LoadProtocol, TwentyFourBitWordSendsOnlyItsLowBits)
{
    chip.ShiftOutWord(0, static_cast<qint32>(0xFF800001u), 24);
    ASSERT_EQ(port.writes.size(), 77u);
    EXPECT_TRUE(port.writes[3].value & 0x02) << "bit 23 comes first";
    EXPECT_EQ(decoded().reg(0).word, 0x800001u);
    EXPECT_EQ(decoded().reg(0).bits, 24);
}

TEST_F(LoadProtocol, CountAboveThirtyTwoIsCutAndZeroSendsNoDataBits)
{
    chip.ShiftOutWord(1, 1, 40);
    EXPECT_EQ(port.writes.size(), 101u);
    port.clear();
    chip.ShiftOutWord(1, 1, 0);
    EXPECT_EQ(port.writes.size(), 5u);
}

TEST_F(LoadProtocol, NothingAtAllWithNoPortSelected)
{
    chip.SetLptPort(0);
    chip.ShiftOutWord(1, 0b1010, 4);
    chip.SetFrequency1(3703);
    EXPECT_TRUE(port.writes.empty());
    EXPECT_TRUE(port.loadEnds.empty());
    EXPECT_EQ(chip.PortShadow(), 0x60);
}

TEST_F(LoadProtocol, PortNumbersSelectTheirAddresses)
{
    const std::pair<int, quint16> cases[] = {{1, 0x378}, {2, 0x37C}, {0, 0}, {3, 0}, {-1, 0}};
    for (const auto &[number, address] : cases) {
        chip.SetLptPort(number);
        EXPECT_EQ(chip.PortAddress(), address) << number;
        EXPECT_EQ(chip.PortIndex(), address ? number : 0) << number;
    }
}

TEST_F(LoadProtocol, SecondPortStartsFromTheShadowTheFirstLeft)
{
    chip.ShiftOutWord(1, 0b1010, 4);
    const quint8 shadow = chip.PortShadow();
    port.clear();
    chip.SetLptPort(2);
    EXPECT_TRUE(port.writes.empty()) << "selecting writes nothing";
    chip.ShiftOutWord(1, 0b1010, 4);
    ASSERT_FALSE(port.writes.empty());
    EXPECT_EQ(port.writes.front(), (RecordingOutput::Write{2, static_cast<quint8>(shadow | 0x08)}));
}

TEST_F(LoadProtocol, BitNumbersAboveSevenWriteNothing)
{
    chip.SetPortBit(8);
    chip.ClearPortBit(200);
    EXPECT_TRUE(port.writes.empty());
    chip.SetPortBit(3);
    chip.SetPortBit(3);
    EXPECT_EQ(port.writes.size(), 2u) << "every call writes the whole byte";
}

TEST_F(LoadProtocol, SimulatedChipShowsTheFrequencyLoaded)
{
    chip.SetUserLimits(3500, 4000);
    chip.SetFrequency1(3703);
    chip.SetFrequency0(3750);
    const SimulatedChip simulated = decoded();
    // f / 55000 kHz × 2^32, to the nearest.
    EXPECT_EQ(simulated.reg(1).word, 289168434u);
    EXPECT_EQ(simulated.reg(0).word, 292838679u);
    EXPECT_NEAR(static_cast<double>(simulated.frequency(1, chip.Clock())), 3703, 1e-5);
}

} // namespace
