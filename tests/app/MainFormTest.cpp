#include "app/MainForm.h"

#include "FakeDialogs.h"
#include "RecordingPort.h"
#include "chip/DdsChip.h"
#include "chip/LptPorts.h"
#include "chip/SimulatedChip.h"
#include "inputs/EnterEdit.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// The whole main window against files in a temporary folder, a scripted dialog seam and
// recording port devices.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void startsWithTheDesignedConfigurationShown();
    void derivesTheFourFileNamesFromTheExecutable();
    void selectsLpt1AndLoadsNothingUntilATuning();
    void exitClosesTheWindow();
    void missingParallelPortGivesTheSimulatedChipWithoutAMessage();

private:
    std::unique_ptr<TMainForm> makeForm(QChar separator = QLatin1Char(','));

    QTemporaryDir folder;
    FakeDialogs dialogs;
    QByteArray lpt1Bytes;
    std::unique_ptr<LptPorts> ports;
};

void MainFormTest::init()
{
    dialogs = FakeDialogs();
    lpt1Bytes.clear();
    ports = std::make_unique<LptPorts>([this](const QString &name) {
        PortDeviceOpening opening;
        opening.device = std::make_unique<RecordingDevice>(
            name == LptPorts::defaultDeviceName(1) ? &lpt1Bytes : nullptr);
        return opening;
    });
}

std::unique_ptr<TMainForm> MainFormTest::makeForm(QChar separator)
{
    return std::make_unique<TMainForm>(
        MainFormContext{folder.filePath("quilmo"), &dialogs, ports.get(), separator});
}

void MainFormTest::startsWithTheDesignedConfigurationShown()
{
    for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        auto form = makeForm(separator);
        const QString sep(separator);
        QCOMPARE(form->windowTitle(), QString("DDS chip controller V1.02"));
        QCOMPARE(form->findChild<TEnterEdit *>("EditQuartz")->text(), "55000" + sep + "000");
        QCOMPARE(form->findChild<TEnterEdit *>("EditBits")->text(), QString("32"));
        QCOMPARE(form->findChild<TEnterEdit *>("EditDivider")->text(), QString("1"));
        QCOMPARE(form->findChild<QLabel *>("LabelClock")->text(), "55000" + sep + "000");
        QCOMPARE(form->findChild<QLabel *>("LabelHardwareMax")->text(), "22000" + sep + "000");
        QCOMPARE(form->centralWidget()->size(), QSize(493, 229));
        QVERIFY(dialogs.errors.isEmpty());
    }
}

void MainFormTest::derivesTheFourFileNamesFromTheExecutable()
{
    auto form = makeForm();
    const FileNames &files = form->Files();
    QCOMPARE(files.IniFileName, folder.filePath("quilmo.INI"));
    QCOMPARE(files.DbFileName, folder.filePath("quilmo.DB"));
    QCOMPARE(files.BandFileName, folder.filePath("quilmo.BND"));
    QCOMPARE(files.HelpFileName, folder.filePath("quilmo.HLP"));
}

void MainFormTest::selectsLpt1AndLoadsNothingUntilATuning()
{
    auto form = makeForm();
    QCOMPARE(form->DdsChip().PortIndex(), qint16(1));
    QVERIFY(lpt1Bytes.isEmpty());
    form->DdsChip().SetFrequency1(3703);
    QCOMPARE(lpt1Bytes.size(), 101);
    QVERIFY(
        form->findChild<QLabel *>("LabelPortDevices")->text().contains("LPT1: recording device"));
}

void MainFormTest::exitClosesTheWindow()
{
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QAction *exit = form->findChild<QAction *>("Exit1");
    QVERIFY(exit);
    exit->trigger();
    QVERIFY(!form->isVisible());
}

void MainFormTest::missingParallelPortGivesTheSimulatedChipWithoutAMessage()
{
    LptPorts realPorts;
    realPorts.setDeviceName(1, folder.filePath("no-parport"));
    TMainForm form(
        MainFormContext{folder.filePath("quilmo"), &dialogs, &realPorts, QLatin1Char(',')});
    form.DdsChip().SetFrequency1(3703);
    QVERIFY(dialogs.errors.isEmpty());
    QVERIFY(realPorts.simulation(1));
    QCOMPARE(realPorts.simulation(1)->reg(1).loads, quint64(1));
}

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
