// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecodedChip.h"
#include "Si5351Decoded.h"
#include "core/chip/DdsChip.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>

// The program on the Linux drivers: a QEMU guest runs it (tests/vm/init.sh) on an emulated
// parallel port, whose bytes QEMU logs; on an FT232R that the guest's USB gadget stack makes,
// whose log the guest hands over; and on a gpiochip of the guest's own module, whose line
// changes gpiolib's trace events record; and on the kernel's I2C stub and an I2C bus of the
// guest's own that can refuse writes, whose registers the guest reads back through i2c-dev and
// whose transfers the kernel's smbus trace events record. This test reads them all.
class VmPpdevTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStartPutsTheModelsLoadsOnThePort();
    void programEndsAtOnceWhileAnotherProcessWaitsToClaimThePort();
    void portProblemLeavesTheSimulatedChipInCharge_data();
    void portProblemLeavesTheSimulatedChipInCharge();
    void gadgetAnswersLibftdiAsAnFt232r();
    void ftdiFirstStartPutsEachLoadInOneBulkTransfer_data();
    void ftdiFirstStartPutsEachLoadInOneBulkTransfer();
    void ftdiAdapterPulledDuringASweepIsToldOnceAndTakenBackWhenChosenAgain();
    void modelFirstStartDecodesToTheModelsWords_data();
    void modelFirstStartDecodesToTheModelsWords();
    void gpioFirstStartPutsTheModelsLoadsOnTheLines_data();
    void gpioFirstStartPutsTheModelsLoadsOnTheLines();
    void gpioLinesAreTheProgramsWhileItRunsAndFreeOnceItEnds_data();
    void gpioLinesAreTheProgramsWhileItRunsAndFreeOnceItEnds();
    void gpioKeyingLineIsHighOnlyWhileTheClientTransmits();
    void keyGivenUpStaysDownOnTheDevice_data();
    void keyGivenUpStaysDownOnTheDevice();
    void ftdiKeyingLineSetToNoneStaysAnOutputHeldLow();
    void adapterProblemLeavesTheSimulatedChipInCharge_data();
    void adapterProblemLeavesTheSimulatedChipInCharge();
    void si5351RegistersReadBackMakeTheRequestedFrequencies_data();
    void si5351RegistersReadBackMakeTheRequestedFrequencies();
    void si5351SmallStepsChangeOnlyTheirPll_data();
    void si5351SmallStepsChangeOnlyTheirPll();
    void si5351StartIsOneSetup_data();
    void si5351StartIsOneSetup();
    void si5351BandPickedWhileTransmittingKeepsTheOutputsOn();
    void si5351RefusedWriteIsToldOnceAndTheNextChangeSetsTheChipUpAnew();
    void si5351ProblemIsToldInOneMessage_data();
    void si5351ProblemIsToldInOneMessage();

private:
    static QByteArray hostFirstStartBytes();
    // The bytes written to the port's data register between a case's markers.
    QByteArray caseBytes(int caseNumber) const;
    // The guest's lines for a case, without their prefix.
    QStringList said(const QString &caseName) const { return guestLines.value(caseName); }
    QString saidAfter(const QString &caseName, const QString &start) const;
    // The guest's lines for a case that start with that word, without it.
    QStringList saidUnder(const QString &caseName, const QString &word) const;
    // Each transfer the FTDI gadget received on bulk OUT in a case, from the line that starts
    // with FROM on (the whole case when empty).
    QList<QByteArray> gadgetTransfers(const QString &caseName, const QString &from = {}) const;
    // The bytes the GPIO lines 0 to 3 carried in a case, one for each setting of all four; with
    // a keying bit, the fifth line is that bit of each byte and a setting is of all five.
    QByteArray gpioBytes(const QString &caseName, int keyingBit = 0) const;
    // What a data-line device carried in a case: the parallel port's bytes between the case's
    // markers, the FTDI adapter's bulk transfers, or the GPIO lines with the fifth as bit 5.
    QByteArray deviceBytes(const QString &device, const QString &caseName, int caseNumber) const;
    // The SET_BITMODE masks (the outputs) the FTDI gadget got in a case, in order.
    QList<quint8> bitbangMasks(const QString &caseName) const;
    // The Si5351's 256 registers as the guest read them back after a step of a case; how many
    // it read.
    int si5351Registers(const QString &caseName, const QString &step,
                        Si5351Decoded::Registers &registers) const;
    // Each SMBus write to the chip that the kernel traced in a step of an Si5351 case.
    struct BusWrite {
        int firstRegister;
        QByteArray values;
        int result; // 0, the negative errno value, or 1 where the trace holds none
    };
    QList<BusWrite> busWrites(const QString &caseName, const QString &step) const;

    QTemporaryDir out;
    QByteArray portData;
    QHash<QString, QStringList> guestLines;
};

namespace {

const QString Here = QStringLiteral(QUILMO_VM_SOURCE_DIR);

bool run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.terminate(); // the script stops its QEMU
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// "... after N ms" at the end of a line, or -1.
int milliseconds(const QString &line)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("after (\\d+) ms$")).match(line);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QByteArray joined(const QList<QByteArray> &parts)
{
    QByteArray all;
    for (const QByteArray &part : parts)
        all += part;
    return all;
}

// What an adapter with only the four data lines as outputs carries.
QByteArray dataLinesOf(QByteArray bytes)
{
    for (char &byte : bytes)
        byte = char(byte & 0x0f);
    return bytes;
}

// Where the first byte from `from` on with that bit set or clear stands, or the size.
qsizetype firstWithBit(const QByteArray &bytes, quint8 bit, bool set = true, qsizetype from = 0)
{
    while (from < bytes.size() && ((quint8(bytes[from]) & bit) != 0) != set)
        ++from;
    return from;
}

// The FT232R's baud rate from SET_BAUDRATE's value and index: a divisor of its 3 MHz clock in
// eighths (the fraction's code in value bits 14-15 and index bit 0), 0 and 1 being 3 and 2 MBd.
double ft232rBaud(unsigned value, unsigned index)
{
    static const double eighths[8] = {0, 0.5, 0.25, 0.125, 0.375, 0.625, 0.75, 0.875};
    const double divisor = (value & 0x3fff) + eighths[(value >> 14) | ((index & 1) << 2)];
    if (divisor == 0)
        return 3e6;
    if (divisor == 1)
        return 2e6;
    return 3e6 / divisor;
}

} // namespace

