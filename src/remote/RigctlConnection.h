// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "remote/RigctlLimits.h"
#include "remote/RigctlSession.h"

#include <QByteArray>
#include <QObject>

class QSocketNotifier;
class QTimer;

// One client of the rigctld server, served in slices: each turn of the event loop runs at most
// a bounded part of its input, so that a flood never holds up the window or the other clients.
// It is not read from while it leaves too many replies untaken, and it is closed after a long
// silence. A client that ends its sending (closes its half of the connection) still gets the
// replies to every line it sent before; the connection ends once they are out, or at once when
// the client reads no more, its commands carried out all the same.
class RigctlConnection : public QObject {
    Q_OBJECT
public:
    // Takes the connected socket's descriptor and closes it at the end.
    RigctlConnection(int descriptor, RemoteRig &rig, RadioState &radio, const RigctlLimits &limits,
                     QObject *parent = nullptr);
    ~RigctlConnection() override;

    // Drops the client at once.
    void abort();
    // Unsent replies and unread input held for this client.
    qint64 heldBytes() const;

signals:
    // The connection is over; it deletes itself once control returns to the event loop.
    void ended(RigctlConnection *connection);

private:
    void schedule();
    void serve();
    void receive();
    void send();
    void endOutput();
    void end();
    void closeDescriptor();

    int m_descriptor;
    RigctlSession m_session;
    RigctlLimits m_limits;
    QSocketNotifier *m_readable;
    QSocketNotifier *m_writable;
    QTimer *m_idle;
    QByteArray m_unsent;
    bool m_inputEnded = false;  // the client sends no more
    bool m_outputEnded = false; // the client takes no more
    bool m_scheduled = false;
    bool m_over = false;
};
