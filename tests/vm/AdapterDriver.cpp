// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"
#include "RealInput.h"
#include "RigctlAsk.h"
#include "core/chip/ChipModel.h"
#include "core/ports/PortDeviceFactory.h"
#include "gui/inputs/EnterComboBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/inputs/KeySpeedButton.h"
#include "gui/shell/PageBook.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <ctime>

// The whole main window in the guest on a real adapter, driven by input events where the
// guest's script cannot reach the program from outside; it prints what the user saw:
//   vm_adapter_driver sweep VALUE UNPLUG PLUG   a sweep on the adapter; the shell command
//                                               UNPLUG pulls it in the middle, PLUG puts it
//                                               back, then LPT1 is chosen again
//   vm_adapter_driver exit VALUE SHOW           runs the shell command SHOW while the program
//                                               drives the adapter, then File > Exit
//   vm_adapter_driver si5351 VALUE DUMP         the Si5351 model on VALUE: a first start, a
//                                               wheel step of Freq1, Freq0 set through rigctld
//                                               and two bands picked while a client transmits,
//                                               the shell command DUMP STEP after each
//   vm_adapter_driver si5351fail VALUE FAIL DUMP  the same on a bus whose shell command FAIL N
//                                               refuses the next N writes: changes refused, then
//                                               one after the bus recovered
//   vm_adapter_driver keyed VALUE PORT MODEL QUARTZ KEYING
//                                               an AD9850 on VALUE keyed on D5 by a client of
//                                               rigctld on PORT (I 3750000, T 1); MODEL (its
//                                               settings value), QUARTZ and KEYING (as the box
//                                               shows it) picked on the Configure page, Configure
//                                               now pressed, then File > Exit
// Each step of the Si5351 modes is told as "step NAME ended at T", T the monotonic clock in
// microseconds, by which the host cuts the kernel's trace of the bus.
namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void run(const QString &command)
{
    std::fflush(stdout);
    if (std::system(qPrintable(command)) != 0)
        say("command failed: " + command);
}

// Each message the user got since the last call, line by line.
void tellNewProblems(const MainFormFixture &f, qsizetype &told)
{
    for (; told < f.dialogs.errors.size(); ++told)
        for (const QString &line : f.dialogs.errors.at(told).split('\n'))
            say(QStringLiteral("problem %1: %2").arg(told + 1).arg(line));
}

void startOn(MainFormFixture &f, const QString &value)
{
    f.writeFile(".INI", ("[PORT]\nLPT1=" + value + "\n").toUtf8());
    f.opener = [](const QString &name) { return openPortDevice(name); };
    f.start();
    f.showActive();
}

void waitMs(int ms)
{
    QTest::qWait(ms);
}

// The button of the sweep upwards, clicked as the user clicks it.
void clickSweepUp(MainFormFixture &f)
{
    QTest::mouseClick(f.find<TKeySpeedButton>("SpeedButtonUp"), Qt::LeftButton);
}

int sweep(const QString &value, const QString &unplug, const QString &plug)
{
    MainFormFixture f;
    startOn(f, value);
    qsizetype told = 0;
    tellNewProblems(f, told);
    say("drives at start: " + f.ports->describe(1));

    f.find<TEnterComboBox>("StepBox")->setEditText("1");
    clickSweepUp(f);
    waitMs(1500);
    say(QStringLiteral("sweeping before unplug: %1").arg(f.sweep().Sweeping() ? "yes" : "no"));
    run(unplug);
    waitMs(2000);
    tellNewProblems(f, told);
    say(QStringLiteral("sweeping after unplug: %1").arg(f.sweep().Sweeping() ? "yes" : "no"));
    say("drives after unplug: " + f.ports->describe(1));
    const SimulatedChip *simulated = f.ports->simulation(1);
    const bool follows =
        simulated && simulated->reg(1).word == quint32(f.chip().tuningWord(f.chip().Frequency1()));
    say(QStringLiteral("simulated chip follows Freq1: %1").arg(follows ? "yes" : "no"));
    clickSweepUp(f);
    waitMs(200);
    say(QStringLiteral("sweeping after a click: %1").arg(f.sweep().Sweeping() ? "yes" : "no"));

    run(plug);
    // The user chooses the port again: LPT2, then LPT1 on the Configure page.
    if (!f.clickTab(PageBook::Configure))
        say("the Configure page did not show");
    MainFormFixture::clickEntry(f.find<QWidget>("RadioGroupLPT"), 1);
    MainFormFixture::clickEntry(f.find<QWidget>("RadioGroupLPT"), 0);
    waitMs(500);
    tellNewProblems(f, told);
    say("drives after choosing LPT1 again: " + f.ports->describe(1));
    if (!f.clickTab(PageBook::DdsControl))
        say("the DDS page did not show");
    clickSweepUp(f);
    waitMs(1500);
    clickSweepUp(f);
    waitMs(200);
    tellNewProblems(f, told);
    say(QStringLiteral("last words: %1 %2")
            .arg(quint32(f.chip().tuningWord(f.chip().Frequency0())))
            .arg(quint32(f.chip().tuningWord(f.chip().Frequency1()))));
    say("drives at the end: " + f.ports->describe(1));
    return 0;
}