void VmPpdevTest::initTestCase()
{
    const QString cache = QStringLiteral(QUILMO_VM_CACHE_DIR);
    QVERIFY2(run(Here + "/prepare.sh",
                 {cache, QUILMO_EXECUTABLE, QUILMO_VM_PROBE, QUILMO_VM_PORTHELPER, QUILMO_VM_GADGET,
                  QUILMO_VM_DRIVER, QUILMO_VM_GADGET_CHECK},
                 600000),
             "the guest could not be prepared");
    QElapsedTimer boot;
    boot.start();
    QVERIFY2(run(Here + "/boot.sh", {cache, out.path()}, 900000), "the guest did not finish");
    std::printf("the guest ran for %.1f s\n", boot.elapsed() / 1000.0);

    QFile trace(out.filePath("trace.log"));
    QVERIFY(trace.open(QIODevice::ReadOnly | QIODevice::Text));
    // parallel_ioport_write write [SW] addr 0x00 val 0x68: address 0 is the data register.
    const QRegularExpression data(
        QStringLiteral("parallel_ioport_write .* addr 0x00 val 0x(\\w\\w)"));
    while (!trace.atEnd()) {
        const QRegularExpressionMatch match = data.match(QString::fromLatin1(trace.readLine()));
        if (match.hasMatch())
            portData.append(char(match.captured(1).toUInt(nullptr, 16)));
    }
    QFile console(out.filePath("console.log"));
    QVERIFY(console.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!console.atEnd()) {
        const QString line = QString::fromUtf8(console.readLine()).trimmed();
        if (line.startsWith("QUILMO-VM "))
            guestLines[line.section(' ', 1, 1)] << line.section(' ', 2);
    }
    QVERIFY2(guestLines.contains("guest"), "the guest said nothing");
}

// The same first start on this machine, its port a trace file.
QByteArray VmPpdevTest::hostFirstStartBytes()
{
    QTemporaryDir folder;
    const QString program = folder.filePath("quilmo");
    if (!QFile::copy(QStringLiteral(QUILMO_EXECUTABLE), program))
        return {};
    QFile ini(folder.filePath("quilmo.INI"));
    if (!ini.open(QIODevice::WriteOnly))
        return {};
    ini.write("[PORT]\nLPT1=file:" + folder.filePath("trace").toUtf8() + "\n");
    ini.close();
    QProcess quilmo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    quilmo.setProcessEnvironment(environment);
    quilmo.start(program, {});
    if (!quilmo.waitForStarted())
        return {};
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(folder.filePath("quilmo.DB")) && waited.elapsed() < 20000)
        QTest::qWait(50);
    ::kill(pid_t(quilmo.processId()), SIGTERM);
    quilmo.waitForFinished(20000);
    QFile trace(folder.filePath("trace"));
    return trace.open(QIODevice::ReadOnly) ? trace.readAll() : QByteArray();
}

QByteArray VmPpdevTest::caseBytes(int caseNumber) const
{
    const QByteArray begin = QByteArray("\x3c\xc3\x3c") + char(caseNumber);
    const QByteArray end = QByteArray("\xc3\x3c\xc3") + char(caseNumber);
    const qsizetype from = portData.indexOf(begin);
    const qsizetype to = portData.indexOf(end, from);
    if (from < 0 || to < 0)
        qFatal("the trace holds no markers of case %d", caseNumber);
    return portData.mid(from + begin.size(), to - from - begin.size());
}

QString VmPpdevTest::saidAfter(const QString &caseName, const QString &start) const
{
    for (const QString &line : said(caseName)) {
        if (line.startsWith(start))
            return line;
    }
    return {};
}

QStringList VmPpdevTest::saidUnder(const QString &caseName, const QString &word) const
{
    QStringList lines;
    for (const QString &line : said(caseName)) {
        if (line.startsWith(word + ' '))
            lines << line.mid(word.size() + 1);
    }
    return lines;
}

QList<QByteArray> VmPpdevTest::gadgetTransfers(const QString &caseName, const QString &from) const
{
    // "T out LENGTH HEX", T the guest's clock in microseconds.
    QList<QByteArray> transfers;
    bool reached = from.isEmpty();
    for (const QString &line : saidUnder(caseName, "gadget")) {
        const QString what = line.section(' ', 1);
        reached = reached || what.startsWith(from);
        if (reached && what.startsWith("out "))
            transfers << QByteArray::fromHex(what.section(' ', 2, 2).toLatin1());
    }
    return transfers;
}

QByteArray VmPpdevTest::gpioBytes(const QString &caseName, int keyingBit) const
{
    // "GPIO set VALUE" and "GPIO out (ERROR)"; a request sets each line's level and then its
    // direction, and is no write of the program's.
    const int base = saidAfter("gpio", "base ").section(' ', 1).toInt();
    const int last = keyingBit != 0 ? 4 : 3;
    const QStringList trace = saidUnder(caseName, "trace");
    QByteArray bytes;
    quint8 levels = 0;
    for (int i = 0; i < trace.size(); ++i) {
        const QStringList event = trace[i].split(' ');
        const int line = event[0].toInt() - base;
        if (event[1] != "set" || line < 0 || line > last)
            continue;
        const bool request = i + 1 < trace.size() && trace[i + 1].section(' ', 1, 1) == "out";
        const int bit = line == 4 ? keyingBit : line;
        levels = quint8((levels & ~(1 << bit)) | (event[2].toInt() << bit));
        // The lines are set together, line 0 first.
        if (line == last && !request)
            bytes.append(char(levels));
    }
    return bytes;
}

QByteArray VmPpdevTest::deviceBytes(const QString &device, const QString &caseName,
                                    int caseNumber) const
{
    if (device == "ppdev")
        return caseBytes(caseNumber);
    if (device == "ftdi")
        return joined(gadgetTransfers(caseName));
    return gpioBytes(caseName, 5);
}

QList<quint8> VmPpdevTest::bitbangMasks(const QString &caseName) const
{
    // "T setup 40 0b VALUE INDEX LENGTH": the mode in VALUE's high byte, the outputs in its low.
    QList<quint8> masks;
    for (const QString &line : saidUnder(caseName, "gadget")) {
        const QStringList field = line.split(' ');
        if (field.size() > 4 && field[1] == "setup" && field[2] == "40" && field[3] == "0b")
            masks << quint8(field[4].toUInt(nullptr, 16) & 0xff);
    }
    return masks;
}

int VmPpdevTest::si5351Registers(const QString &caseName, const QString &step,
                                 Si5351Decoded::Registers &registers) const
{
    // i2cdump's rows: "dump STEP 30: 00 11 ... ff    ASCII", XX for a register it could not
    // read.
    const QRegularExpression row(QStringLiteral("^dump %1 ([0-9a-f]0): ((?:[0-9a-fX]{2} ){16})")
                                     .arg(QRegularExpression::escape(step)));
    int read = 0;
    registers.fill(0);
    for (const QString &line : saidUnder(caseName, "said")) {
        const QRegularExpressionMatch match = row.match(line + ' ');
        if (!match.hasMatch())
            continue;
        const int first = match.captured(1).toInt(nullptr, 16);
        const QStringList values = match.captured(2).split(' ', Qt::SkipEmptyParts);
        for (int i = 0; i < values.size(); ++i) {
            bool ok = false;
            registers[first + i] = quint8(values[i].toUInt(&ok, 16));
            read += ok;
        }
    }
    return read;
}

