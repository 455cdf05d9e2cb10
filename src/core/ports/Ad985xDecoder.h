// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// An AD9850 or AD9851 on the data lines, decoded as the chip takes them: D0 W_CLK, D1 the
// chip's D7 (serial data), D2 FQ_UD, D3 RESET. Its parallel inputs D2 to D0 are taken to be
// wired 011, as a board for serial loading has them.
//
// RESET high clears the chip to parallel loading and stops its output. In parallel loading a
// W_CLK rise takes the parallel byte; an FQ_UD rise after the first byte, whose low bits are
// 011, turns serial loading on. In serial loading each W_CLK rise takes the data line as the
// next bit of the 40, least significant first; an FQ_UD rise makes them active and starts again
// at bit 0.
class Ad985xDecoder {
public:
    struct Load {
        quint32 word = 0;       // bits 0 to 31: the frequency word
        quint8 control = 0;     // bits 32 and 33 (the AD9851's bit 32: the reference times 6)
        bool powerDown = false; // bit 34
        quint8 phase = 0;       // bits 35 to 39
        int bits = 0;           // how many bits were taken before the update
    };

    void write(quint8 before, quint8 after);

    bool serialMode() const { return m_serialMode; }
    // What the output runs on; the count says how many updates made it active.
    const Load &active() const { return m_active; }
    quint64 updates() const { return m_updates; }
    quint64 resets() const { return m_resets; }

private:
    bool m_serialMode = false;
    bool m_serialByteTaken = false;
    quint64 m_shift = 0;
    int m_bitsTaken = 0;
    Load m_active;
    quint64 m_updates = 0;
    quint64 m_resets = 0;
};
