// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/RigctlServer.h"

#include "FakeRig.h"
#include "RigctlAsk.h"

#include <QElapsedTimer>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>
#include <memory>
#include <vector>

// The rigctld server in this process against many, silent, greedy and vanishing clients on
// 127.0.0.1. Each test is bounded in time and in the number of clients.
class RigctlServerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clientsAboveTheCapAreRefusedAtOnce();
    void failingAcceptsPauseTheServerUntilAClientLeaves();
    void aSilentClientIsClosedAfterTheIdleTime();
    void aClientThatReadsNothingCannotGrowTheHeldBytes();
    void aClientThatHangsUpStillHasItsCommandsCarriedOut();
    void aClientThatEndsItsSendingGetsEveryReply();

private:
    void start(const RigctlLimits &limits = {})
    {
        m_server = std::make_unique<RigctlServer>(m_rig, limits);
        QVERIFY(m_server->listen(0));
    }
    bool connectClient(QTcpSocket &client) { return connectRigctl(client, m_server->port()); }
    QByteArray ask(QTcpSocket &client, const QByteArray &request)
    {
        return askRigctl(client, m_server->port(), request);
    }
    static double processSeconds()
    {
        timespec used{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
        return used.tv_sec + used.tv_nsec / 1e9;
    }

    FakeRig m_rig;
    std::unique_ptr<RigctlServer> m_server;
    rlimit m_descriptors{};
};

void RigctlServerTest::init()
{
    m_rig = FakeRig();
    getrlimit(RLIMIT_NOFILE, &m_descriptors);
}

void RigctlServerTest::cleanup()
{
    setrlimit(RLIMIT_NOFILE, &m_descriptors);
    m_server.reset();
}

void RigctlServerTest::clientsAboveTheCapAreRefusedAtOnce()
{
    const RigctlLimits limits;
    start(limits);
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < limits.maxClients; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        QCOMPARE(ask(*clients.back(), "f\n"), QByteArray("3703000\n"));
    }

    QTcpSocket refused;
    bool wasConnected = false;
    connect(&refused, &QTcpSocket::connected, this, [&] { wasConnected = true; });
    refused.connectToHost(QHostAddress::LocalHost, m_server->port());
    QVERIFY(QTest::qWaitFor(
        [&] { return wasConnected && refused.state() == QAbstractSocket::UnconnectedState; },
        2000));
    QCOMPARE(m_server->clientCount(), limits.maxClients);
    for (const auto &client : clients)
        QCOMPARE(ask(*client, "f\n"), QByteArray("3703000\n"));

    // A client that leaves frees its place.
    clients.front()->disconnectFromHost();
    QVERIFY(QTest::qWaitFor([&] { return m_server->clientCount() == limits.maxClients - 1; }));
    QTcpSocket late;
    QCOMPARE(ask(late, "f\n"), QByteArray("3703000\n"));
}

void RigctlServerTest::failingAcceptsPauseTheServerUntilAClientLeaves()
{
    RigctlLimits limits;
    limits.acceptRetry = std::chrono::hours(1); // only a leaving client resumes here
    start(limits);
    QTcpSocket first;
    QCOMPARE(ask(first, "f\n"), QByteArray("3703000\n"));

    // Room for one more descriptor: the next client's own end, not the server's.
    const int lowestFree = dup(STDIN_FILENO);
    close(lowestFree);
    rlimit scarce = m_descriptors;
    scarce.rlim_cur = lowestFree + 1;
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &scarce), 0);
    QTcpSocket second;
    QVERIFY(connectClient(second)); // the system completes the connection; accepting it fails
    second.write("f\n");

    const double before = processSeconds();
    QTest::qWait(500);
    QVERIFY2(processSeconds() - before < 0.25, "the server spins on a failing accept");
    QCOMPARE(m_server->clientCount(), 1);
    QCOMPARE(ask(first, "f\n"), QByteArray("3703000\n"));

    setrlimit(RLIMIT_NOFILE, &m_descriptors);
    first.disconnectFromHost();
    QByteArray reply;
    QVERIFY(QTest::qWaitFor([&] {
        reply += second.readAll();
        return reply == "3703000\n";
    }));
}