// File > Exit, and the program's end as its main() ends: the window, then the ports.
void exitThroughTheMenu(MainFormFixture &f)
{
    if (!f.chooseFromMenuBar(Qt::Key_F, Qt::Key_E))
        say("the menu File did not open");
    QElapsedTimer waited;
    waited.start();
    while (f.form->isVisible() && waited.elapsed() < 10000)
        waitMs(50);
    say(QStringLiteral("window closed: %1").arg(f.form->isVisible() ? "no" : "yes"));
    f.form.reset();
    f.ports.reset();
}

int exitByMenu(const QString &value, const QString &show)
{
    MainFormFixture f;
    startOn(f, value);
    qsizetype told = 0;
    tellNewProblems(f, told);
    say("drives: " + f.ports->describe(1));
    run(show);
    exitThroughTheMenu(f);
    return 0;
}

// Types into a field of the Configure page as the user does: all of it replaced.
void typeInto(MainFormFixture &f, const QString &field, const QString &text)
{
    auto *edit = f.find<QLineEdit>(field);
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

int keyedThenConfigured(const QString &value, const QString &port, const QString &model,
                        const QString &quartz, const QString &keying)
{
    MainFormFixture f;
    f.writeFile(".INI", ("[PORT]\nLPT1=" + value +
                         "\n[CHIP]\nModel=AD9850\nQuartz=125000\n[PTT]\nKeyingBit=5\n"
                         "[REMOTE]\nEnabled=1\nPort=" +
                         port + "\n")
                            .toUtf8());
    f.opener = [](const QString &name) { return openPortDevice(name); };
    f.start();
    f.showActive();
    qsizetype told = 0;
    tellNewProblems(f, told);
    say("drives: " + f.ports->describe(1));
    QTcpSocket client;
    const auto ask = [&](const QByteArray &request) {
        return QString::fromLatin1(askRigctl(client, port.toUShort(), request).trimmed());
    };
    // The client sets where it transmits, so that the transmit word differs from the receive
    // word: the chip's return to receive is a load of its own.
    say("rigctld I: " + ask("I 3750000\n"));
    say("rigctld T 1: " + ask("T 1\n"));

    if (!f.clickTab(PageBook::Configure))
        say("the Configure page did not show");
    // The keying line first: the Si5351A's page offers none.
    if (!pickComboItem(*f.find<QComboBox>("ComboKeying"), keying))
        say("the keying line " + keying + " could not be picked");
    const std::optional<ChipModel> chosen = chipModelNamed(model);
    if (!chosen ||
        !pickComboItem(*f.find<QComboBox>("ComboChip"), chipModelCaption(chipModelRow(*chosen))))
        say("the chip " + model + " could not be picked");
    typeInto(f, "EditQuartz", quartz);
    QTest::mouseClick(f.find<QPushButton>("ButConfigNow"), Qt::LeftButton);
    QCoreApplication::processEvents();
    tellNewProblems(f, told);
    say(QStringLiteral("transmitting after Configure now: %1")
            .arg(f.chip().transmitting() ? "yes" : "no"));
    say("rigctld t: " + ask("t\n"));
    // Without a keying line a transmit keys nothing, on any line.
    if (f.chip().keyingBit() == 0 && f.chip().modelHasDataLines()) {
        say("rigctld T 1 again: " + ask("T 1\n"));
        say("rigctld t again: " + ask("t\n"));
    }
    say("drives at the end: " + f.ports->describe(1));
    exitThroughTheMenu(f);
    return 0;
}

// The device the program opened, with what it was handed counted on the way.
class CountedRegisters : public PortDevice, public RegisterDevice {
public:
    explicit CountedRegisters(std::unique_ptr<PortDevice> device) : m_device(std::move(device)) {}

    bool write(quint8 value) override { return m_device->write(value); }
    bool flush() override { return m_device->flush(); }
    bool hasDataLines() const override { return m_device->hasDataLines(); }
    RegisterDevice *registerDevice() override
    {
        return m_device->registerDevice() ? this : nullptr;
    }
    bool writeRegisters(const QList<I2cWrite> &writes) override
    {
        QElapsedTimer handed;
        handed.start();
        const bool written = m_device->registerDevice()->writeRegisters(writes);
        nanoseconds += handed.nsecsElapsed();
        transfers += writes.size();
        for (const I2cWrite &w : writes) {
            registers += int(w.values.size());
            if (w.firstRegister <= 177 && w.firstRegister + w.values.size() > 177)
                resets += 1;
        }
        return written;
    }
    QString description() const override { return m_device->description(); }
    QString error() const override { return m_device->error(); }

    // Says what was handed since the last call, and starts counting anew.
    void tell(const QString &step)
    {
        say(QStringLiteral("%1 writes %2 registers %3 resets %4 in %5 us")
                .arg(step)
                .arg(transfers)
                .arg(registers)
                .arg(resets)
                .arg(nanoseconds / 1000));
        transfers = registers = resets = 0;
        nanoseconds = 0;
    }

private:
    std::unique_ptr<PortDevice> m_device;
    int transfers = 0;
    int registers = 0;
    int resets = 0;
    qint64 nanoseconds = 0;
};

qint64 monotonicUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void settingsForSi5351(MainFormFixture &f, const QString &value, int port)
{
    f.writeFile(".INI", ("[PORT]\nLPT1=" + value +
                         "\n[CHIP]\nModel=SI5351\nQuartz=25000\nFreq1=3703\nFreq0=3750\n"
                         "[REMOTE]\nEnabled=1\nPort=" +
                         QString::number(port) + "\n")
                            .toUtf8());
}

// A step of 10 Hz, typed as the user types it.
void typeTenHertzStep(MainFormFixture &f)
{
    QLineEdit *stepText = f.find<TEnterComboBox>("StepBox")->lineEdit();
    stepText->selectAll();
    QTest::keyClicks(stepText, "0,01");
    QTest::keyClick(stepText, Qt::Key_Return);
}

void sayFrequencies(MainFormFixture &f)
{
    say("Freq1 " + f.chip().FreqToStr(f.chip().Frequency1()) + " Freq0 " +
        f.chip().FreqToStr(f.chip().Frequency0()));
}

int si5351(const QString &value, const QString &dump)
{
    MainFormFixture f;
    settingsForSi5351(f, value, 4532);
    CountedRegisters *counted = nullptr;
    f.opener = [&counted](const QString &name) {
        PortDeviceOpening opening = openPortDevice(name);
        if (opening.device) {
            auto device = std::make_unique<CountedRegisters>(std::move(opening.device));
            counted = device.get();
            opening.device = std::move(device);
        }
        return opening;
    };
    f.start();
    f.showActive();
    waitMs(100);
    qsizetype told = 0;
    tellNewProblems(f, told);
    say("drives: " + f.ports->describe(1));
    if (!counted)
        return 0;
    const auto step = [&](const QString &name) {
        tellNewProblems(f, told);
        counted->tell(name);
        say(QStringLiteral("step %1 ended at %2").arg(name).arg(monotonicUs()));
        run(dump + ' ' + name);
    };
    step("first");

    typeTenHertzStep(f);
    wheelOver(*f.find<TEnterEdit>("Freq1"), 120);
    say("Freq1 " + f.chip().FreqToStr(f.chip().Frequency1()));
    step("wheel");

    QTcpSocket client;
    const auto ask = [&](const QByteArray &request) {
        return QString::fromLatin1(askRigctl(client, 4532, request).trimmed());
    };
    say("rigctld I: " + ask("I 3760000\n"));
    say("Freq0 " + f.chip().FreqToStr(f.chip().Frequency0()));
    step("freq0");

    // The next band in the list (6001-6900) holds no transmitter at 3760 kHz: the transmit
    // ends, and both outputs go to its bottom.
    say("rigctld T 1: " + ask("T 1\n"));
    auto *bandBox = f.find<TEnterComboBox>("BandBox");
    QTest::mouseClick(bandBox, Qt::LeftButton);
    QTest::keyClick(bandBox, Qt::Key_Down);
    sayFrequencies(f);
    say("rigctld t after the band: " + ask("t\n"));
    step("band");

    // A band typed that holds the transmitter: it goes on, and only Freq1 moves.
    say("rigctld T 1 again: " + ask("T 1\n"));
    bandBox->setFocus(Qt::MouseFocusReason);
    bandBox->lineEdit()->selectAll();
    QTest::keyClicks(bandBox, "6000-6500");
    QTest::keyClick(bandBox, Qt::Key_Return);
    sayFrequencies(f);
    say("rigctld t after the typed band: " + ask("t\n"));
    step("bandkept");
    return 0;
}

int si5351Refused(const QString &value, const QString &fail, const QString &dump)
{
    MainFormFixture f;
    settingsForSi5351(f, value, 4551);
    f.opener = [](const QString &name) { return openPortDevice(name); };
    f.start();
    f.showActive();
    waitMs(100);
    qsizetype told = 0;
    const auto step = [&](const QString &name) {
        tellNewProblems(f, told);
        say(QStringLiteral("step %1 ended at %2").arg(name).arg(monotonicUs()));
        say(QStringLiteral("in step: %1").arg(f.chip().inStep() ? "yes" : "no"));
        run(dump + ' ' + name);
    };
    say("drives: " + f.ports->describe(1));
    step("first");
    QTcpSocket client;
    const auto ask = [&](const QByteArray &request) {
        return QString::fromLatin1(askRigctl(client, 4551, request).trimmed());
    };

    // Three writes refused: a wheel step, a client's frequency and a wheel step again.
    run(fail + " 3");
    typeTenHertzStep(f);
    wheelOver(*f.find<TEnterEdit>("Freq1"), 120);
    step("refused");
    say("rigctld F while refused: " + ask("F 3703500\n"));
    say("rigctld f while refused: " + ask("f\n"));
    step("asked");
    wheelOver(*f.find<TEnterEdit>("Freq1"), 120);
    step("again");

    // The bus answers again: the next change sets the chip up anew.
    say("rigctld F after: " + ask("F 3704000\n"));
    say("rigctld f after: " + ask("f\n"));
    sayFrequencies(f);
    step("recovered");
    say("drives at the end: " + f.ports->describe(1));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 5 && arguments.at(1) == "sweep")
        return sweep(arguments.at(2), arguments.at(3), arguments.at(4));
    if (arguments.size() == 4 && arguments.at(1) == "exit")
        return exitByMenu(arguments.at(2), arguments.at(3));
    if (arguments.size() == 4 && arguments.at(1) == "si5351")
        return si5351(arguments.at(2), arguments.at(3));
    if (arguments.size() == 5 && arguments.at(1) == "si5351fail")
        return si5351Refused(arguments.at(2), arguments.at(3), arguments.at(4));
    if (arguments.size() == 7 && arguments.at(1) == "keyed")
        return keyedThenConfigured(arguments.at(2), arguments.at(3), arguments.at(4),
                                   arguments.at(5), arguments.at(6));
    std::fprintf(stderr, "usage: vm_adapter_driver sweep VALUE UNPLUG PLUG | exit VALUE SHOW | "
                         "si5351 VALUE DUMP | si5351fail VALUE FAIL DUMP | keyed VALUE PORT "
                         "MODEL QUARTZ KEYING\n");
    return 2;
}