QList<VmPpdevTest::BusWrite> VmPpdevTest::busWrites(const QString &caseName,
                                                    const QString &step) const
{
    // The driver's "step NAME ended at US" lines cut the trace: a write belongs to the first
    // step that ended after it.
    const QRegularExpression ended(QStringLiteral("^step (\\S+) ended at (\\d+)$"));
    QList<std::pair<qint64, QString>> ends;
    for (const QString &line : saidUnder(caseName, "said")) {
        const QRegularExpressionMatch match = ended.match(line);
        if (match.hasMatch())
            ends.append({match.captured(2).toLongLong(), match.captured(1)});
    }
    const auto stepAt = [&](qint64 us) {
        for (const auto &[end, name] : ends) {
            if (us <= end)
                return name;
        }
        return QString();
    };
    // "S.U write i2c-N a=060 f=0000 c=1a I2C_BLOCK_DATA l=9 [08-ff-...]", the block's length
    // first; then "S.U result i2c-N a=060 f=0000 c=1a I2C_BLOCK_DATA wr res=0".
    const QRegularExpression write(QStringLiteral(
        "^(\\d+)\\.(\\d{6}) write i2c-\\d+ a=060 f=\\w+ c=([0-9a-f]+) (BYTE_DATA|I2C_BLOCK_DATA) "
        "l=\\d+ \\[([0-9a-f-]*)\\]$"));
    const QRegularExpression result(QStringLiteral(
        "^\\d+\\.\\d+ result i2c-\\d+ a=060 f=\\w+ c=[0-9a-f]+ \\S+ wr res=(-?\\d+)$"));
    QList<BusWrite> writes;
    bool inStep = false;
    for (const QString &line : saidUnder(caseName, "bus")) {
        if (const QRegularExpressionMatch match = write.match(line); match.hasMatch()) {
            const qint64 us =
                match.captured(1).toLongLong() * 1000000 + match.captured(2).toLongLong();
            inStep = stepAt(us) == step;
            if (!inStep)
                continue;
            QByteArray values = QByteArray::fromHex(match.captured(5).remove('-').toLatin1());
            if (match.captured(4) == "I2C_BLOCK_DATA")
                values.remove(0, 1);
            writes.append({match.captured(3).toInt(nullptr, 16), values, 1});
        } else if (const QRegularExpressionMatch match = result.match(line);
                   match.hasMatch() && inStep && !writes.isEmpty()) {
            writes.last().result = match.captured(1).toInt();
        }
    }
    return writes;
}

void VmPpdevTest::firstStartPutsTheModelsLoadsOnThePort()
{
    const QByteArray bytes = caseBytes(1);
    const QByteArray expected = hostFirstStartBytes();
    QVERIFY(!expected.isEmpty());
    const QList<LatchedLoad> loads = latchedLoads(bytes);
    std::printf("compared %lld bytes, %lld loads, with the program's start on a trace file\n",
                static_cast<long long>(bytes.size()), static_cast<long long>(loads.size()));
    QCOMPARE(loads, latchedLoads(expected));
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));

    // Whole loads, the last word of each register the model's tuning word of its default.
    QCOMPARE(bytes.size() % 101, 0);
    const TDdsChip model(QLatin1Char('.'), nullptr);
    QCOMPARE(decodedChip(bytes).reg(1).word, quint32(model.tuningWord(3703)));
    QCOMPARE(decodedChip(bytes).reg(0).word, quint32(model.tuningWord(3750)));
    QCOMPARE(decodedChip(bytes).reg(1).bits, 32);
}

void VmPpdevTest::programEndsAtOnceWhileAnotherProcessWaitsToClaimThePort()
{
    QVERIFY2(said("start").contains("waiter in parport_claim_or_block"),
             qPrintable(said("start").join('\n')));
    // Before, PPRELEASE waited for the mutex the sleeping claim held, until the guest's guard
    // ended the other process after 30 s.
    const QString exit = saidAfter("start", "exit ");
    QVERIFY2(exit.startsWith("exit 0 "), qPrintable(exit));
    QVERIFY2(milliseconds(exit) < 10000, qPrintable(exit));
    // The other process got the port as the program ended, and a new user gets it at once.
    QVERIFY2(milliseconds(saidAfter("start", "waiter claimed")) >= 0,
             qPrintable(said("start").join('\n')));
    const QString reopened = saidAfter("start", "reopened");
    QVERIFY2(reopened.size() > 0 && milliseconds(reopened) < 5000,
             qPrintable(said("start").join('\n')));
    QVERIFY(said("start").contains("ini Freq1=3703.000"));
}

void VmPpdevTest::portProblemLeavesTheSimulatedChipInCharge_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("remedy");
    QTest::newRow("another program holds the lock")
        << "inuse" << 2 << "The parallel port /dev/parport0 is in use: "
        << "Another program, perhaps a second copy of QUILMO, uses the port.";
    QTest::newRow("another ppdev user holds the port")
        << "claimed" << 3 << "The parallel port /dev/parport0 could not be claimed in time: "
        << "Another driver holds the port (a printer job?).";
    QTest::newRow("user outside the group lp")
        << "group" << 4 << "The parallel port /dev/parport0 cannot be opened: Permission denied"
        << "Add your user to the group lp (sudo adduser $USER lp)";
}

void VmPpdevTest::portProblemLeavesTheSimulatedChipInCharge()
{
    QFETCH(QString, caseName);
    QFETCH(int, caseNumber);
    QFETCH(QString, problem);
    QFETCH(QString, remedy);
    const QString lines = said(caseName).join('\n');
    QVERIFY2(saidAfter(caseName, "probe problem: " + problem).size() > 0, qPrintable(lines));
    QVERIFY2(saidAfter(caseName, "probe problem: " + remedy).size() > 0, qPrintable(lines));
    QVERIFY2(said(caseName).contains("probe drives: simulated chip (/dev/parport0 cannot be used)"),
             qPrintable(lines));
    // The program ran on the simulated chip: nothing of it reached the port, and it ended on
    // SIGTERM with its settings written.
    QCOMPARE(caseBytes(caseNumber).toHex(' '), QByteArray());
    QVERIFY2(saidAfter(caseName, "exit ").startsWith("exit 0 "), qPrintable(lines));
    QVERIFY2(said(caseName).contains("ini Freq1=3703.000"), qPrintable(lines));
}

// The guest's FT232R as libftdi1 sees it: what the chip's documents say it answers.
void VmPpdevTest::gadgetAnswersLibftdiAsAnFt232r()
{
    const QStringList answers = saidUnder("gadgetcheck", "said");
    const QString lines = said("gadgetcheck").join('\n');
    // The pins read the outputs (bits 0-3) as last written and the inputs high; the modem
    // status is the two bytes of every IN packet, and a read of data finds none.
    for (const char *answer : {"open 0 all fine", "type R packet 64", "bitmode 0", "baudrate 0",
                               "write 2", "pins 0 fa", "latency set 0", "latency 0 2",
                               "modem status 0 6001", "read 0", "bitmode reset 0", "close 0"})
        QVERIFY2(answers.contains(answer), qPrintable(answer + ("\n" + lines)));
    QCOMPARE(gadgetTransfers("gadgetcheck"), QList<QByteArray>{QByteArray("\x05\x3a")});
}

void VmPpdevTest::ftdiFirstStartPutsEachLoadInOneBulkTransfer_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::newRow("ftdi:") << "ftdiany";
    QTest::newRow("ftdi:0403:6001") << "ftdiid";
}

