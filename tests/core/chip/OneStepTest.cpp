// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecodedChip.h"
#include "QtPrinters.h"
#include "RecordingPort.h"
#include "core/chip/DdsChip.h"
#include "core/tuning/TuningSteps.h"

#include <gtest/gtest.h>

#include <functional>

// Every action a user or a client takes, on every DDS model, read back by the data sheets'
// decoders from the bytes the action put on the port: the output passes from its old frequency
// to its new one and through no third, and each register whose word changes is loaded once.
// The station receives 3703 kHz and transmits 3750 kHz in the band 3500-4000.
namespace {

const QStringList Bands{" 3500-4000", " 7000-7200", "14000-14350"};

struct Model {
    const char *name;
    ChipModel model;
    long double quartz;
    tDivMul divMul;
    qint32 divider;
};

const Model Models[] = {
    {"Classic", ChipModel::Classic, 55000, tDivMul::Divide, 1},
    {"Ad9850", ChipModel::AD9850, 125000, tDivMul::Divide, 1},
    {"Ad9851", ChipModel::AD9851, 30000, tDivMul::Multiply, 6},
    {"Ad9833", ChipModel::AD9833, 25000, tDivMul::Divide, 1},
    {"Ad9834", ChipModel::AD9834, 25000, tDivMul::Divide, 1},
};

void PrintTo(const Model &m, std::ostream *out)
{
    *out << m.name;
}

HardwareRange hardwareOf(const TDdsChip &chip)
{
    return {chip.GetHardwareMin(), chip.GetHardwareMax()};
}

struct Action {
    const char *name;
    bool keyed; // the action comes while transmitting
    std::function<void(TDdsChip &)> take;
    // The output word afterwards, worked out by hand: f x 2^32 / clock, rounded; the AD9850's
    // clock is 125 MHz, the AD9851's 6 x 30 MHz.
    quint32 ad9850Output;
    quint32 ad9851Output;
};

const Action Actions[] = {
    {"Freq1TypedOutsideTheBand", false,
     [](TDdsChip &c) { c.tune(withTypedFrequency(c.tuning(), 1, 7050, hardwareOf(c))); },
     0x0e703afb, 0x0a06d3a0},
    {"Freq0TypedOutsideTheBand", false,
     [](TDdsChip &c) { c.tune(withTypedFrequency(c.tuning(), 0, 7074, hardwareOf(c))); },
     0x0795703f, 0x0544389e},
    {"Freq0TypedWhileKeyed", true,
     [](TDdsChip &c) { c.tune(withTypedFrequency(c.tuning(), 0, 7074, hardwareOf(c))); },
     0x0e7cd035, 0x0a0f9097},
    {"BandChosen", false, [](TDdsChip &c) { c.tune(withChosenBand(c.tuning(), 7000, 7200)); },
     0x0e560419, 0x09f49f4a},
    {"ClientsFrequencyOnAnotherBand", false,
     [](TDdsChip &c) {
         c.tune(withRemoteFrequencies(c.tuning(), 7074, 7074, hardwareOf(c), Bands));
     },
     0x0e7cd035, 0x0a0f9097},
    {"ClientsFrequencyOnAnotherBandWhileKeyed", true,
     [](TDdsChip &c) {
         c.tune(withRemoteFrequencies(c.tuning(), 7074, 7074, hardwareOf(c), Bands));
     },
     0x0e7cd035, 0x0a0f9097},
    {"Swap", false, [](TDdsChip &c) { c.tune(withSwappedFrequencies(c.tuning())); }, 0x07ae147b,
     0x05555555},
    {"FieldLeftUnchanged", false,
     [](TDdsChip &c) { c.tune(withTypedFrequency(c.tuning(), 1, c.Frequency1(), hardwareOf(c))); },
     0x0795703f, 0x0544389e},
    {"TransmitOn", false, [](TDdsChip &c) { c.setTransmitting(true); }, 0x07ae147b, 0x05555555},
    {"TransmitOff", true, [](TDdsChip &c) { c.setTransmitting(false); }, 0x0795703f, 0x0544389e},
    {"Calibration", false, [](TDdsChip &c) { c.calibrate(c.Quartz() * 1.0001L); }, 0x07953e8d,
     0x0544161b},
};

void PrintTo(const Action &a, std::ostream *out)
{
    *out << a.name;
}

// What the action did, decoded from its bytes: each change of the output's word, in order, and
// the loads and the words of each register before and after.
struct Seen {
    QList<quint32> outputs;
    std::array<int, 2> loads{};
    std::array<quint32, 2> wordsBefore{};
    std::array<quint32, 2> wordsAfter{};
};

Seen seen(ChipModel model, const QByteArray &before, const QByteArray &action)
{
    Seen s;
    const SimulatedChip start = decodedChip(before);
    const SimulatedChip end = decodedChip(before + action);
    switch (model) {
    case ChipModel::AD9850:
    case ChipModel::AD9851: {
        // One output, loaded with the register it carries; an update counts as a change even
        // when it puts the same word again.
        const QList<Ad985xDecoder::Load> old = ad985xUpdates(before);
        s.outputs = ad985xWords(ad985xUpdates(before + action).mid(old.size()));
        if (!s.outputs.isEmpty() && !old.isEmpty() && s.outputs.front() == old.last().word)
            s.outputs.prepend(old.last().word);
        break;
    }
    case ChipModel::AD9833:
    case ChipModel::AD9834: {
        const Ad983xDecoder &a = model == ChipModel::AD9833 ? start.ad9833() : start.ad9834();
        const Ad983xDecoder &b = model == ChipModel::AD9833 ? end.ad9833() : end.ad9834();
        s.outputs = b.outputWords().mid(a.outputWords().size());
        for (int r : {0, 1}) {
            s.loads[r] = int(b.frequencyLoads(r) - a.frequencyLoads(r));
            s.wordsBefore[r] = a.frequency(r);
            s.wordsAfter[r] = b.frequency(r);
        }
        break;
    }
    default:
        for (const LatchedLoad &load : latchedLoads(action))
            ++s.loads[load.reg];
        for (int r : {0, 1}) {
            s.wordsBefore[r] = start.reg(r).word;
            s.wordsAfter[r] = end.reg(r).word;
        }
        break;
    }
    return s;
}

class OneStep : public ::testing::TestWithParam<std::tuple<Model, Action>> {};

TEST_P(OneStep, PassesFromTheOldFrequencyToTheNewLoadingEachChangedRegisterOnce)
{
    const auto &[m, action] = GetParam();
    RecordingOutput port;
    TDdsChip chip(QLatin1Char(','), &port);
    chip.SetLptPort(1);
    ASSERT_TRUE(chip.configure(ChipConfiguration::clocked(m.model, m.quartz, m.divMul, m.divider),
                               TuningState{3500, 4000, 3703, 3750, false}));
    if (action.keyed) {
        ASSERT_TRUE(chip.setTransmitting(true));
    }
    const QByteArray before = port.bytes();
    action.take(chip);
    const Seen s = seen(m.model, before, port.bytes().mid(before.size()));

    // The output moves at most once: from its old word straight to its new one.
    EXPECT_LE(s.outputs.size(), 1) << "the output passed through a third frequency";
    if (m.model == ChipModel::AD9850 || m.model == ChipModel::AD9851) {
        EXPECT_EQ(decodedChip(port.bytes()).ad985x().active().word,
                  m.model == ChipModel::AD9850 ? action.ad9850Output : action.ad9851Output);
    }
    // Each register is loaded at most once; where its word changed, once; on a chip that keeps
    // both registers loaded, never where it stayed (the classic chip reloads what the action
    // set, as its setters always did).
    for (int r : {0, 1}) {
        EXPECT_LE(s.loads[r], 1) << "register " << r;
        if (s.wordsBefore[r] != s.wordsAfter[r]) {
            EXPECT_EQ(s.loads[r], 1) << "register " << r;
        } else if (m.model == ChipModel::AD9833 || m.model == ChipModel::AD9834) {
            EXPECT_EQ(s.loads[r], 0) << "register " << r << " loaded again for nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, OneStep, ::testing::Combine(::testing::ValuesIn(Models), ::testing::ValuesIn(Actions)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace
