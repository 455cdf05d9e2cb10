// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/FrequencyPlan.h"
#include "core/chip/TuningState.h"

#include <QStringList>

#include <optional>

// The step each action takes from the tuning it starts in: where it leads and which registers it
// sets, so that the chip takes the action as one step. The chip clamps what these give into the
// hardware range and the band. Hardware limits are the dial frequencies the chip reaches, in kHz.
using HardwareRange = DialRange;

// A frequency slid, swept or stepped to for register 1 or 0, into the band as it stands.
TuningStep withFrequency(const TuningState &now, int registerNumber, long double frequency);

// A frequency typed or recalled for register 1 or 0: a band that does not hold it opens to the
// whole hardware range, and nothing else moves.
TuningStep withTypedFrequency(const TuningState &now, int registerNumber, long double frequency,
                              const HardwareRange &hardware);

// A client's frequencies, either or both: a band that does not hold them all opens to the
// narrowest listed band that does, as if picked in the band box, else to the hardware range;
// nothing else moves. Only the registers given are set.
TuningStep withRemoteFrequencies(const TuningState &now, std::optional<long double> receive,
                                 std::optional<long double> transmit, const HardwareRange &hardware,
                                 const QStringList &listedBands);

// A client's transmit switch; keying at a frequency moves Freq0 there first, in the same step.
TuningStep withRemoteTransmit(const TuningState &now, bool transmitting,
                              std::optional<long double> at, const HardwareRange &hardware,
                              const QStringList &listedBands);

// A band chosen: Freq1 at its lower limit and Freq0 into it. A transmit whose frequency the band
// would move ends instead: the transmitter never goes where no one sent it.
TuningStep withChosenBand(const TuningState &now, long double low, long double high);

// Freq1 and Freq0 exchanged, Freq0 loaded first as it always was; or Freq0 taking Freq1's
// frequency.
TuningStep withSwappedFrequencies(const TuningState &now);
TuningStep withFreq0AtFreq1(const TuningState &now);
