// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"
#include "app/LanguageSettings.h"
#include "core/Version.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/shell/PageBook.h"
#include "gui/shell/QtDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <functional>

// The language the windows speak: the system's, as the locale names it, or the one chosen on
// the Preferences page, which the settings file keeps once chosen. Qt's own dialogs speak it
// too, and the help follows it.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowsSpeakTheLocalesLanguage_data();
    void windowsSpeakTheLocalesLanguage();
    void qtsOwnDialogSpeaksItToo_data();
    void qtsOwnDialogSpeaksItToo();
    void aChosenLanguageIsKeptAndOverridesTheSystem();

private:
    // The system's locale for the messages, as a user's session sets it.
    static void useLocale(const char *lang)
    {
        for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            qunsetenv(variable);
        qputenv("LANG", lang);
    }

    QByteArray m_lang;
};

namespace {

// What shows somewhere in the program, in English and in German. Lists of texts are joined
// with "|".
struct ShownText {
    const char *place;
    std::function<QString(MainFormFixture &)> text;
    const char *english;
    const char *german;
};

QString joined(const QStringList &texts)
{
    return texts.join(u'|');
}

QString itemsOf(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return joined(items);
}

QString buttonsOf(QWidget *window)
{
    QStringList texts;
    for (QPushButton *button : window->findChildren<QPushButton *>())
        texts << button->text();
    return joined(texts);
}

QString entriesOf(QMenu *menu)
{
    QStringList texts;
    for (QAction *entry : menu->actions()) {
        if (!entry->isSeparator())
            texts << entry->text();
    }
    return joined(texts);
}

// The line a port's device takes on the Configure page.
QString portLine(MainFormFixture &f, int port)
{
    f.clickTab(PageBook::Configure);
    return f.find<QLabel>("LabelPortDevices")->text().section(u'\n', port - 1, port - 1);
}

const std::vector<ShownText> &shownTexts()
{
    static const std::vector<ShownText> Texts{
        {"main window's title",
         [](MainFormFixture &f) { return f.form->windowTitle().remove(QuilmoVersion); },
         "DDS chip controller V", "DDS-Chip-Steuerung V"},
        {"menus",
         [](MainFormFixture &f) {
             QStringList titles;
             for (QAction *menu : f.form->menuBar()->actions())
                 titles << menu->text();
             return joined(titles);
         },
         "&File|D&ata base|&Help", "&Datei|Daten&bank|&Hilfe"},
        {"help menu",
         [](MainFormFixture &f) {
             return entriesOf(f.form->menuBar()->actions().constLast()->menu());
         },
         "&Contents|&About", "&Inhalt|Ü&ber QUILMO"},
        {"popup menu", [](MainFormFixture &f) { return entriesOf(f.find<QMenu>("PopupMenuMain")); },
         "Show hints|Edit bands", "Hinweise zeigen|Bänder bearbeiten"},
        {"tabs",
         [](MainFormFixture &f) {
             auto *tabs = f.find<QTabBar>("TabSet1");
             return joined({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)});
         },
         "DDS-Control|Configure|Preferences", "DDS-Steuerung|Konfiguration|Einstellungen"},
        {"store button",
         [](MainFormFixture &f) { return f.find<QPushButton>("ButtonDbAdd")->text(); }, "> &Store",
         "> &Merken"},
        {"sweep button's hint",
         [](MainFormFixture &f) { return f.find<QWidget>("SpeedButtonDown")->toolTip(); },
         "Continuously step down Freq1 by step size",
         "Freq1 fortlaufend um die Schrittweite senken"},
        {"a typed number's message",
         [](MainFormFixture &f) {
             auto *freq1 = f.find<TEnterEdit>("Freq1");
             freq1->setFocus();
             freq1->setText("3,7,0");
             QTest::keyClick(freq1, Qt::Key_Return);
             return f.dialogs.errors.value(0);
         },
         "Decimal number needed", "Dezimalzahl erforderlich"},
        {"configure button",
         [](MainFormFixture &f) { return f.find<QPushButton>("ButConfigNow")->text(); },
         "Configure now", "Jetzt übernehmen"},
        // Model names stay as they are.
        {"chip choice", [](MainFormFixture &f) { return itemsOf(f.find<QComboBox>("ComboChip")); },
         "Two registers (classic)|AD9850|AD9851|AD9833|AD9837|AD9834|AD9838|Si5351A (I2C)",
         "Zwei Register (klassisch)|AD9850|AD9851|AD9833|AD9837|AD9834|AD9838|Si5351A (I2C)"},
        {"divider choice",
         [](MainFormFixture &f) {
             QStringList items;
             for (QRadioButton *item :
                  f.find<QWidget>("RadioDivMul")->findChildren<QRadioButton *>())
                 items << item->text();
             return joined(items);
         },
         "Divider|Multiplier", "Teiler|Faktor"},
        // The core's words for a port, around the port's own syntax.
        {"port line", [](MainFormFixture &f) { return portLine(f, 2); },
         "LPT2: /dev/parport1 (not used yet)", "LPT2: /dev/parport1 (noch nicht benutzt)"},
        {"language choice",
         [](MainFormFixture &f) { return itemsOf(f.find<QComboBox>("ComboLanguage")); },
         "System language|English|Deutsch", "Systemsprache|English|Deutsch"},
        {"remote control's state",
         [](MainFormFixture &f) { return f.find<QLabel>("LabelRemoteStatus")->text(); }, "off",
         "aus"},
        {"up/down mode",
         [](MainFormFixture &f) { return f.find<QGroupBox>("RadioGroupUpDown")->title(); },
         "Up/Down mode", "Art des Suchlaufs"},
        {"database window",
         [](MainFormFixture &f) {
             return f.database().windowTitle() + '|' + buttonsOf(&f.database());
         },
         "Data base|&Close|&Load|&Save|&Del", "Datenbank|&Fertig|&Laden|&Sichern|&Entf"},
        {"band editor",
         [](MainFormFixture &f) {
             return f.bandEditor().windowTitle() + '|' + buttonsOf(&f.bandEditor());
         },
         "Edit bands|OK|Cancel", "Bänder bearbeiten|OK|Abbruch"},
        {"about box",
         [](MainFormFixture &f) {
             return f.aboutBox().windowTitle() + '|' +
                    f.find<QLabel>("Notices")->text().section(u'\n', 0, 0);
         },
         "About|Copyright © 2026 The QUILMO developers",
         "Über QUILMO|Copyright © 2026 Die QUILMO-Entwickler"},
        // Each help file starts with its own first line.
        {"help",
         [](MainFormFixture &f) {
             f.form->Contents1Click();
             return f.helpWindow()->toPlainText().section(u'\n', 0, 0);
         },
         "English help", "Deutsche Hilfe"},
    };
    return Texts;
}

} // namespace

