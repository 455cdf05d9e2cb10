#include "remote/RigctlServer.h"

#include "remote/RigctlSession.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

RigctlServer::RigctlServer(RemoteRig &rig, QObject *parent)
    : QObject(parent), rig(rig), server(new QTcpServer(this))
{
    connect(server, &QTcpServer::newConnection, this, &RigctlServer::accept);
}

RigctlServer::~RigctlServer() = default;

bool RigctlServer::listen(quint16 port, QString *error)
{
    close();
    if (server->listen(QHostAddress::LocalHost, port))
        return true;
    if (error)
        *error = server->errorString();
    return false;
}

void RigctlServer::close()
{
    server->close();
    for (QTcpSocket *client : server->findChildren<QTcpSocket *>())
        client->abort();
}

bool RigctlServer::isListening() const
{
    return server->isListening();
}

quint16 RigctlServer::port() const
{
    return server->serverPort();
}

void RigctlServer::accept()
{
    while (QTcpSocket *client = server->nextPendingConnection()) {
        auto session = std::make_shared<RigctlSession>(rig, radio);
        connect(client, &QTcpSocket::readyRead, client, [client, session] {
            const QByteArray reply = session->feed(client->readAll());
            if (!reply.isEmpty())
                client->write(reply);
            if (session->finished())
                client->disconnectFromHost();
        });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }
}
