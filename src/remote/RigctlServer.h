#pragma once

#include "remote/RadioState.h"

#include <QObject>

class QTcpServer;
class RemoteRig;

// Serves Hamlib's rigctld protocol on the loopback interface only, to any number of clients
// at once, on the event loop: nothing here ever blocks.
class RigctlServer : public QObject {
    Q_OBJECT
public:
    explicit RigctlServer(RemoteRig &rig, QObject *parent = nullptr);
    ~RigctlServer() override;

    // False, with the reason in error, when the port cannot be had (in use, not allowed).
    bool listen(quint16 port, QString *error = nullptr);
    void close();
    bool isListening() const;
    quint16 port() const;

private:
    void accept();

    RemoteRig &rig;
    RadioState radio;
    QTcpServer *server;
};
