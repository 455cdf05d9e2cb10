// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"
#include "core/ports/PortDeviceFactory.h"
#include "core/tuning/NumberText.h"
#include "gui/shell/PageBook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

// One decimal mark in a window: every number QUILMO shows is written with the mark of the
// system's locale, the one its frequencies use, also the step sizes and the delays' ranges that
// its design writes with a comma. What the user types is read with either mark (NumberText).
class DecimalMarkTest : public QObject {
    Q_OBJECT

private slots:
    void everyNumberShownUsesTheLocalesMark_data();
    void everyNumberShownUsesTheLocalesMark();
};

namespace {

// Where a text shows, and the text.
using ShownTexts = QList<std::pair<QString, QString>>;

// The controls of that window, not of the windows it owns (the about box holds a version).
template <typename Control> QList<Control *> controlsOf(QWidget *window)
{
    QList<Control *> controls = window->findChildren<Control *>();
    controls.removeIf([window](Control *control) { return control->window() != window; });
    return controls;
}

void addTexts(QWidget *window, ShownTexts &shown)
{
    for (QLabel *label : controlsOf<QLabel>(window))
        shown << std::pair(label->objectName(), label->text());
    for (QLineEdit *edit : controlsOf<QLineEdit>(window))
        shown << std::pair(edit->objectName(), edit->text());
    for (QComboBox *box : controlsOf<QComboBox>(window)) {
        for (int i = 0; i < box->count(); ++i)
            shown << std::pair(box->objectName(), box->itemText(i));
    }
    for (QAbstractItemView *list : controlsOf<QAbstractItemView>(window)) {
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown << std::pair(list->objectName(), list->model()->index(row, 0).data().toString());
    }
}

} // namespace

void DecimalMarkTest::everyNumberShownUsesTheLocalesMark_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("mark");
    QTest::newRow("C") << "C" << QChar('.');
    QTest::newRow("de_DE") << "de_DE" << QChar(',');
    QTest::newRow("fr_FR") << "fr_FR" << QChar(',');
}

void DecimalMarkTest::everyNumberShownUsesTheLocalesMark()
{
    QFETCH(QString, locale);
    QFETCH(QChar, mark);
    MainFormFixture f;
    f.separator = decimalSeparatorOf(QLocale(locale));
    QCOMPARE(f.separator, mark);
    // The simulated chip, so that the Configure page shows what it latched.
    f.opener = [](const QString &) { return openPortDevice(QStringLiteral("sim")); };
    f.start();
    f.showActive();
    f.database().AddRecord(3650.5L, "Club net");

    // Each page seen once: the Configure page tells what the chip latched while it shows.
    for (int page : {PageBook::Configure, PageBook::Preferences, PageBook::DdsControl})
        QVERIFY(f.clickTab(page));
    ShownTexts shown;
    addTexts(f.form.get(), shown);
    addTexts(&f.database(), shown);
    f.modal.script.push_back([&shown](QDialog &calibration) {
        addTexts(&calibration, shown);
        return int(QDialog::Rejected);
    });
    f.find<QPushButton>("ButCalibrate")->click();
    QCOMPARE(f.modal.shown, QStringList{"CalibrationDialog"});

    // A digit, a mark, a digit: a number with decimals, whatever the text around it.
    static const QRegularExpression Decimal(QStringLiteral("\\d([.,])\\d"));
    QStringList foreign;
    QSet<QString> places;
    for (const auto &[place, text] : shown) {
        for (const QRegularExpressionMatch &match : Decimal.globalMatch(text)) {
            places << place;
            if (match.captured(1) != mark)
                foreign << place + ": " + text;
        }
    }
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join('\n')));
    // The places that show numbers with decimals were all looked at.
    for (const char *place : {"Freq1", "Freq0", "LowerLimit", "UpperLimit", "StepBox", "EditQuartz",
                              "LabelClock", "LabelHardwareMin", "LabelHardwareMax", "EditOffset1",
                              "EditOffset0", "LabelPortDevices", "ListBox", "EditSetFrequency"})
        QVERIFY2(places.contains(place), place);

    const QString m(mark);
    const QStringList steps{"    0" + m + "001", "    0" + m + "010", "    0" + m + "100",
                            "    1" + m + "000", "    5" + m + "000", "   10" + m + "000",
                            "  100" + m + "000"};
    QStringList stepItems;
    for (const auto &[place, text] : shown) {
        if (place == "StepBox")
            stepItems << text;
    }
    QCOMPARE(stepItems, steps);
    for (const QString &range :
         {"0..<0" + m + "1 kHz", "0" + m + "1..<1" + m + "0 kHz", "1" + m + "0..<10" + m + "0 kHz"})
        QVERIFY2(shown.contains(std::pair(QString(), range)), qPrintable(range));
}

QTEST_MAIN(DecimalMarkTest)
#include "DecimalMarkTest.moc"
