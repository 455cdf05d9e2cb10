// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

class RigctlSession;

// What the program keeps of the radio beyond its two frequencies, one for all clients: whether
// split is on, the modes, who set the transmit frequency apart and who switched transmit on. Split
// changes only when a client asks for it; a DDS has no modulation, so the modes are kept and told,
// never applied.
struct RadioState {
    struct Mode {
        QByteArray name = "USB";
        qint64 passband = 2400; // Hz
    };

    bool split = false;
    Mode mode;
    Mode splitMode;
    // The connections that set the transmit frequency (I) since split was last set: while one of
    // them is connected, a frequency set leaves Freq0 alone even with split off. A full-duplex
    // client (gpredict) sets its uplink that way and never turns split on.
    QList<const RigctlSession *> transmitSetBy;
    // The connection that switched transmit on; when it goes, the radio returns to receive.
    const RigctlSession *transmitOwner = nullptr;
};
