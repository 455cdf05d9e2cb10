// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/TextLines.h"

#include "core/files/AtomicFile.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

constexpr QChar ByteOrderMark(0xfeff);

// 0x80 to 0x9F; every other byte is the character of the same number.
constexpr std::array<char16_t, 32> Windows1252High{
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

QString windows1252Text(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = windows1252Character(byte);
    return text;
}

// A surrogate without its other half, which UTF-16 lets through, as the replacement character:
// UTF-8 cannot write it, and a save and a load would change the line.
void replaceLoneSurrogates(QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

bool isEndOrWhiteSpace(QChar c, QStringView endCharacters)
{
    return endCharacters.contains(c) || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Where the text ends, and whether more text follows there.
template <typename Text, typename IsEnd, typename IsEndOrBlank>
std::pair<qsizetype, bool> textEnd(const Text &text, IsEnd isEnd, IsEndOrBlank isEndOrBlank)
{
    const auto end = std::find_if(text.begin(), text.end(), isEnd);
    return {end - text.begin(), !std::all_of(end, text.end(), isEndOrBlank)};
}

} // namespace

QChar windows1252Character(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x80 && value < 0xa0 ? QChar(Windows1252High[value - 0x80]) : QChar(value);
}

DecodedText decodedText(QByteArrayView bytes, QStringView endCharacters)
{
    DecodedText decoded;
    const bool utf16le = bytes.startsWith("\xff\xfe");
    if (utf16le || bytes.startsWith("\xfe\xff")) {
        QStringDecoder utf16(utf16le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                             QStringConverter::Flag::Stateless);
        decoded.text = utf16(bytes.sliced(2));
        replaceLoneSurrogates(decoded.text);
        const auto [end, more] = textEnd(
            decoded.text, [&](QChar c) { return endCharacters.contains(c); },
            [&](QChar c) { return isEndOrWhiteSpace(c, endCharacters); });
        decoded.text.truncate(end);
        decoded.endedEarly = more;
    } else {
        // The end characters are ASCII: in UTF-8 and in Windows-1252 each is its own byte, so
        // the text ends before it is decoded, and what follows the end decides nothing.
        const auto [end, more] = textEnd(
            bytes, [&](char b) { return endCharacters.contains(QLatin1Char(b)); },
            [&](char b) { return isEndOrWhiteSpace(QLatin1Char(b), endCharacters); });
        decoded.endedEarly = more;
        QByteArrayView text = bytes.first(end);
        if (text.startsWith("\xef\xbb\xbf"))
            text = text.sliced(3);
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        decoded.text = utf8(text);
        if (utf8.hasError())
            decoded.text = windows1252Text(text);
    }
    qsizetype marks = 0;
    while (marks < decoded.text.size() && decoded.text[marks] == ByteOrderMark)
        ++marks;
    decoded.text.remove(0, marks);
    return decoded;
}

bool looksLikeText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        return !decodedText(bytes).text.contains(QChar(0));
    if (bytes.contains('\0'))
        return false;
    constexpr qsizetype Sample = 64 * 1024;
    const QByteArrayView sample = bytes.first(std::min(bytes.size(), Sample));
    const auto controls = std::count_if(sample.begin(), sample.end(), [](char b) {
        const auto value = static_cast<unsigned char>(b);
        return (value < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\x1a') ||
               value == 0x7f;
    });
    // Random bytes hold one in nine; a text file holds next to none.
    return controls * 32 <= sample.size();
}

TextFileLines textFileLines(QByteArrayView bytes, QStringView endCharacters, int maxLength)
{
    const DecodedText decoded = decodedText(bytes, endCharacters);
    const QStringView text = decoded.text;
    TextFileLines result;
    result.partial.endedEarly = decoded.endedEarly;
    const qsizetype end = text.size();
    qsizetype start = 0;
    while (start < end) {
        qsizetype stop = start;
        while (stop < end && text[stop] != u'\r' && text[stop] != u'\n')
            ++stop;
        const QString line = text.sliced(start, stop - start).toString();
        result.lines << firstCharacters(line, maxLength);
        if (result.lines.back().size() < line.size())
            ++result.partial.cutLines;
        if (stop + 1 < end && text[stop] == u'\r' && text[stop + 1] == u'\n')
            ++stop;
        start = stop + 1;
    }
    return result;
}

QStringList textLines(QByteArrayView bytes, QStringView endCharacters, int maxLength)
{
    return textFileLines(bytes, endCharacters, maxLength).lines;
}

QString partialReadMessage(const QString &file, const QString &path, const QString &read,
                           const PartialRead &partial, const QString &endCharacters)
{
    QString message =
        QCoreApplication::translate("TextLines", "Only part of %1 %2 could be read: %3.")
            .arg(file, path, read);
    if (partial.endedEarly)
        message += QCoreApplication::translate(
                       "TextLines", " The text ends at %1; what follows it was not read.")
                       .arg(endCharacters);
    if (partial.cutLines == 1)
        message +=
            QCoreApplication::translate("TextLines", " 1 line longer than %1 characters was cut.")
                .arg(MaxLineLength);
    else if (partial.cutLines > 1)
        message += QCoreApplication::translate("TextLines",
                                               " %1 lines longer than %2 characters were cut.")
                       .arg(partial.cutLines)
                       .arg(MaxLineLength);
    return message +
           QCoreApplication::translate(
               "TextLines", "\rThe whole file is kept as %1 before QUILMO writes over it.")
               .arg(backupName(path));
}

QString firstCharacters(const QString &text, qsizetype count)
{
    qsizetype units = 0;
    for (qsizetype characters = 0; characters < count && units < text.size(); ++characters)
        units += text[units].isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return text.left(units);
}

QByteArray crlfText(const QStringList &lines)
{
    QByteArray text;
    for (const QString &line : lines) {
        text += line.toUtf8();
        text += "\r\n";
    }
    return text;
}
