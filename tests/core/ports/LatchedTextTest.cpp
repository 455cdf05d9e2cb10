// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/LatchedText.h"

#include "DecodedChip.h"
#include "RecordingPort.h"
#include "core/chip/DdsChip.h"

#include <gtest/gtest.h>

namespace {

struct LatchedCase {
    const char *name;
    ChipModel model;
    long double quartz;
    tDivMul divMul;
    qint32 divider;
    bool transmitting;
    const char *text;
};

class LatchedTextOf : public testing::TestWithParam<LatchedCase> {};

// Receive on 3703 kHz, transmit on 3750 kHz; each text is what the decoded lines hold.
TEST_P(LatchedTextOf, SaysWhatTheModelLatchedAndWhatItsOutputCarries)
{
    const LatchedCase &c = GetParam();
    RecordingOutput port;
    TDdsChip chip(QLatin1Char(','), &port);
    chip.SetLptPort(1);
    ASSERT_TRUE(chip.configure(ChipConfiguration::clocked(c.model, c.quartz, c.divMul, c.divider)));
    chip.SetUserLimits(3500, 4000);
    chip.SetFrequency1(3703);
    chip.SetFrequency0(3750);
    chip.setTransmitting(c.transmitting);

    EXPECT_EQ(latchedText(decodedChip(port.bytes()), c.model, chip.Clock(), QLatin1Char(',')),
              QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Models, LatchedTextOf,
    testing::Values(LatchedCase{"Classic", ChipModel::Classic, 55000, tDivMul::Divide, 1, false,
                                "F1 3703,000, F0 3750,000 kHz"},
                    LatchedCase{"Ad9850Receiving", ChipModel::AD9850, 125000, tDivMul::Divide, 1,
                                false, "out 3703,000 kHz"},
                    LatchedCase{"Ad9850Transmitting", ChipModel::AD9850, 125000, tDivMul::Divide, 1,
                                true, "out 3750,000 kHz"},
                    LatchedCase{"Ad9851TimesSix", ChipModel::AD9851, 30000, tDivMul::Multiply, 6,
                                false, "out 3703,000 kHz"},
                    LatchedCase{"Ad9833Receiving", ChipModel::AD9833, 25000, tDivMul::Divide, 1,
                                false, "F1 3703,000, F0 3750,000 kHz, out F1"},
                    LatchedCase{"Ad9834Transmitting", ChipModel::AD9834, 25000, tDivMul::Divide, 1,
                                true, "F1 3703,000, F0 3750,000 kHz, out F0"}),
    [](const testing::TestParamInfo<LatchedCase> &info) { return std::string(info.param.name); });

TEST(LatchedText, ASimulationThatWasNeverLoadedSaysSo)
{
    const SimulatedChip untouched;
    for (const ChipModelRow &row : chipModels())
        EXPECT_EQ(latchedText(untouched, row.model, 25000, QLatin1Char(',')),
                  QStringLiteral("nothing latched"))
            << row.caption.data();
}

TEST(LatchedText, AnAd983xHeldInResetSaysSo)
{
    // FSYNC high, then one control word with B28 and RESET: the output is held.
    QByteArray bytes(1, '\x05');
    const quint16 word = Ad983xDecoder::B28 | Ad983xDecoder::ResetBit;
    for (int bit = 15; bit >= 0; --bit) {
        const char data = ((word >> bit) & 1u) ? 0x02 : 0x00;
        bytes.append(char(data | 0x01)).append(data);
    }
    bytes.append('\x05');
    EXPECT_EQ(latchedText(decodedChip(bytes), ChipModel::AD9833, 25000, QLatin1Char('.')),
              QStringLiteral("F1 0.000, F0 0.000 kHz, held in reset"));
}

} // namespace