void VmPpdevTest::ftdiFirstStartPutsEachLoadInOneBulkTransfer()
{
    QFETCH(QString, caseName);
    const QString lines = said(caseName).join('\n');
    const QList<QByteArray> transfers = gadgetTransfers(caseName);
    const QByteArray expected = dataLinesOf(hostFirstStartBytes());
    QVERIFY(!expected.isEmpty());
    std::printf("%s: %lld bytes in %lld bulk transfers\n", qPrintable(caseName),
                static_cast<long long>(joined(transfers).size()),
                static_cast<long long>(transfers.size()));
    QCOMPARE(latchedLoads(joined(transfers)), latchedLoads(expected));
    QCOMPARE(joined(transfers).toHex(' '), expected.toHex(' '));
    for (const QByteArray &transfer : transfers)
        QCOMPARE(latchedLoads(transfer).size(), 1);

    // Before the first byte: asynchronous bit-bang (mode 1) with bits 0-3 as outputs, and a
    // rate that holds each level at least 1 us; the FT232R's bit-bang clock runs at 16 times
    // its baud rate.
    QString bitMode;
    double baud = 0;
    for (const QString &line : saidUnder(caseName, "gadget")) {
        const QStringList field = line.split(' ');
        if (field[1] == "out")
            break;
        if (field[1] == "setup" && field[2] == "40" && field[3] == "0b")
            bitMode = field[4];
        if (field[1] == "setup" && field[2] == "40" && field[3] == "03")
            baud = ft232rBaud(field[4].toUInt(nullptr, 16), field[5].toUInt(nullptr, 16));
    }
    QCOMPARE(bitMode, "010f");
    QVERIFY2(baud > 0, qPrintable(lines));
    const double levelUs = 1e6 / (16 * baud);
    std::printf("%s: %.0f Bd, each level %.2f us\n", qPrintable(caseName), baud, levelUs);
    QVERIFY2(levelUs >= 1.0, qPrintable(QString::number(levelUs)));

    // ftdi_sio let go of the adapter while the program ran and has it back once it ended.
    QVERIFY2(said(caseName).contains("serial running none"), qPrintable(lines));
    QVERIFY2(said(caseName).contains("serial ended /dev/ttyUSB0"), qPrintable(lines));
    QVERIFY2(saidAfter(caseName, "exit ").startsWith("exit 0 "), qPrintable(lines));
}

void VmPpdevTest::ftdiAdapterPulledDuringASweepIsToldOnceAndTakenBackWhenChosenAgain()
{
    const QStringList driver = saidUnder("ftdisweep", "said");
    const QString lines = said("ftdisweep").join('\n');
    QVERIFY2(driver.contains("drives at start: FTDI adapter ftdi:"), qPrintable(lines));
    QVERIFY2(driver.contains("sweeping before unplug: yes"), qPrintable(lines));
    // One message, the sweep goes on, and the simulated chip follows it.
    QVERIFY2(driver.contains("problem 1: Writing to FTDI adapter ftdi: failed: usb bulk write "
                             "failed. The device may have been removed."),
             qPrintable(lines));
    QVERIFY2(driver.contains("problem 1: Plug it in again and choose its port again on the "
                             "Configure page. Until then QUILMO drives a simulated chip in its "
                             "place."),
             qPrintable(lines));
    QVERIFY2(!lines.contains("problem 2:"), qPrintable(lines));
    QVERIFY2(driver.contains("sweeping after unplug: yes"), qPrintable(lines));
    QVERIFY2(driver.contains("drives after unplug: simulated chip (ftdi: failed)"),
             qPrintable(lines));
    QVERIFY2(driver.contains("simulated chip follows Freq1: yes"), qPrintable(lines));
    const QList<QByteArray> before = gadgetTransfers("ftdisweep");
    const QList<QByteArray> after = gadgetTransfers("ftdisweep", "event bind");
    QVERIFY2(before.size() > after.size() + 14, qPrintable(lines)); // the first start, a sweep

    // Plugged back and chosen again: the adapter takes the next loads, each in one transfer.
    QVERIFY2(driver.contains("drives after choosing LPT1 again: FTDI adapter ftdi:"),
             qPrintable(lines));
    QVERIFY2(driver.contains("drives at the end: FTDI adapter ftdi:"), qPrintable(lines));
    QVERIFY2(!after.isEmpty(), qPrintable(lines));
    for (const QByteArray &transfer : after)
        QCOMPARE(latchedLoads(transfer).size(), 1);
    const QString words = saidAfter("ftdisweep", "said last words: ");
    QCOMPARE(decodedChip(joined(after)).reg(1).word, words.section(' ', 4, 4).toUInt());
}

// A first start of each DDS model through the parallel port driver, and of the AD9850 and the
// AD9833 through the adapter, decoded as those chips take their lines: Freq1 (3703 kHz) on the
// output, Freq0 (3750 kHz) loaded too where the chip keeps two registers. The words are worked
// out by hand: round(f x 2^32 / 125 MHz), round(f x 2^28 / 25 MHz) and round(f x 2^28 / 16 MHz).
void VmPpdevTest::modelFirstStartDecodesToTheModelsWords_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("caseNumber"); // a parallel port case; 0 for the adapter's
    QTest::addColumn<QString>("model");
    QTest::addColumn<quint32>("word1");
    QTest::addColumn<quint32>("word0");
    QTest::newRow("AD9850 on ppdev") << "ad9850" << 5 << "AD9850" << 0x0795703fu << 0x07ae147bu;
    QTest::newRow("AD9833 on ppdev") << "ad9833" << 6 << "AD9833" << 0x025eb314u << 0x02666666u;
    QTest::newRow("AD9837 on ppdev") << "ad9837" << 7 << "AD9837" << 0x03b3f7cfu << 0x03c00000u;
    QTest::newRow("AD9838 on ppdev") << "ad9838" << 8 << "AD9838" << 0x03b3f7cfu << 0x03c00000u;
    QTest::newRow("AD9850 on ftdi:") << "ftdiad9850" << 0 << "AD9850" << 0x0795703fu << 0x07ae147bu;
    QTest::newRow("AD9833 on ftdi:") << "ftdiad9833" << 0 << "AD9833" << 0x025eb314u << 0x02666666u;
}

void VmPpdevTest::modelFirstStartDecodesToTheModelsWords()
{
    QFETCH(QString, caseName);
    QFETCH(int, caseNumber);
    QFETCH(QString, model);
    QFETCH(quint32, word1);
    QFETCH(quint32, word0);
    const QString lines = said(caseName).join('\n');
    QVERIFY2(saidAfter(caseName, "exit ").startsWith("exit 0 "), qPrintable(lines));
    QVERIFY2(said(caseName).contains("ini Model=" + model), qPrintable(lines));
    const QByteArray bytes =
        caseNumber != 0 ? caseBytes(caseNumber) : joined(gadgetTransfers(caseName));
    QVERIFY2(!bytes.isEmpty(), qPrintable(lines));
    std::printf("%s: %lld bytes\n", qPrintable(caseName), static_cast<long long>(bytes.size()));
    const SimulatedChip chip = decodedChip(bytes);
    if (model == "AD9850") {
        QVERIFY(chip.ad985x().serialMode());
        const QList<Ad985xDecoder::Load> updates = ad985xUpdates(bytes);
        QVERIFY(!updates.isEmpty());
        QCOMPARE(updates.last().word, word1);
        QCOMPARE(updates.last().bits, 40);
        for (const Ad985xDecoder::Load &load : updates)
            QVERIFY(load.word != word0); // Freq0 waits for transmit
        return;
    }
    // The AD9834 and AD9838 pick the register on the output by their FSELECT pin.
    const Ad983xDecoder &ad983x = model == "AD9838" ? chip.ad9834() : chip.ad9833();
    QCOMPARE(ad983x.frequency(1), word1);
    QCOMPARE(ad983x.frequency(0), word0);
    QCOMPARE(ad983x.outputRegister(), std::optional<int>(1));
    QCOMPARE(ad983x.outputWords(), QList<quint32>{word1});
    QCOMPARE(ad983x.faults(), 0);
}

