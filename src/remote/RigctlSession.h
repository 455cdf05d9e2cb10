#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class RemoteRig;

// One client connection speaking Hamlib's rigctld protocol (NET rigctl, protocol 0): bytes
// in, reply bytes out. Commands end at LF or CR LF; a line may hold several commands; a line
// may arrive in pieces. VFO A is Freq1 (receive); VFO B and the split frequency are Freq0
// (transmit); split is on exactly when Freq0 differs from Freq1.
class RigctlSession {
public:
    static constexpr qsizetype MaxLineLength = 1024;

    explicit RigctlSession(RemoteRig &rig) : rig(rig) {}

    // The replies to every complete line in the bytes received so far.
    QByteArray feed(QByteArrayView bytes);
    // The client asked to end the connection.
    bool finished() const { return quit; }

private:
    struct Reply;
    struct Command;
    struct Mode {
        QByteArray name = "USB";
        qint64 passband = 2400; // Hz
    };
    static const QList<Command> &commands();
    static bool keepMode(const QList<QByteArray> &args, Mode &mode);

    void executeLine(QByteArrayView line, QByteArray &out);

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

    RemoteRig &rig;
    QByteArray pending;
    bool discarding = false; // the rest of an over-long line
    bool quit = false;
    bool vfoB = false; // which register f and F address on this connection
    // Kept and echoed: a DDS has no modulation of its own.
    Mode mode;
    Mode splitMode;
};
