// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleOptionGroupBox>
#include <QToolButton>

// Every text of every page, and of the windows beside the main window, shows whole in the fonts
// the test runs with (QUILMO_LAYOUT_FONT names the family the designs' Arial must resolve to), in
// every language QUILMO speaks. Under DejaVu Sans alone "Multiplier" loses its last letter: the
// package depends on the fonts the layout was measured with.
class PageLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<MainFormFixture>(); }
    void cleanup() { f.reset(); }
    void designFontResolvesAsExpected();
    void everyPageShowsItsTextsWhole_data();
    void everyPageShowsItsTextsWhole();
    void otherWindowsShowTheirTextsWhole_data();
    void otherWindowsShowTheirTextsWhole();
    void mnemonicsAreUniqueInEachWindow_data();
    void mnemonicsAreUniqueInEachWindow();

private:
    std::unique_ptr<MainFormFixture> f;
};

namespace {

// The rectangle a text needs when drawn into room with those alignment flags: as wide as the
// text's advance, as high as the ink of its glyphs (a line's descent stays free in "kHz").
QRect needed(const QWidget *widget, const QRect &room, int flags, const QString &text)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const QRect box = metrics.boundingRect(room, flags | Qt::TextShowMnemonic, text);
    if (text.contains(QLatin1Char('\n')) || (flags & Qt::TextWordWrap))
        return box;
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const QRect ink = metrics.tightBoundingRect(shown);
    const int baseline = box.top() + metrics.ascent();
    return {box.left(), baseline + ink.top(), box.width(), ink.height()};
}

// Where a widget draws its text and the room it has for it, in its own coordinates; an empty
// room for a widget without text to check.
struct TextPlace {
    QRect room;
    QRect text;
};

// A button's text in the part of it its style keeps for the text.
TextPlace buttonPlace(QAbstractButton *button, QStyle::SubElement contents, int flags)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return {room, needed(button, room, flags, button->text())};
}

TextPlace placeOf(QWidget *widget)
{
    QStyle *style = widget->style();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return {room, needed(label, room, flags, label->text())};
    }
    if (auto *radio = qobject_cast<QRadioButton *>(widget))
        return buttonPlace(radio, QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter);
    if (auto *check = qobject_cast<QCheckBox *>(widget))
        return buttonPlace(check, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter);
    if (auto *push = qobject_cast<QPushButton *>(widget))
        return buttonPlace(push, QStyle::SE_PushButtonContents, Qt::AlignCenter);
    if (auto *tool = qobject_cast<QToolButton *>(widget)) {
        if (tool->text().isEmpty() || !tool->icon().isNull())
            return {};
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
        const QRect room = tool->rect().adjusted(frame, frame, -frame, -frame);
        return {room, needed(tool, room, Qt::AlignCenter, tool->text())};
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        if (group->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return {group->rect(),
                needed(group, label, Qt::AlignLeft | Qt::AlignVCenter, group->title())};
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return {};
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? 1 : 0;
        // A line edit keeps two pixels each side free of text.
        const QRect room =
            style->subElementRect(QStyle::SE_LineEditContents, &option, edit).adjusted(2, 0, -2, 0);
        return {room, needed(edit, room, int(edit->alignment()), edit->text())};
    }
    if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        // Each tab sized to its text by the bar itself; the bar's own room is what is checked.
        QRect text;
        for (int i = 0; i < tabs->count(); ++i)
            text |= needed(tabs, tabs->tabRect(i), Qt::AlignCenter, tabs->tabText(i));
        return {tabs->rect(), text};
    }
    return {};
}

// The texts of a window that do not show whole: wider or taller than their room, or reaching
// beyond what the parents leave visible.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const TextPlace place = placeOf(widget);
        if (place.room.isEmpty())
            continue;
        const QRegion hidden = QRegion(place.text).subtracted(widget->visibleRegion());
        if (!place.room.contains(place.text) || !hidden.isEmpty()) {
            QString text = widget->property("text").toString();
            if (text.isEmpty())
                text = widget->property("title").toString();
            cut << QStringLiteral("%1 (%2 \"%3\"): needs %4x%5 at %6,%7, has %8x%9 at %10,%11")
                       .arg(widget->objectName(), widget->metaObject()->className(), text)
                       .arg(place.text.width())
                       .arg(place.text.height())
                       .arg(place.text.x())
                       .arg(place.text.y())
                       .arg(place.room.width())
                       .arg(place.room.height())
                       .arg(place.room.x())
                       .arg(place.room.y());
        }
    }
    return cut;
}

} // namespace