void VmPpdevTest::gpioFirstStartPutsTheModelsLoadsOnTheLines_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::newRow("the chip by its label") << "gpiolabel";
    QTest::newRow("the chip by its device") << "gpiopath";
}

void VmPpdevTest::gpioFirstStartPutsTheModelsLoadsOnTheLines()
{
    QFETCH(QString, caseName);
    QVERIFY2(saidAfter("gpio", "node ") == "node /dev/gpiochip0",
             qPrintable(said("gpio").join('\n')));
    const QByteArray bytes = gpioBytes(caseName);
    const QByteArray expected = dataLinesOf(hostFirstStartBytes());
    QVERIFY(!expected.isEmpty());
    std::printf("%s: %lld settings of the four lines\n", qPrintable(caseName),
                static_cast<long long>(bytes.size()));
    QCOMPARE(latchedLoads(bytes), latchedLoads(expected));
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    QVERIFY2(saidAfter(caseName, "exit ").startsWith("exit 0 "),
             qPrintable(said(caseName).join('\n')));
}

void VmPpdevTest::gpioLinesAreTheProgramsWhileItRunsAndFreeOnceItEnds_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("running"); // where the guest put gpioinfo's lines
    QTest::newRow("ended by SIGTERM") << "gpiolabel"
                                      << "lines running";
    QTest::newRow("ended by File > Exit") << "gpioexit"
                                          << "said lines running";
}

void VmPpdevTest::gpioLinesAreTheProgramsWhileItRunsAndFreeOnceItEnds()
{
    QFETCH(QString, caseName);
    QFETCH(QString, running);
    const QString lines = said(caseName).join('\n');
    const QStringList whileRunning = saidUnder(caseName, running);
    const QStringList ended = saidUnder(caseName, "lines ended");
    QCOMPARE(whileRunning.size(), 9); // gpioinfo's header and eight lines
    QCOMPARE(ended.size(), 9);
    const QRegularExpression used(
        QStringLiteral("line +(\\d):.*\"quilmo\" +output +active-high \\[used\\]"));
    for (int line = 0; line < 8; ++line) {
        const QRegularExpressionMatch match = used.match(whileRunning[line + 1]);
        QVERIFY2(match.hasMatch() == (line < 4), qPrintable(lines));
        QVERIFY2(ended[line + 1].contains(" unused "), qPrintable(lines));
        QVERIFY2(!ended[line + 1].contains("[used]"), qPrintable(lines));
    }
    if (caseName == "gpioexit")
        QVERIFY2(said(caseName).contains("said window closed: yes"), qPrintable(lines));
}

// The fifth line keys the transmitter: high from T 1 until the client that sent it leaves,
// and never a change of the chip's four lines. The client never set a transmit frequency of its
// own, so it transmits where it receives: Freq0 takes Freq1's word before the key rises.
void VmPpdevTest::gpioKeyingLineIsHighOnlyWhileTheClientTransmits()
{
    const QString lines = said("gpiokey").join('\n');
    QVERIFY2(said("gpiokey").contains("said RPRT 0") && said("gpiokey").contains("said 1"),
             qPrintable(lines));
    QVERIFY2(saidAfter("gpiokey", "exit ").startsWith("exit 0 "), qPrintable(lines));

    const int keyingLine = saidAfter("gpio", "base ").section(' ', 1).toInt() + 4;
    const QStringList trace = saidUnder("gpiokey", "trace");
    QList<int> levels; // the keying line's levels as the program set them, each change once
    for (int i = 0; i < trace.size(); ++i) {
        const QStringList event = trace[i].split(' ');
        const bool request = i + 1 < trace.size() && trace[i + 1].section(' ', 1, 1) == "out";
        if (event[0].toInt() != keyingLine || event[1] != "set" || request)
            continue;
        if (levels.isEmpty() || levels.last() != event[2].toInt())
            levels << event[2].toInt();
    }
    while (!levels.isEmpty() && levels.first() == 0)
        levels.removeFirst();
    QCOMPARE(levels, QList<int>({1, 0}));

    const QByteArray expected = dataLinesOf(hostFirstStartBytes());
    const QByteArray bytes = gpioBytes("gpiokey", 7);
    QVERIFY(!expected.isEmpty());
    // The keying line is set low before the first load, and the chip's lines hold still before
    // the first start's run.
    const qsizetype run = dataLinesOf(bytes).indexOf(expected);
    QVERIFY2(run >= 0, qPrintable(bytes.toHex(' ')));
    for (const char level : bytes.left(run))
        QCOMPARE(quint8(level), quint8(bytes.front()));
    QCOMPARE(quint8(bytes.front()) & 0x80, 0);
    // Then Freq0's load with the key low, and the key moving alone.
    const QByteArray after = bytes.mid(run + expected.size());
    const qsizetype rise = firstWithBit(after, 0x80);
    QVERIFY2(rise > 0 && rise < after.size(), qPrintable(after.toHex(' ')));
    const SimulatedChip::Register freq1 = decodedChip(expected).reg(1);
    QCOMPARE(latchedLoads(after.left(rise)), QList<LatchedLoad>({{0, freq1.word, freq1.bits}}));
    for (const char level : after.mid(rise))
        QCOMPARE(quint8(level) & 0x0f, quint8(after.back()) & 0x0f);
}

// An AD9850 keyed on D5 by a rigctld client that set its transmit frequency (3750 kHz, word
// 0x07ae147b) apart from the receive frequency (3703 kHz, word 0x0795703f), and then the key
// given up: the model changed on the Configure page (the new DDS chip starts on the device, the
// Si5351A leaves it), the keying line set to none, or SIGQUIT. On each device the old chip
// returns to its receive word first, and once the key fell nothing raises it again.
void VmPpdevTest::keyGivenUpStaysDownOnTheDevice_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<bool>("bySignal");
    // Whether the device takes nothing after the receive word: the program leaves it.
    QTest::addColumn<bool>("left");
    // The parallel port's cases are numbered by their markers.
    const struct {
        const char *name;
        const char *device;
        int cases[3];
    } devices[] = {{"parallel port", "ppdev", {9, 10, 11}},
                   {"GPIO fifth line", "gpio", {0, 0, 0}},
                   {"FTDI adapter", "ftdi", {0, 0, 0}}};
    for (const auto &d : devices) {
        const QString device = d.device;
        QTest::addRow("%s, model changed to the AD9851", d.name)
            << device + "ad9851" << device << d.cases[0] << false << false;
        QTest::addRow("%s, model changed to the Si5351A", d.name)
            << device + "si5351" << device << d.cases[1] << false << true;
        QTest::addRow("%s, SIGQUIT", d.name)
            << device + "quit" << device << d.cases[2] << true << true;
    }
    QTest::newRow("FTDI adapter, keying line set to none") << "ftdinone"
                                                           << "ftdi" << 0 << false << false;
}

