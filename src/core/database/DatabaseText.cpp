// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/DatabaseText.h"

#include "core/TextOrder.h"
#include "core/files/TextLines.h"

#include <algorithm>

namespace {

constexpr QLatin1String Gap("   ");

bool isFieldCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u',' || c == u'.';
}

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

} // namespace

QString blankedControls(QString text)
{
    for (QChar &c : text) {
        // The C1 controls other than NEL stay: they are the bytes Windows-1252 leaves undefined,
        // and an old file must not lose them.
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || u == 0x85 || u == 0x2028 || u == 0x2029)
            c = u' ';
    }
    return text;
}

QString databaseLine(const QString &frequencyText, const QString &description)
{
    return frequencyText.rightJustified(FrequencyFieldWidth, u' ') + Gap +
           firstCharacters(blankedControls(description), MaxDescriptionLength);
}

QString FrequencyField(QStringView line)
{
    qsizetype start = 0;
    while (start < line.size() && line[start] == u' ')
        ++start;
    qsizetype end = start;
    while (end < line.size() && isFieldCharacter(line[end]))
        ++end;
    return line.mid(start, end - start).toString();
}

QString normalisedDatabaseLine(QStringView line)
{
    QString rest = blankedControls(line.toString());
    const QString field = FrequencyField(rest);
    if (!field.isEmpty())
        rest.remove(rest.indexOf(field), field.size()); // where it stands: after the blanks
    qsizetype blanks = 0;
    while (rest.size() - blanks > 1 && rest[blanks] == u' ')
        ++blanks;
    return field.rightJustified(FrequencyFieldWidth, u' ') + Gap + rest.mid(blanks);
}

TextFileLines databaseTextLines(const QByteArray &text)
{
    return textFileLines(text, u"\x1a", MaxLineLength);
}

QStringList databaseFileLines(const QByteArray &text)
{
    return databaseTextLines(text).lines;
}

QByteArray databaseFileText(const QStringList &lines)
{
    return crlfText(lines);
}

bool databaseOrder(const QString &a, const QString &b)
{
    return caseBlindLess(a, b);
}

std::optional<qsizetype> storingRow(const QStringList &lines, const QString &line)
{
    const auto [first, last] = std::equal_range(lines.begin(), lines.end(), line, databaseOrder);
    const bool present = std::any_of(
        first, last, [&line](const QString &other) { return sameIgnoringCase(line, other); });
    if (present)
        return std::nullopt;
    return last - lines.begin();
}

bool sameIgnoringCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i].unicode()) != asciiLower(b[i].unicode()))
            return false;
    }
    return true;
}
