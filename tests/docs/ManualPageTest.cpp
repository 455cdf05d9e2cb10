// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

// What a reader copies from the manual page (a value, a key, a path, a command, a caption) is
// never split over two lines, whatever the width of the terminal.
class ManualPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void literalsHoldNoPlaceToBreak();
    void literalsStayWholeOnTheScreen_data();
    void literalsStayWholeOnTheScreen();
};

namespace {

// A stretch in bold or italic, with the roman text that sticks to it: "(modprobe ppdev),".
struct Literal {
    QString text;
    int line = 0;
    bool breakable = false; // groff may break a line at a blank or a hyphen inside it
};

struct Glyph {
    QChar character;
    bool roman = true;
    bool breakable = false;
};

// A macro's arguments; double quotes hold blanks.
QStringList macroArguments(const QString &text)
{
    QStringList arguments;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u' ' && !quoted) {
            if (!current.isEmpty())
                arguments << std::exchange(current, QString());
        } else {
            current += c;
            if (c == u'\\' && i + 1 < text.size())
                current += text.at(++i);
        }
    }
    if (!current.isEmpty())
        arguments << current;
    return arguments;
}

// The literals of one line of text with groff's font escapes (\fB, \fI, \fR, \fP).
QList<Literal> literalsOf(const QString &text, int line, bool filled)
{
    QList<Glyph> glyphs;
    bool roman = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar escape = text.at(++i);
            if (escape == u'f' && i + 1 < text.size()) {
                const QChar font = text.at(++i);
                roman = font == u'R' || font == u'P';
                continue;
            }
            if (escape == u'%' || escape == u'&')
                continue; // no hyphenation, a zero-width character
            // \- a minus, "\ " and \~ blanks where no line breaks, \e a backslash
            c = escape == u'~' ? QChar(u' ') : escape == u'e' ? QChar(u'\\') : escape;
            glyphs.append({c, roman, false});
            continue;
        }
        glyphs.append({c, roman, filled && (c == u' ' || c == u'-')});
    }
    glyphs.append({u' ', true, true});

    QList<Literal> literals;
    QList<Glyph> word;
    for (const Glyph &glyph : glyphs) {
        if (!(glyph.roman && glyph.character == u' ')) {
            word.append(glyph);
            continue;
        }
        const auto notRoman = [](const Glyph &g) { return !g.roman; };
        const auto first = std::find_if(word.cbegin(), word.cend(), notRoman);
        if (first != word.cend()) {
            const auto last = std::find_if(word.crbegin(), word.crend(), notRoman).base();
            Literal literal{
                {}, line, std::any_of(first, last, [](const Glyph &g) { return g.breakable; })};
            for (const Glyph &g : word)
                literal.text += g.character;
            literals.append(literal);
        }
        word.clear();
    }
    return literals;
}

QList<Literal> literalsOfPage(const QString &page)
{
    static const QRegularExpression oneFont(QStringLiteral("^\\.([BI])\\s+(.*)$"));
    static const QRegularExpression twoFonts(QStringLiteral("^\\.([BIR])([BIR])\\s+(.*)$"));
    QList<Literal> literals;
    bool filled = true;
    const QStringList lines = page.split(u'\n');
    for (int number = 1; number <= lines.size(); ++number) {
        const QString &line = lines.at(number - 1);
        QString text;
        if (const auto match = oneFont.match(line); match.hasMatch()) {
            // The arguments stand one blank apart, as text of their own would.
            text = "\\f" + match.captured(1) + macroArguments(match.captured(2)).join(u' ');
        } else if (const auto match = twoFonts.match(line); match.hasMatch()) {
            const QStringList arguments = macroArguments(match.captured(3));
            for (qsizetype i = 0; i < arguments.size(); ++i)
                text += "\\f" + match.captured(1 + int(i % 2)) + arguments.at(i);
        } else if (line.startsWith(u'.')) {
            if (line.startsWith(QLatin1String(".nf")))
                filled = false;
            else if (line.startsWith(QLatin1String(".fi")))
                filled = true;
            continue;
        } else {
            text = line;
        }
        literals += literalsOf(text, number, filled);
    }
    return literals;
}

QString manualPage()
{
    QFile file(QStringLiteral(QUILMO_MANUAL_PAGE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", QUILMO_MANUAL_PAGE);
    return QString::fromUtf8(file.readAll());
}

} // namespace

void ManualPageTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("groff")).isEmpty())
        QSKIP("groff is not installed (scripts/setup.sh --tests installs it)");
}

void ManualPageTest::literalsHoldNoPlaceToBreak()
{
    const QList<Literal> literals = literalsOfPage(manualPage());
    QVERIFY(literals.size() > 40); // the page was read
    QStringList breakable;
    for (const Literal &literal : literals) {
        if (literal.breakable)
            breakable << QStringLiteral("line %1: %2").arg(literal.line).arg(literal.text);
    }
    // "\-" for a hyphen, "\ " for a blank, or the lines between .nf and .fi
    QVERIFY2(breakable.isEmpty(), qPrintable(breakable.join(u'\n')));
}

void ManualPageTest::literalsStayWholeOnTheScreen_data()
{
    QTest::addColumn<int>("columns");
    QTest::newRow("60 columns") << 60;
    QTest::newRow("80 columns") << 80;
    QTest::newRow("120 columns") << 120;
}

void ManualPageTest::literalsStayWholeOnTheScreen()
{
    QFETCH(int, columns);
    QProcess groff;
    const QString width = QString::number(columns) + u'n';
    // As man lays it out for a terminal of that width; plain text, without bold or underline.
    groff.start(QStringLiteral("groff"), {"-man", "-Tutf8", "-P-cbu", "-rLL=" + width,
                                          "-rLT=" + width, QStringLiteral(QUILMO_MANUAL_PAGE)});
    QVERIFY(groff.waitForFinished(20000));
    QCOMPARE(groff.exitCode(), 0);
    QStringList screen = QString::fromUtf8(groff.readAllStandardOutput()).split(u'\n');
    for (QString &line : screen) {
        QVERIFY2(line.size() <= columns, qPrintable(line));
        line = line.simplified();
    }
    QStringList split;
    for (const Literal &literal : literalsOfPage(manualPage())) {
        const QString text = literal.text.simplified();
        if (std::none_of(screen.cbegin(), screen.cend(),
                         [&text](const QString &line) { return line.contains(text); }))
            split << QStringLiteral("line %1: %2").arg(literal.line).arg(text);
    }
    QVERIFY2(split.isEmpty(), qPrintable(split.join(u'\n')));
}

QTEST_GUILESS_MAIN(ManualPageTest)
#include "ManualPageTest.moc"