void VmPpdevTest::keyGivenUpStaysDownOnTheDevice()
{
    QFETCH(QString, caseName);
    QFETCH(QString, device);
    QFETCH(int, caseNumber);
    QFETCH(bool, bySignal);
    QFETCH(bool, left);
    const QString lines = said(caseName).join('\n');
    if (bySignal) {
        // The client's I and T 1 were taken, and the program ended as on SIGTERM: no core.
        QCOMPARE(saidUnder(caseName, "said"), QStringList({"RPRT 0", "RPRT 0"}));
        QVERIFY2(saidAfter(caseName, "exit ").startsWith("exit 0 "), qPrintable(lines));
    } else {
        for (const char *step : {"said rigctld I: RPRT 0", "said rigctld T 1: RPRT 0",
                                 "said transmitting after Configure now: no", "said rigctld t: 0",
                                 "said window closed: yes", "driver exit 0"})
            QVERIFY2(said(caseName).contains(step), qPrintable(step + ("\n" + lines)));
        QVERIFY2(!lines.contains("could not be picked") && !lines.contains("did not show"),
                 qPrintable(lines));
    }

    const QByteArray bytes = deviceBytes(device, caseName, caseNumber);
    const quint8 key = 0x20;
    const qsizetype rise = firstWithBit(bytes, key);
    const qsizetype fall = firstWithBit(bytes, key, false, rise);
    std::printf("%s: %lld levels, the key up from %lld to %lld\n", qPrintable(caseName),
                static_cast<long long>(bytes.size()), static_cast<long long>(rise),
                static_cast<long long>(fall));
    QVERIFY2(rise < bytes.size(), qPrintable(bytes.toHex(' ')));
    QVERIFY2(fall < bytes.size(), qPrintable(bytes.toHex(' ')));
    QCOMPARE(firstWithBit(bytes, key, true, fall), bytes.size());

    // The key rose on the transmit word, and the first load after its fall is the old chip's
    // receive word.
    const QList<Ad985xDecoder::Load> unkeyed = ad985xUpdates(bytes.left(rise));
    QVERIFY2(!unkeyed.isEmpty(), qPrintable(bytes.toHex(' ')));
    QCOMPARE(unkeyed.last().word, 0x07ae147bu);
    const QList<Ad985xDecoder::Load> keyed = ad985xUpdates(bytes.left(fall));
    QCOMPARE(keyed.last().word, 0x07ae147bu);
    const QList<Ad985xDecoder::Load> all = ad985xUpdates(bytes);
    QVERIFY2(all.size() > keyed.size(), qPrintable(bytes.toHex(' ')));
    QCOMPARE(all[keyed.size()].word, 0x0795703fu);
    QCOMPARE(all[keyed.size()].control, quint8(0));
    // The new DDS chip started after it; the Si5351A and the end took nothing more.
    QCOMPARE(all.size() == keyed.size() + 1, left);

    // The adapter keeps the line an output: no SET_BITMODE drops bit 5 once it was set.
    if (device == "ftdi") {
        const QList<quint8> masks = bitbangMasks(caseName);
        const qsizetype set =
            std::find_if(masks.begin(), masks.end(), [](quint8 mask) { return mask & 0x20; }) -
            masks.begin();
        QVERIFY2(set < masks.size(), qPrintable(lines));
        for (qsizetype i = set; i < masks.size(); ++i)
            QVERIFY2(masks[i] & 0x20, qPrintable(lines));
    }
}

// The keying line set to none while keyed: the adapter still drives bit 5 low (its bit-bang
// outputs keep it), and a client that keys again keys nothing.
void VmPpdevTest::ftdiKeyingLineSetToNoneStaysAnOutputHeldLow()
{
    const QString lines = said("ftdinone").join('\n');
    QVERIFY2(said("ftdinone").contains("said rigctld T 1 again: RPRT 0"), qPrintable(lines));
    QVERIFY2(said("ftdinone").contains("said rigctld t again: 1"), qPrintable(lines));
    QCOMPARE(bitbangMasks("ftdinone"), QList<quint8>({0x0f, 0x2f}));
    // The second transmit put its word on the chip, with bit 5 low throughout.
    const QByteArray bytes = joined(gadgetTransfers("ftdinone"));
    const qsizetype fall = firstWithBit(bytes, 0x20, false, firstWithBit(bytes, 0x20));
    const QList<quint32> words = ad985xWords(ad985xUpdates(bytes));
    const QList<quint32> after = words.mid(ad985xUpdates(bytes.left(fall)).size());
    QVERIFY2(after.contains(0x07ae147bu), qPrintable(bytes.mid(fall).toHex(' ')));
    QCOMPARE(firstWithBit(bytes, 0x20, true, fall), bytes.size());
}

void VmPpdevTest::adapterProblemLeavesTheSimulatedChipInCharge_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("remedy");
    QTest::newRow("GPIO line held by another program")
        << "gpiobusy"
        << "gpio:quilmo-vm:0,1,2,3"
        << "The GPIO line 2 of quilmo-vm is in use by \"gpioset\"."
        << "Pick free lines (gpioinfo lists them) or stop the other user.";
    const QString gpioGroup = "Add your user to the group gpio (sudo adduser $USER gpio), or "
                              "give /dev/gpiochip* to it with a udev rule, then log out and in "
                              "again.";
    QTest::newRow("GPIO chip by label, user outside the group gpio")
        << "gpioperm"
        << "gpio:quilmo-vm:0,1,2,3"
        << "The GPIO chip quilmo-vm cannot be opened: Permission denied." << gpioGroup;
    QTest::newRow("GPIO chip by device, user outside the group gpio")
        << "gpiopermpath"
        << "gpio:/dev/gpiochip0:0,1,2,3"
        << "The GPIO chip /dev/gpiochip0 cannot be opened: Permission denied." << gpioGroup;
    QTest::newRow("FTDI adapter, user without the udev rule")
        << "ftdiperm"
        << "ftdi:"
        << "The FTDI adapter ftdi: (any FT232R, FT232H or FT2232) cannot be opened: usb_open() "
           "failed."
        << "You have no permission to use it. Install QUILMO's udev rule 60-quilmo-ftdi.rules "
           "(the package puts it in /usr/lib/udev/rules.d), run sudo udevadm trigger and plug "
           "the adapter in again.";
}

void VmPpdevTest::adapterProblemLeavesTheSimulatedChipInCharge()
{
    QFETCH(QString, caseName);
    QFETCH(QString, value);
    QFETCH(QString, problem);
    QFETCH(QString, remedy);
    const QString lines = said(caseName).join('\n');
    QVERIFY2(said(caseName).contains("probe problem: " + problem), qPrintable(lines));
    // The remedy's line ends by saying who drives meanwhile.
    QVERIFY2(said(caseName).contains("probe problem: " + remedy +
                                     " Until then QUILMO drives a simulated chip in its place."),
             qPrintable(lines));
    QVERIFY2(said(caseName).contains("probe drives: simulated chip (" + value + " cannot be used)"),
             qPrintable(lines));
    QVERIFY(gadgetTransfers(caseName).isEmpty());
}