void PageLayoutTest::designFontResolvesAsExpected()
{
    const QString expected = qEnvironmentVariable("QUILMO_LAYOUT_FONT");
    if (expected.isEmpty())
        QSKIP("QUILMO_LAYOUT_FONT names no family for this run");
    f->start();
    QCOMPARE(QFontInfo(f->form->font()).family(), expected);
}

// A column of the languages QUILMO speaks, a row each.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const LanguageRow &row : languages())
        QTest::newRow(row.code.data()) << QString(row.code);
}

void PageLayoutTest::everyPageShowsItsTextsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("page");
    for (const LanguageRow &row : languages()) {
        const QString language = row.code;
        QTest::addRow("DDS-Control %s", row.code.data()) << language << 0;
        QTest::addRow("Configure %s", row.code.data()) << language << 1;
        QTest::addRow("Preferences %s", row.code.data()) << language << 2;
    }
}

void PageLayoutTest::everyPageShowsItsTextsWhole()
{
    QFETCH(QString, language);
    QFETCH(int, page);
    f->language = language;
    f->start();
    f->showActive();
    QVERIFY(f->clickTab(page));
    const QStringList cut = cutTexts(f->form.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

void PageLayoutTest::otherWindowsShowTheirTextsWhole_data()
{
    addLanguageRows();
}

void PageLayoutTest::otherWindowsShowTheirTextsWhole()
{
    QFETCH(QString, language);
    f->language = language;
    f->start();
    for (QWidget *window :
         {static_cast<QWidget *>(&f->database()), static_cast<QWidget *>(&f->bandEditor()),
          static_cast<QWidget *>(&f->aboutBox())}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList cut = cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(window->objectName() + ":\n" + cut.join('\n')));
        window->hide();
    }
}

// The letters that Alt and a key reach in a window: its menu bar's titles, every button and
// tied caption on it and the Alt keys of controls without a caption, whichever page shows. Each
// menu's entries are a window of their own.
QStringList mnemonicTexts(QWidget *window)
{
    QStringList texts;
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        for (QAction *menu : main->menuBar()->actions())
            texts << menu->text();
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts << button->text();
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy())
            texts << label->text();
    }
    for (QShortcut *shortcut : window->findChildren<QShortcut *>()) {
        const QKeyCombination key = shortcut->key()[0];
        if (key.keyboardModifiers() == Qt::AltModifier)
            texts << u'&' + QKeySequence(key.key()).toString();
    }
    return texts;
}

// Each letter once; "&&" is an ampersand, not a mnemonic.
QStringList doubledMnemonics(const QStringList &texts)
{
    QMap<QChar, QStringList> owners;
    for (const QString &text : texts) {
        const QString plain = QString(text).replace(QStringLiteral("&&"), QString());
        const qsizetype at = plain.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < plain.size())
            owners[plain.at(at + 1).toLower()] << text;
    }
    QStringList doubled;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() > 1)
            doubled << it.value().join(QStringLiteral(", "));
    }
    return doubled;
}

void PageLayoutTest::mnemonicsAreUniqueInEachWindow_data()
{
    addLanguageRows();
}

void PageLayoutTest::mnemonicsAreUniqueInEachWindow()
{
    QFETCH(QString, language);
    f->language = language;
    f->start();
    QList<QWidget *> windows{f->form.get(), &f->database(), &f->bandEditor(), &f->aboutBox()};
    for (QAction *menu : f->form->menuBar()->actions())
        windows << menu->menu();
    for (QWidget *window : windows) {
        QStringList texts = mnemonicTexts(window);
        if (auto *menu = qobject_cast<QMenu *>(window)) {
            for (QAction *entry : menu->actions())
                texts << entry->text();
        }
        const QStringList doubled = doubledMnemonics(texts);
        QVERIFY2(doubled.isEmpty(), qPrintable(window->objectName() + window->windowTitle() + ": " +
                                               doubled.join(QStringLiteral("; "))));
    }
}

QTEST_MAIN(PageLayoutTest)
#include "PageLayoutTest.moc"