void LanguageTest::init()
{
    m_lang = qgetenv("LANG");
}

void LanguageTest::cleanup()
{
    qputenv("LANG", m_lang);
}

void LanguageTest::windowsSpeakTheLocalesLanguage_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<bool>("german");
    QTest::newRow("C") << QByteArray("C") << false;
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << true;
}

void LanguageTest::windowsSpeakTheLocalesLanguage()
{
    QFETCH(QByteArray, lang);
    QFETCH(bool, german);
    useLocale(lang);
    MainFormFixture f;
    f.writeFile(".HLP", "<html><body><p>English help</p></body></html>");
    f.writeFile("_de.HLP", "<html><body><p>Deutsche Hilfe</p></body></html>");
    f.language = startLanguage(f.path(".INI"));
    QCOMPARE(f.language, german ? "de" : "en");
    f.start();
    f.showActive();

    QStringList wrong;
    for (const ShownText &shown : shownTexts()) {
        const QString expected = QString::fromUtf8(german ? shown.german : shown.english);
        const QString text = shown.text(f);
        if (text != expected)
            wrong << QStringLiteral("%1: \"%2\", not \"%3\"").arg(shown.place, text, expected);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void LanguageTest::qtsOwnDialogSpeaksItToo_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("buttons");
    QTest::newRow("en") << "en"
                        << "Data base has changed. Save now?"
                        << "&Yes|&No";
    QTest::newRow("de") << "de"
                        << "Die Datenbank wurde geändert. Jetzt speichern?"
                        << "&Ja|&Nein";
}

// The question of the database window's close, in Qt's own message box, answered No.
void LanguageTest::qtsOwnDialogSpeaksItToo()
{
    QFETCH(QString, language);
    QFETCH(QString, question);
    QFETCH(QString, buttons);
    MainFormFixture f;
    QtDialogs qtDialogs;
    f.dialogsInUse = &qtDialogs;
    f.language = language;
    f.start();
    f.database().AddRecord(7074, "FT8");
    f.database().show();

    QString asked;
    QStringList buttonTexts;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        asked = box->text();
        for (QAbstractButton *button : box->buttons())
            buttonTexts << button->text();
        box->button(QMessageBox::No)->click();
    });
    answer.start(20);
    f.database().close();
    QCOMPARE(asked, question);
    buttonTexts.sort();
    QStringList expected = buttons.split('|');
    expected.sort();
    QCOMPARE(buttonTexts, expected);
}

// Chosen with real input on the Preferences page; unchosen, the file has no Language key, as
// the first start's files held byte for byte show.
void LanguageTest::aChosenLanguageIsKeptAndOverridesTheSystem()
{
    useLocale("C");
    MainFormFixture f;
    f.start();
    f.showActive();
    f.stop();
    QVERIFY(!f.readFile(".INI").contains("Language"));

    f.start();
    f.showActive();
    QVERIFY(f.clickTab(PageBook::Preferences));
    auto *choice = f.find<QComboBox>("ComboLanguage");
    auto *note = f.find<QLabel>("LabelLanguageNote");
    QVERIFY(!note->isVisible());
    choice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(choice, Qt::Key_Down);
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentText(), "Deutsch");
    // The windows stay English until the next start, and say so.
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), "From the next start on");
    QCOMPARE(f.find<QLabel>("LabelLanguage")->text(), "Language");
    f.stop();
    QVERIFY2(f.readFile(".INI").contains("showhint=1\nLanguage=de\n"), f.readFile(".INI"));
    QCOMPARE(startLanguage(f.path(".INI")), "de");

    // Back to the system's: the key stays and says so.
    f.language = startLanguage(f.path(".INI"));
    f.start();
    f.showActive();
    QVERIFY(f.clickTab(PageBook::Preferences));
    choice = f.find<QComboBox>("ComboLanguage");
    QCOMPARE(choice->currentText(), "Deutsch");
    QCOMPARE(f.find<QLabel>("LabelLanguage")->text(), "Sprache");
    choice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(choice, Qt::Key_Home);
    QCOMPARE(choice->currentText(), "Systemsprache");
    f.stop();
    QVERIFY(f.readFile(".INI").contains("\nLanguage=system\n"));
    QCOMPARE(startLanguage(f.path(".INI")), "en");
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