void VmPpdevTest::si5351RegistersReadBackMakeTheRequestedFrequencies_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("freq1");
    QTest::addColumn<double>("freq0");
    QTest::newRow("first start") << "si5351"
                                 << "first" << 3703000.0 << 3750000.0;
    QTest::newRow("a wheel step of Freq1") << "si5351"
                                           << "wheel" << 3703010.0 << 3750000.0;
    QTest::newRow("a change of Freq0") << "si5351"
                                       << "freq0" << 3703010.0 << 3760000.0;
    // The band 6001-6900 holds no transmitter at 3760 kHz: both go to its bottom.
    QTest::newRow("a band picked while transmitting") << "si5351"
                                                      << "band" << 6001000.0 << 6001000.0;
    QTest::newRow("a band typed that holds the transmitter")
        << "si5351"
        << "bandkept" << 6000000.0 << 6001000.0;
    QTest::newRow("first start on the bus that refuses") << "si5351fail"
                                                         << "first" << 3703000.0 << 3750000.0;
    // A client's F without split sets both.
    QTest::newRow("the change after the bus recovered") << "si5351fail"
                                                        << "recovered" << 3704000.0 << 3704000.0;
}

void VmPpdevTest::si5351RegistersReadBackMakeTheRequestedFrequencies()
{
    QFETCH(QString, caseName);
    QFETCH(QString, step);
    QFETCH(double, freq1);
    QFETCH(double, freq0);
    const QString lines = said(caseName).join('\n');
    QVERIFY2(saidAfter(caseName, "said drives: ").startsWith("said drives: I2C bus /dev/i2c-"),
             qPrintable(lines));
    // The bus that refuses keeps the chip: the program says so again at the end.
    if (caseName == "si5351")
        QVERIFY2(saidUnder(caseName, "said problem").isEmpty(), qPrintable(lines));
    Si5351Decoded::Registers registers;
    QCOMPARE(si5351Registers(caseName, step, registers), 256);
    const Si5351Decoded chip(registers, 25e6L);
    const double error1 = double(std::fabs(chip.outputs[0].frequency - freq1));
    const double error0 = double(std::fabs(chip.outputs[1].frequency - freq0));
    std::printf("%s %s: CLK0 %.6f Hz (%.2e off), CLK1 %.6f Hz (%.2e off)\n", qPrintable(caseName),
                qPrintable(step), double(chip.outputs[0].frequency), error1,
                double(chip.outputs[1].frequency), error0);
    QVERIFY2(error1 <= 0.01, qPrintable(QString::number(error1)));
    QVERIFY2(error0 <= 0.01, qPrintable(QString::number(error0)));
    for (int n = 0; n < 2; ++n) {
        QVERIFY(chip.outputs[n].enabled);
        QVERIFY(chip.outputs[n].poweredUp);
        QVERIFY(chip.outputs[n].fromMultiSynth);
        QCOMPARE(chip.outputs[n].pll, n == 0 ? 'A' : 'B');
    }
    QVERIFY(!chip.outputs[2].enabled);
    QVERIFY(!chip.outputs[2].poweredUp);
    QCOMPARE(chip.loadPf, 10);
}

// A change of one output's frequency within its PLL's integer part: only that PLL's dividers
// (PLL A 26-33, PLL B 34-41) and its integer-mode bit (FBA_INT in 22, FBB_INT in 23, which a
// fractional divider must clear) change on the chip, and the program hands i2c-dev no PLL reset.
void VmPpdevTest::si5351SmallStepsChangeOnlyTheirPll_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("firstDivider");
    QTest::addColumn<int>("modeRegister");
    QTest::addColumn<QString>("handed"); // transfers, registers, resets
    // 3703.00 and 3703.01 kHz both need a fractional PLL A.
    QTest::newRow("a wheel step of Freq1") << "first"
                                           << "wheel" << 26 << 22 << "1 8 0";
    // 3750 kHz runs PLL B at 30 x 25 MHz, an integer; 3760 kHz at 30.08: FBB_INT goes first.
    QTest::newRow("a change of Freq0") << "wheel"
                                       << "freq0" << 34 << 23 << "2 9 0";
}

void VmPpdevTest::si5351SmallStepsChangeOnlyTheirPll()
{
    QFETCH(QString, before);
    QFETCH(QString, step);
    QFETCH(int, firstDivider);
    QFETCH(int, modeRegister);
    QFETCH(QString, handed);
    const QString lines = said("si5351").join('\n');
    Si5351Decoded::Registers old;
    Si5351Decoded::Registers now;
    QCOMPARE(si5351Registers("si5351", before, old), 256);
    QCOMPARE(si5351Registers("si5351", step, now), 256);
    for (int reg = 0; reg < 256; ++reg) {
        if ((reg < firstDivider || reg >= firstDivider + 8) && reg != modeRegister)
            QVERIFY2(now[reg] == old[reg], qPrintable(QString::number(reg)));
    }
    // "STEP writes T registers R resets P in N us", as the program handed them to i2c-dev.
    const QString told = saidAfter("si5351", "said " + step + " writes ");
    std::printf("%s\n", qPrintable(told));
    const QStringList words = told.split(' ');
    QVERIFY2(words.size() == 11, qPrintable(lines));
    QCOMPARE(QStringList({words[3], words[5], words[7]}).join(' '), handed);
    std::printf("%s\n", qPrintable(saidAfter("si5351", "said first writes ")));
    std::printf("%s\n", qPrintable(saidAfter("si5351", "ran for ")));
}

// A start, and the change after a refused write, set the chip up from nothing in one pass: the
// outputs off first, every register of the two outputs once with the dial's frequencies, one
// reset of both PLLs, the outputs on last, each write taken.
void VmPpdevTest::si5351StartIsOneSetup_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("step");
    QTest::newRow("first start on the kernel's I2C stub") << "si5351"
                                                          << "first";
    QTest::newRow("first start on the bus that refuses") << "si5351fail"
                                                         << "first";
    QTest::newRow("the change after the bus recovered") << "si5351fail"
                                                        << "recovered";
}

void VmPpdevTest::si5351StartIsOneSetup()
{
    QFETCH(QString, caseName);
    QFETCH(QString, step);
    const QList<BusWrite> writes = busWrites(caseName, step);
    QString order;
    for (const BusWrite &w : writes)
        order += QStringLiteral("%1:%2(%3) ")
                     .arg(w.firstRegister)
                     .arg(QString::fromLatin1(w.values.toHex()))
                     .arg(w.result);
    std::printf("%s %s: %s\n", qPrintable(caseName), qPrintable(step), qPrintable(order));
    QVERIFY2(writes.size() >= 3, qPrintable(said(caseName).join('\n')));
    for (const BusWrite &w : writes)
        QVERIFY2(w.result == 0, qPrintable(order));
    QCOMPARE(writes.front().firstRegister, 3);
    QCOMPARE(writes.front().values, QByteArray("\xff"));
    QCOMPARE(writes.back().firstRegister, 3);
    QCOMPARE(writes.back().values, QByteArray("\xfc")); // CLK0 and CLK1 on, CLK2 off
    const BusWrite &reset = writes[writes.size() - 2];
    QCOMPARE(reset.firstRegister, 177);
    QCOMPARE(reset.values, QByteArray("\xa0")); // PLL A and PLL B
    // Between them each register once, in any order: the clock sources and controls (15-18),
    // the integer modes of the PLLs (22, 23), both PLLs and both MultiSynths (26-57), spread
    // spectrum off (149) and the crystal's load (183).
    QList<int> written;
    for (const BusWrite &w : writes.mid(1, writes.size() - 3))
        for (int i = 0; i < w.values.size(); ++i)
            written << w.firstRegister + i;
    std::sort(written.begin(), written.end());
    QList<int> setup{15, 16, 17, 18, 22, 23};
    for (int reg = 26; reg <= 57; ++reg)
        setup << reg;
    setup << 149 << 183;
    QCOMPARE(written, setup);
}

