// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/RigctlConnection.h"

#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

RigctlConnection::RigctlConnection(int descriptor, RemoteRig &rig, RadioState &radio,
                                   const RigctlLimits &limits, QObject *parent)
    : QObject(parent), m_descriptor(descriptor), m_session(rig, radio, limits.maxLineLength),
      m_limits(limits), m_readable(new QSocketNotifier(descriptor, QSocketNotifier::Read, this)),
      m_writable(new QSocketNotifier(descriptor, QSocketNotifier::Write, this)),
      m_idle(new QTimer(this))
{
    ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) | O_NONBLOCK);
    m_writable->setEnabled(false);
    m_idle->setSingleShot(true);
    m_idle->setInterval(m_limits.idleTimeout);
    connect(m_idle, &QTimer::timeout, this, &RigctlConnection::abort);
    connect(m_readable, &QSocketNotifier::activated, this, &RigctlConnection::schedule);
    connect(m_writable, &QSocketNotifier::activated, this, &RigctlConnection::schedule);
    m_idle->start();
    schedule();
}

RigctlConnection::~RigctlConnection()
{
    closeDescriptor();
}

void RigctlConnection::abort()
{
    closeDescriptor();
    end();
}

qint64 RigctlConnection::heldBytes() const
{
    return m_unsent.size() + m_session.heldBytes();
}

// One slice per turn of the event loop, whatever woke the connection.
void RigctlConnection::schedule()
{
    if (m_scheduled || m_over)
        return;
    m_scheduled = true;
    m_readable->setEnabled(false);
    m_writable->setEnabled(false);
    QMetaObject::invokeMethod(this, &RigctlConnection::serve, Qt::QueuedConnection);
}

void RigctlConnection::serve()
{
    m_scheduled = false;
    if (m_over)
        return;
    send();
    // Replies the client does not take: read no more until it catches up.
    const bool takesReplies = m_outputEnded || m_unsent.size() < m_limits.maxUnsentBytes;
    if (!m_session.hasWork() && !m_inputEnded && takesReplies)
        receive();
    const QByteArray replies = m_session.run(m_limits.commandsPerTurn);
    if (!m_outputEnded)
        m_unsent += replies;
    send();

    const bool sent = m_unsent.isEmpty() || m_outputEnded;
    if (m_session.finished() || (m_inputEnded && !m_session.hasWork())) {
        if (sent) {
            closeDescriptor();
            end();
        } else {
            m_writable->setEnabled(true);
        }
        return;
    }
    if (m_session.hasWork()) {
        schedule();
        return;
    }
    m_readable->setEnabled(!m_inputEnded &&
                           (m_outputEnded || m_unsent.size() < m_limits.maxUnsentBytes));
    m_writable->setEnabled(!sent);
}

void RigctlConnection::receive()
{
    QByteArray slice(m_limits.inputSliceBytes, Qt::Uninitialized);
    const ssize_t got = ::recv(m_descriptor, slice.data(), size_t(slice.size()), 0);
    if (got > 0) {
        slice.truncate(got);
        m_session.receive(slice);
        m_idle->start();
    } else if (got == 0) {
        m_inputEnded = true;
    } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        m_inputEnded = true;
        endOutput();
    }
}

void RigctlConnection::send()
{
    while (!m_outputEnded && !m_unsent.isEmpty()) {
        const ssize_t put =
            ::send(m_descriptor, m_unsent.constData(), size_t(m_unsent.size()), MSG_NOSIGNAL);
        if (put > 0) {
            m_unsent.remove(0, put);
        } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else if (put < 0 && errno == EINTR) {
            continue;
        } else {
            endOutput();
        }
    }
}

// The client is gone: what it sent is still carried out, and its replies are dropped.
void RigctlConnection::endOutput()
{
    m_outputEnded = true;
    m_unsent.clear();
}

void RigctlConnection::end()
{
    if (m_over)
        return;
    m_over = true;
    m_idle->stop();
    m_readable->setEnabled(false);
    m_writable->setEnabled(false);
    m_session.leave();
    emit ended(this);
    deleteLater();
}

void RigctlConnection::closeDescriptor()
{
    if (m_descriptor < 0)
        return;
    m_readable->setEnabled(false);
    m_writable->setEnabled(false);
    ::close(m_descriptor);
    m_descriptor = -1;
}
