// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tuning/TuningSteps.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

// Readable states in the failure messages.
void PrintTo(const TuningState &s, std::ostream *out)
{
    *out << "band " << double(s.userMin) << ".." << double(s.userMax) << ", Freq1 "
         << double(s.frequency1) << ", Freq0 " << double(s.frequency0)
         << (s.transmitting ? ", transmitting" : ", receiving");
}
void PrintTo(const Reloads &r, std::ostream *out)
{
    *out << "Freq1 " << r.frequency1 << ", Freq0 " << r.frequency0 << ", first " << r.first;
}

namespace {

// The default clock's hardware range, about 0..22000 kHz; the dial on 80 m,
// receiving 3703 kHz and transmitting 3750 kHz.
const HardwareRange Hardware{55000.0L / 4294967296.0L, 22000};
const TuningState On80m{3500, 4000, 3703, 3750, false};
const QStringList Bands{" 3500-4000", " 7000-7200", "    1-22000", "7000"};
const Reloads Freq1Only{true, false, 1};
const Reloads Freq0Only{false, true, 0};

struct TypedCase {
    const char *name;
    int registerNumber;
    long double frequency;
    TuningState expected;
};

class TypedFrequency : public ::testing::TestWithParam<TypedCase> {};

// The band opens to the hardware range for a frequency it does not hold, and nothing else
// moves: not the other register, not the receiver to the band's bottom.
TEST_P(TypedFrequency, OpensTheBandOnlyWhenItMustAndMovesNothingElse)
{
    const TypedCase &c = GetParam();
    const TuningStep step = withTypedFrequency(On80m, c.registerNumber, c.frequency, Hardware);
    EXPECT_EQ(step.state, c.expected);
    EXPECT_EQ(step.reloads, c.registerNumber == 1 ? Freq1Only : Freq0Only);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedFrequency,
    ::testing::Values(
        TypedCase{"Freq1InsideTheBand", 1, 3750, {3500, 4000, 3750, 3750, false}},
        TypedCase{"Freq1OnTheEdge", 1, 4000, {3500, 4000, 4000, 3750, false}},
        TypedCase{"Freq1Outside", 1, 7050, {Hardware.minimum, 22000, 7050, 3750, false}},
        TypedCase{"Freq0Outside", 0, 7074, {Hardware.minimum, 22000, 3703, 7074, false}},
        TypedCase{"Freq0Inside", 0, 3600, {3500, 4000, 3703, 3600, false}}),
    [](const auto &info) { return std::string(info.param.name); });

struct RemoteCase {
    const char *name;
    std::optional<long double> receive;
    std::optional<long double> transmit;
    long double low;
    long double high;
    Reloads reloads; // the registers given, Freq1 first
};

class RemoteFrequencies : public ::testing::TestWithParam<RemoteCase> {};

// A band that holds both stays; otherwise the narrowest listed band that holds both, else the
// hardware range. The registers not given stay.
TEST_P(RemoteFrequencies, KeepABandThatHoldsThemElseTheNarrowestListedOneElseTheHardware)
{
    const RemoteCase &c = GetParam();
    const TuningStep step = withRemoteFrequencies(On80m, c.receive, c.transmit, Hardware, Bands);
    const TuningState &next = step.state;
    EXPECT_EQ(step.reloads, c.reloads);
    EXPECT_EQ(next.userMin, c.low);
    EXPECT_EQ(next.userMax, c.high);
    EXPECT_EQ(next.frequency1, c.receive.value_or(3703));
    EXPECT_EQ(next.frequency0, c.transmit.value_or(3750));
    EXPECT_FALSE(next.transmitting);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteFrequencies,
    ::testing::Values(
        RemoteCase{"InsideStays", 3710, 3710, 3500, 4000, Reloads::both()},
        RemoteCase{"TheEdgesAreInside", 3500, 4000, 3500, 4000, Reloads::both()},
        RemoteCase{"BothOn40m", 7074, 7074, 7000, 7200, Reloads::both()},
        RemoteCase{"OnlyFreq1On40mMustHoldFreq0Too", 7074, std::nullopt, 1, 21999, Freq1Only},
        RemoteCase{"OnlyFreq0", std::nullopt, 3600, 3500, 4000, {false, true, 1}},
        RemoteCase{"NoListedBandHoldsIt", 30000, 30000, Hardware.minimum, 22000, Reloads::both()}),
    [](const auto &info) { return std::string(info.param.name); });

// A band chosen puts Freq1 at its bottom and keeps the transmit only where its frequency
// stays: the transmitter never goes where no one sent it.
TEST(ChosenBand, PutsFreq1AtTheBottomAndEndsATransmitItWouldMove)
{
    EXPECT_EQ(withChosenBand(On80m, 7000, 7200).state,
              (TuningState{7000, 7200, 7000, 3750, false}));
    EXPECT_EQ(withChosenBand(On80m, 7000, 7200).reloads, Freq1Only);
    TuningState keyed = On80m;
    keyed.transmitting = true;
    EXPECT_EQ(withChosenBand(keyed, 7000, 7200).state, (TuningState{7000, 7200, 7000, 3750, false}))
        << "Freq0 would be clamped onto 7000: receive first";
    EXPECT_EQ(withChosenBand(keyed, 3700, 3800).state, (TuningState{3700, 3800, 3700, 3750, true}))
        << "the band holds the transmit frequency";
}

TEST(SwapAndCopy, MoveTheFrequenciesAndNothingElse)
{
    EXPECT_EQ(withSwappedFrequencies(On80m).state, (TuningState{3500, 4000, 3750, 3703, false}));
    EXPECT_EQ(withSwappedFrequencies(On80m).reloads, (Reloads{true, true, 0}))
        << "Freq0 goes first, as it always did";
    EXPECT_EQ(withFreq0AtFreq1(On80m).state, (TuningState{3500, 4000, 3703, 3703, false}));
    EXPECT_EQ(withFreq0AtFreq1(On80m).reloads, Reloads::both());
}

// Slid, swept or stepped: the band stays, the chip clamps into it.
TEST(SetFrequency, MovesOnlyItsRegisterAndSetsOnlyIt)
{
    EXPECT_EQ(withFrequency(On80m, 1, 7050).state, (TuningState{3500, 4000, 7050, 3750, false}));
    EXPECT_EQ(withFrequency(On80m, 1, 7050).reloads, Freq1Only);
    EXPECT_EQ(withFrequency(On80m, 0, 3600).reloads, Freq0Only);
}

// Keying at a frequency moves Freq0 there in the same step, opening a band as a client's
// frequency does; keying where it stands or unkeying sets no register.
TEST(RemoteTransmit, KeysAtTheFrequencyGivenInOneStep)
{
    const TuningStep on40m = withRemoteTransmit(On80m, true, 7074, Hardware, Bands);
    EXPECT_EQ(on40m.state, (TuningState{1, 21999, 3703, 7074, true}))
        << "the narrowest listed band that holds Freq1 too";
    EXPECT_EQ(on40m.reloads, Freq0Only);
    const TuningStep here = withRemoteTransmit(On80m, true, std::nullopt, Hardware, Bands);
    EXPECT_EQ(here.state, (TuningState{3500, 4000, 3703, 3750, true}));
    EXPECT_EQ(here.reloads, (Reloads{false, false, 0}));
    TuningState keyed = On80m;
    keyed.transmitting = true;
    EXPECT_EQ(withRemoteTransmit(keyed, false, std::nullopt, Hardware, Bands).state, On80m);
}

} // namespace
