// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "remote/RadioState.h"
#include "remote/RigctlLimits.h"

#include <QByteArray>
#include <QList>

#include <deque>
#include <optional>

class RemoteRig;

// One client connection speaking Hamlib's rigctld protocol (NET rigctl, protocol 0): bytes
// in, reply bytes out. Commands end at LF or CR LF; a line may hold several commands; a line
// may arrive in pieces. VFO A is Freq1 (receive); VFO B and the split frequency are Freq0
// (transmit). Split and the modes belong to the radio, shared by every connection; while split
// is off, the transmitter follows every frequency set, unless a connection still there has set
// the transmit frequency since split was last set. While one connection holds transmit, no
// other moves the transmitter.
class RigctlSession {
public:
    RigctlSession(RemoteRig &rig, RadioState &radio,
                  qsizetype maxLineLength = RigctlLimits().maxLineLength)
        : m_rig(rig), m_radio(radio), m_maxLineLength(maxLineLength)
    {}

    // Takes bytes as they arrive; complete lines wait for run().
    void receive(QByteArrayView bytes);
    // Runs at most that many waiting commands (a line without any counts as one) and returns
    // their replies, so that a flood is served in slices.
    QByteArray run(int commands);
    // Receives and runs everything: the replies to every complete line so far.
    QByteArray feed(QByteArrayView bytes);

    // Received lines, or the rest of one, wait to run.
    bool hasWork() const { return !m_lines.empty() || m_at < m_line.size(); }
    // The input held: waiting lines and the line still arriving.
    qsizetype heldBytes() const
    {
        return m_waitingBytes + (m_line.size() - m_at) + m_pending.size();
    }
    // The client asked to end the connection.
    bool finished() const { return m_quit; }
    // The client is gone: the transmit frequency it set no longer holds, and a transmit it
    // switched on ends.
    void leave();

private:
    struct Reply;
    struct Command;
    struct Request;
    struct Line {
        QByteArray text;
        bool tooLong = false;
    };
    static const QList<Command> &commands();

    void executeNext(QByteArray &out);
    std::optional<Request> readRequest();
    static const Command *find(const Request &request);
    QList<QByteArray> readArguments(const Command &command);
    Reply runCommand(const Command &command, const QList<QByteArray> &args);
    static QByteArray replyText(const Request &request, const Command &command,
                                const QList<QByteArray> &args, const Reply &reply);
    // A frequency in Hz as clients send it, in kHz, when the chip can tune it.
    std::optional<long double> tunable(const QByteArray &text) const;
    void skipSpaces();
    QByteArray token();
    QByteArray restOfLine();
    static bool keepMode(const QList<QByteArray> &args, RadioState::Mode &mode);
    // Whether the transmitter goes apart from the dial: split on, or a transmit frequency set.
    bool splitApart() const;
    // Whether another connection holds the transmitter on.
    bool keyedByOther() const;

    void setFrequency(const QList<QByteArray> &args, Reply &reply);
    void getFrequency(const QList<QByteArray> &args, Reply &reply);
    void setSplitFrequency(const QList<QByteArray> &args, Reply &reply);
    void getSplitFrequency(const QList<QByteArray> &args, Reply &reply);
    void setSplit(const QList<QByteArray> &args, Reply &reply);
    void getSplit(const QList<QByteArray> &args, Reply &reply);
    void setVfo(const QList<QByteArray> &args, Reply &reply);
    void getVfo(const QList<QByteArray> &args, Reply &reply);
    void setMode(const QList<QByteArray> &args, Reply &reply);
    void getMode(const QList<QByteArray> &args, Reply &reply);
    void setSplitMode(const QList<QByteArray> &args, Reply &reply);
    void getSplitMode(const QList<QByteArray> &args, Reply &reply);
    void setPtt(const QList<QByteArray> &args, Reply &reply);
    void getPtt(const QList<QByteArray> &args, Reply &reply);
    void end(const QList<QByteArray> &args, Reply &reply);
    void checkVfo(const QList<QByteArray> &args, Reply &reply);
    void dumpState(const QList<QByteArray> &args, Reply &reply);
    void getPowerStatus(const QList<QByteArray> &args, Reply &reply);
    void getLockMode(const QList<QByteArray> &args, Reply &reply);
    void notAvailable(const QList<QByteArray> &args, Reply &reply);

    RemoteRig &m_rig;
    RadioState &m_radio;
    qsizetype m_maxLineLength;
    std::deque<Line> m_lines; // complete, waiting to run
    qsizetype m_waitingBytes = 0;
    QByteArray m_pending;      // the line still arriving
    bool m_discarding = false; // the rest of an over-long line
    QByteArray m_line;         // the line running, from m_at on
    qsizetype m_at = 0;
    bool m_quit = false;
    bool m_vfoB = false; // which register f and F address on this connection
};