// While a client transmits, a band picked in the band box that holds no transmitter ends the
// transmit and moves both outputs; one that holds it moves only Freq1's output, and CLK1, the
// transmitter, stays on with every register of its own untouched.
void VmPpdevTest::si5351BandPickedWhileTransmittingKeepsTheOutputsOn()
{
    const QStringList driver = saidUnder("si5351", "said");
    const QString lines = driver.join('\n');
    for (const char *step : {"rigctld T 1: RPRT 0", "Freq1 6001,000 Freq0 6001,000",
                             "rigctld t after the band: 0", "rigctld T 1 again: RPRT 0",
                             "Freq1 6000,000 Freq0 6001,000", "rigctld t after the typed band: 1"})
        QVERIFY2(driver.contains(step), qPrintable(step + ("\n" + lines)));

    Si5351Decoded::Registers band;
    Si5351Decoded::Registers kept;
    QCOMPARE(si5351Registers("si5351", "band", band), 256);
    QCOMPARE(si5351Registers("si5351", "bandkept", kept), 256);
    QList<int> clk1{17, 23};
    for (int reg = 34; reg < 42; ++reg)
        clk1 << reg << reg + 16; // PLL B and MultiSynth 1
    for (const int reg : clk1)
        QVERIFY2(kept[reg] == band[reg], qPrintable(QString::number(reg)));
    const QList<BusWrite> writes = busWrites("si5351", "bandkept");
    QVERIFY2(!writes.isEmpty(), qPrintable(lines));
    for (const BusWrite &w : writes) {
        QCOMPARE(w.result, 0);
        for (int i = 0; i < w.values.size(); ++i) {
            const int reg = w.firstRegister + i;
            QVERIFY2(!clk1.contains(reg), qPrintable(QString::number(reg)));
            if (reg == 3)
                QVERIFY2(!(quint8(w.values[i]) & 0x02), "CLK1 turned off");
            if (reg == 177)
                QVERIFY2(!(quint8(w.values[i]) & 0x80), "PLL B reset");
        }
    }
    QVERIFY(!busWrites("si5351", "band").isEmpty());
}

// The guest's own bus refuses three writes: a wheel step, a client's F and a wheel step again.
// The user is told once, the clients get an error while the chip does not follow, and the
// program keeps the bus: the next change, once the bus answers, sets the chip up anew.
void VmPpdevTest::si5351RefusedWriteIsToldOnceAndTheNextChangeSetsTheChipUpAnew()
{
    const QStringList driver = saidUnder("si5351fail", "said");
    const QString lines = said("si5351fail").join('\n');
    const QString bus = saidAfter("si5351fail", "node ").section(' ', 1);
    QVERIFY2(bus.startsWith("/dev/i2c-"), qPrintable(lines));
    const QStringList told = saidUnder("si5351fail", "said problem 1:");
    QCOMPARE(told.size(), 2); // the fact, then the remedy
    QCOMPARE(told[0], "Writing to I2C bus " + bus +
                          ", address 0x60 failed: Remote I/O error (register 26).");
    QCOMPARE(told[1], "Check the chip's wiring and power: QUILMO sets the chip up anew with the "
                      "next change of a frequency.");
    QVERIFY2(!lines.contains("problem 2:"), qPrintable(lines));
    for (const char *step :
         {"rigctld F while refused: RPRT -6", "rigctld f while refused: RPRT -6",
          "rigctld F after: RPRT 0", "rigctld f after: 3704000", "Freq1 3704,000 Freq0 3704,000"})
        QVERIFY2(driver.contains(step), qPrintable(step + ("\n" + lines)));
    // After the first start, each refused change and the one after the bus recovered.
    QCOMPARE(
        driver.filter(QRegularExpression("^in step: ")),
        QStringList({"in step: yes", "in step: no", "in step: no", "in step: no", "in step: yes"}));
    QCOMPARE(saidAfter("si5351fail", "said drives at the end: "),
             "said drives at the end: I2C bus " + bus + ", address 0x60, the chip answered");
    QCOMPARE(saidAfter("si5351fail", "writes still refused "), "writes still refused 0");
    QCOMPARE(saidAfter("si5351fail", "driver exit "), "driver exit 0");

    // Each refused change stopped at its first write, refused with EREMOTEIO: the wheel step's
    // PLL A, then the outputs off that begins a setup anew.
    const QList<std::pair<QString, int>> refused{{"refused", 26}, {"asked", 3}, {"again", 3}};
    for (const auto &[step, reg] : refused) {
        const QList<BusWrite> writes = busWrites("si5351fail", step);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes[0].firstRegister, reg);
        QCOMPARE(writes[0].result, -121);
    }
}

void VmPpdevTest::si5351ProblemIsToldInOneMessage_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QStringList>("expected");
    const QString bus = saidAfter("si5351", "bus ").section(' ', 1);
    QTest::newRow("no chip at the address")
        << "i2cnodevice"
        << QStringList{"No device answers at the address 0x61 on the I2C bus " + bus +
                           " (No such device).",
                       "i2cdetect lists the devices that answer on a bus."};
    QTest::newRow("a bus that does not exist")
        << "i2cnobus"
        << QStringList{"The I2C bus /dev/i2c-9 does not exist.", "(sudo modprobe i2c-dev)",
                       "dtparam=i2c_arm=on"};
    QTest::newRow("a user outside the group i2c")
        << "i2cperm"
        << QStringList{"The I2C bus " + bus + " cannot be opened: Permission denied.",
                       "Add your user to the group i2c (sudo adduser $USER i2c)"};
}

void VmPpdevTest::si5351ProblemIsToldInOneMessage()
{
    QFETCH(QString, caseName);
    QFETCH(QStringList, expected);
    const QStringList told = saidUnder(caseName, "said problem 1:");
    const QString lines = said(caseName).join('\n');
    QCOMPARE(told.size(), 2); // the fact, then the remedy
    QVERIFY2(told[0].startsWith(expected[0]), qPrintable(lines));
    for (const QString &part : expected.mid(1))
        QVERIFY2(told[1].contains(part), qPrintable(lines));
    QVERIFY2(told[1].endsWith("Until then QUILMO drives a simulated chip in its place."),
             qPrintable(lines));
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (QStandardPaths::findExecutable("qemu-system-x86_64").isEmpty()) {
        std::printf("SKIP: qemu-system-x86_64 is not installed, so the ppdev check cannot run\n");
        return 77;
    }
    VmPpdevTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "VmPpdevTest.moc"
