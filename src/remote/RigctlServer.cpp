// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/RigctlServer.h"

#include "remote/LoopbackListener.h"
#include "remote/RigctlConnection.h"

#include <unistd.h>

RigctlServer::RigctlServer(RemoteRig &rig, const RigctlLimits &limits, QObject *parent)
    : QObject(parent), m_rig(rig), m_limits(limits),
      m_listener(new LoopbackListener(limits.acceptRetry, this))
{
    connect(m_listener, &LoopbackListener::accepted, this, &RigctlServer::take);
}

RigctlServer::~RigctlServer() = default;

bool RigctlServer::listen(quint16 port, QString *error)
{
    close();
    return m_listener->listen(port, error);
}

void RigctlServer::close()
{
    m_listener->close();
    for (RigctlConnection *client : QList(m_clients))
        client->abort();
}

bool RigctlServer::isListening() const
{
    return m_listener->isListening();
}

quint16 RigctlServer::port() const
{
    return m_listener->port();
}

qint64 RigctlServer::heldBytes() const
{
    qint64 held = 0;
    for (const RigctlConnection *client : m_clients)
        held += client->heldBytes();
    return held;
}

void RigctlServer::take(qintptr descriptor)
{
    if (m_clients.size() >= m_limits.maxClients) {
        // Refused at once: a station never gets here, a runaway client must not take more.
        ::close(static_cast<int>(descriptor));
        return;
    }
    auto *client =
        new RigctlConnection(static_cast<int>(descriptor), m_rig, m_radio, m_limits, this);
    connect(client, &RigctlConnection::ended, this, &RigctlServer::release);
    m_clients << client;
}

void RigctlServer::release(RigctlConnection *connection)
{
    m_clients.removeOne(connection);
    m_listener->resume();
}
