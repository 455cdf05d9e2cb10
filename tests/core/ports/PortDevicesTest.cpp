// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/PortDevices.h"

#include "QtPrinters.h"
#include "RecordingPort.h"
#include "core/chip/DdsChip.h"
#include "core/ports/PpdevPort.h"
#include "core/ports/SimulatedChip.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct PortsUnderTest {
    explicit PortsUnderTest(PortDevices::DeviceOpener opener) : ports(std::move(opener))
    {
        ports.setProblemReport([this](const QString &message) { problems << message; });
    }

    PortDevices ports;
    QStringList problems;
};

TEST(PortDevices, MissingDeviceIsSimulatedWithoutAMessage)
{
    PortsUnderTest under(openPortDevice);
    under.ports.setDeviceName(1, QStringLiteral("/dev/no-such-parport"));
    TDdsChip chip(QLatin1Char(','), &under.ports);
    chip.SetLptPort(1);
    chip.SetFrequency1(3703);

    EXPECT_TRUE(under.problems.isEmpty());
    ASSERT_NE(under.ports.simulation(1), nullptr);
    EXPECT_EQ(under.ports.simulation(1)->reg(1).word,
              static_cast<quint32>(chip.tuningWord(chip.Frequency1())));
    EXPECT_EQ(under.ports.describe(1), "simulated chip (/dev/no-such-parport not found)");
    EXPECT_EQ(under.ports.describe(2), "/dev/parport1 (not used yet)");
}

TEST(PortDevices, EachPortReachesItsOwnEntry)
{
    QByteArray first, second;
    PortsUnderTest under([&](const QString &name) {
        PortDeviceOpening opening;
        opening.device = std::make_unique<RecordingDevice>(name == "one" ? &first : &second);
        return opening;
    });
    under.ports.setDeviceName(1, QStringLiteral("one"));
    under.ports.setDeviceName(2, QStringLiteral("two"));
    under.ports.writeByte(1, 0x61);
    under.ports.writeByte(2, 0x62);
    under.ports.writeByte(3, 0x63);
    EXPECT_EQ(first, QByteArray("\x61"));
    EXPECT_EQ(second, QByteArray("\x62"));
}

TEST(PortDevices, DeviceThatCannotBeOpenedIsReportedOnceAndSimulated)
{
    int openings = 0;
    PortsUnderTest under([&](const QString &) {
        ++openings;
        PortDeviceOpening opening;
        opening.problem = QStringLiteral("The parallel port /dev/parport0 cannot be opened");
        opening.note = QStringLiteral("/dev/parport0 cannot be used");
        return opening;
    });
    TDdsChip chip(QLatin1Char(','), &under.ports);
    chip.SetLptPort(1);
    for (int i = 0; i < 5; ++i)
        chip.SetFrequency1(3700 + i);

    EXPECT_EQ(openings, 1);
    EXPECT_EQ(under.problems.size(), 1);
    ASSERT_NE(under.ports.simulation(1), nullptr);
    EXPECT_EQ(under.ports.simulation(1)->reg(1).loads, 5u);
}

TEST(PortDevices, DeviceFailingInTheMiddleOfALoadIsReplacedOnceAndTheNextLoadsArrive)
{
    QByteArray received;
    const int failFromWrite = 150;
    PortsUnderTest under([&](const QString &) {
        PortDeviceOpening opening;
        opening.device = std::make_unique<RecordingDevice>(&received, &failFromWrite);
        return opening;
    });
    TDdsChip chip(QLatin1Char(','), &under.ports);
    chip.SetLptPort(1);
    for (int i = 0; i < 20; ++i) // a sweep: one load per tick
        chip.SetFrequency1(3700 + i);

    EXPECT_EQ(received.size(), 150);
    ASSERT_EQ(under.problems.size(), 1);
    EXPECT_TRUE(under.problems.front().contains("recording device"));
    EXPECT_TRUE(under.problems.front().contains("Input/output error"));
    const SimulatedChip *simulated = under.ports.simulation(1);
    ASSERT_NE(simulated, nullptr);
    EXPECT_EQ(simulated->reg(1).word, static_cast<quint32>(chip.tuningWord(chip.Frequency1())));
    EXPECT_TRUE(under.ports.describe(1).contains("failed"));
}

TEST(PortDevices, TraceFileAppendsEveryByteOfEveryLoad)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("trace.bin");
    for (int run = 0; run < 2; ++run) {
        PortsUnderTest under(openPortDevice);
        under.ports.setDeviceName(2, "file:" + path);
        TDdsChip chip(QLatin1Char(','), &under.ports);
        chip.SetLptPort(2);
        chip.ShiftOutWord(1, 0b1010, 4);
        EXPECT_TRUE(under.problems.isEmpty());
        EXPECT_TRUE(under.ports.describe(2).startsWith("trace file"));
    }
    QFile trace(path);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray load = QByteArray::fromHex("6868686a6b6a6869686a6b6a6869686c68");
    EXPECT_EQ(trace.readAll(), load + load);
}

TEST(PortDevices, TraceFileThatCannotBeOpenedIsReported)
{
    PortsUnderTest under(openPortDevice);
    under.ports.setDeviceName(1, "file:/nonexistent-folder/trace.bin");
    under.ports.open(1);
    ASSERT_EQ(under.problems.size(), 1);
    EXPECT_TRUE(under.problems.front().contains("/nonexistent-folder/trace.bin"));
    EXPECT_NE(under.ports.simulation(1), nullptr);
}

TEST(PortDevices, FileThatIsNotAParallelPortIsReportedWithTheRemedy)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("parport9");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const PortDeviceOpening opening = openPortDevice(path);
    EXPECT_EQ(opening.device, nullptr);
    EXPECT_TRUE(opening.problem.contains(path));
    EXPECT_TRUE(opening.problem.contains("not a parallel port device"));
    EXPECT_TRUE(opening.problem.contains("simulated chip"));
}

TEST(PortDevices, PortHeldByAnotherProgramIsReportedAsInUse)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("parport0");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(flock(file.handle(), LOCK_EX | LOCK_NB), 0); // another copy holds it

    QString problem;
    EXPECT_EQ(PpdevPort::open(path, problem), nullptr);
    EXPECT_TRUE(problem.contains(path + " is in use")) << problem.toStdString();
    EXPECT_TRUE(problem.contains("second copy of QUILMO"));
}

TEST(PortDevices, PortWithoutPermissionNamesTheGroupLp)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("parport0");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner)); // like crw-rw---- root:lp

    // Root opens everything: look from an ordinary user's side.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        QString problem;
        PpdevPort::open(path, problem);
        const QByteArray text = problem.toUtf8();
        _exit(::write(pipe[1], text.constData(), text.size()) == text.size() ? 0 : 3);
    }
    ::close(pipe[1]);
    QByteArray text;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(text.contains(path.toUtf8() + " cannot be opened")) << text.toStdString();
    EXPECT_TRUE(text.contains("group lp"));
    EXPECT_TRUE(text.contains("simulated chip"));
}

TEST(PortDevices, SimNameGivesTheSimulatedChip)
{
    PortsUnderTest under(openPortDevice);
    under.ports.setDeviceName(1, QStringLiteral("sim"));
    under.ports.open(1);
    EXPECT_NE(under.ports.simulation(1), nullptr);
    EXPECT_EQ(under.ports.describe(1), "simulated chip");
    EXPECT_TRUE(under.problems.isEmpty());
}

} // namespace