void RigctlServerTest::aSilentClientIsClosedAfterTheIdleTime()
{
    RigctlLimits limits;
    limits.idleTimeout = std::chrono::milliseconds(300);
    start(limits);
    QTcpSocket silent, busy;
    QVERIFY(connectClient(silent));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000)
        QCOMPARE(ask(busy, "f\n"), QByteArray("3703000\n"));
    QVERIFY(QTest::qWaitFor([&] { return silent.state() == QAbstractSocket::UnconnectedState; }));
    QCOMPARE(busy.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(m_server->clientCount(), 1);
}

// A client sends requests for megabytes of replies and takes none of them: the server holds no
// more than its bound for it, stops reading from it and goes on serving the others.
void RigctlServerTest::aClientThatReadsNothingCannotGrowTheHeldBytes()
{
    const RigctlLimits limits;
    start(limits);
    QTcpSocket greedy, other;
    greedy.setReadBufferSize(1024); // this process takes no more of its replies than that
    QVERIFY(connectClient(greedy));
    const QByteArray requests = QByteArray("\\dump_state\n").repeated(5000);
    qint64 sent = 0;
    qint64 mostHeld = 0;
    QElapsedTimer clock, stuck;
    clock.start();
    stuck.start();
    while (clock.elapsed() < 5000 && stuck.elapsed() < 500 && sent < 64 * 1024 * 1024) {
        if (greedy.bytesToWrite() < requests.size()) {
            greedy.write(requests);
            sent += requests.size();
            stuck.restart();
        }
        QTest::qWait(2);
        mostHeld = std::max(mostHeld, m_server->heldBytes());
    }
    QCOMPARE(m_server->clientCount(), 1);
    // Each reply has 184 bytes: 20 000 requests ask for 3.7 MB.
    QVERIFY2(sent / 12 >= 20000, qPrintable(QString("only %1 requests sent").arg(sent / 12)));
    QVERIFY2(mostHeld <= limits.heldBytesPerClient(),
             qPrintable(QString("held %1 bytes").arg(mostHeld)));
    QVERIFY(greedy.bytesToWrite() > 0); // the server no longer reads its requests
    QCOMPARE(ask(other, "f\n"), QByteArray("3703000\n"));

    greedy.abort();
    QVERIFY(QTest::qWaitFor([&] { return m_server->clientCount() == 1; }));
    QCOMPARE(ask(other, "f\n"), QByteArray("3703000\n"));
}

void RigctlServerTest::aClientThatHangsUpStillHasItsCommandsCarriedOut()
{
    start();
    QTcpSocket client;
    QVERIFY(connectClient(client));
    client.write("F 7040000\nI 7041000\n");
    client.disconnectFromHost();
    QVERIFY(QTest::qWaitFor([&] { return m_server->clientCount() == 0; }));
    QCOMPARE(m_rig.registers[1], 7040.0L);
    QCOMPARE(m_rig.registers[0], 7041.0L);
}

// As nc -N and scripts do: the client sends its lines, then closes its half of the connection,
// and still reads. Every line sent is answered, then the server closes.
void RigctlServerTest::aClientThatEndsItsSendingGetsEveryReply()
{
    start();
    QTcpSocket client;
    QVERIFY(connectClient(client));
    client.write("f\nT 1\nt\nT 0\n");
    QVERIFY(client.waitForBytesWritten(1000));
    QCOMPARE(::shutdown(int(client.socketDescriptor()), SHUT_WR), 0);
    QByteArray reply;
    QVERIFY(QTest::qWaitFor(
        [&] {
            reply += client.readAll();
            return client.state() == QAbstractSocket::UnconnectedState;
        },
        3000));
    reply += client.readAll();
    QCOMPARE(reply, QByteArray("3703000\nRPRT 0\n1\nRPRT 0\n"));
    QCOMPARE(m_rig.switches, (QList<bool>{true, false}));
    QTRY_COMPARE(m_server->clientCount(), 0);
}

QTEST_GUILESS_MAIN(RigctlServerTest)
#include "RigctlServerTest.moc"
