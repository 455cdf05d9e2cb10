// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/IniFile.h"

#include "core/files/AtomicFile.h"
#include "core/files/TextLines.h"

#include <QFile>

#include <algorithm>

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Decimal with an optional sign, or "0x" and hexadecimal digits; nothing else.
std::optional<qint64> integerText(QStringView text)
{
    text = text.trimmed();
    int base = 10;
    bool negative = false;
    if (text.size() > 2 && text.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        text = text.mid(2);
    } else if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    constexpr qint64 Beyond = qint64{1} << 40; // far outside every range read here
    qint64 value = 0;
    for (const QChar c : text) {
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - u'0'
                          : base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f'
                              ? c.toLower().unicode() - u'a' + 10
                              : -1;
        if (digit < 0)
            return std::nullopt;
        value = std::min(value * base + digit, Beyond);
    }
    return negative ? -value : value;
}

} // namespace

IniFile IniFile::fromContents(const QByteArray &contents)
{
    IniFile ini;
    ini.parse(contents);
    return ini;
}

std::optional<IniFile> IniFile::load(const QString &path, QString *error)
{
    IniFile ini(path);
    QFile file(path);
    if (!file.exists())
        return ini;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    ini.parse(data);
    return ini;
}

void IniFile::parse(QByteArrayView data)
{
    // An editor's UTF-8 byte order mark would hide the first section; a save writes none.
    while (data.startsWith("\xef\xbb\xbf"))
        data = data.sliced(3);
    // The file's first line break tells how it ends its lines; a save keeps that.
    const qsizetype firstBreak = data.indexOf('\n');
    m_lineEnd = firstBreak > 0 && data[firstBreak - 1] == '\r' ? "\r\n" : "\n";
    QList<QByteArray> raw = data.toByteArray().split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast(); // the end of the last line, not a line of its own
    for (QByteArray &line : raw) {
        while (line.endsWith('\r'))
            line.chop(1);
        m_lines.append(makeLine(std::move(line)));
    }
}

IniFile::Line IniFile::makeLine(QByteArray raw)
{
    Line line{std::move(raw), {}, {}};
    const QByteArray trimmed = line.raw.trimmed();
    if (trimmed.startsWith('[')) {
        const qsizetype close = trimmed.indexOf(']');
        if (close > 0)
            line.section = QString::fromUtf8(trimmed.mid(1, close - 1)).trimmed();
    } else if (!trimmed.startsWith(';') && !trimmed.startsWith('#')) {
        const qsizetype equals = trimmed.indexOf('=');
        if (equals > 0)
            line.key = QString::fromUtf8(trimmed.left(equals)).trimmed();
    }
    return line;
}

qsizetype IniFile::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (!m_lines[i].section.isEmpty() && sameName(m_lines[i].section, section))
            return i;
    }
    return -1;
}

qsizetype IniFile::findKey(qsizetype sectionLine, const QString &key) const
{
    for (qsizetype i = sectionLine + 1; i < m_lines.size() && m_lines[i].section.isEmpty(); ++i) {
        if (!m_lines[i].key.isEmpty() && sameName(m_lines[i].key, key))
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const qsizetype sectionLine = findSection(section);
    if (sectionLine < 0)
        return std::nullopt;
    const qsizetype keyLine = findKey(sectionLine, key);
    if (keyLine < 0)
        return std::nullopt;
    const QByteArray &raw = m_lines[keyLine].raw;
    return QString::fromUtf8(raw.mid(raw.indexOf('=') + 1)).trimmed();
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    return firstCharacters(value(section, key).value_or(defaultValue), MaxTextLength);
}

qint16 IniFile::readInteger(const QString &section, const QString &key, qint16 defaultValue) const
{
    const std::optional<QString> text = value(section, key);
    if (!text)
        return defaultValue;
    const std::optional<qint64> number = integerText(firstCharacters(*text, MaxTextLength));
    if (!number || *number < -32768 || *number > 32767)
        return defaultValue;
    return static_cast<qint16>(*number);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    const std::optional<QString> text = value(section, key);
    if (!text)
        return defaultValue;
    const std::optional<qint64> number = integerText(firstCharacters(*text, MaxTextLength));
    return number ? *number != 0 : defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Line line = makeLine((key + u'=' + value).toUtf8());
    qsizetype sectionLine = findSection(section);
    if (sectionLine < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().raw.trimmed().isEmpty())
            m_lines.append(makeLine({}));
        m_lines.append(makeLine((u'[' + section + u']').toUtf8()));
        m_lines.append(std::move(line));
        return;
    }
    if (const qsizetype keyLine = findKey(sectionLine, key); keyLine >= 0) {
        // Keep the key's spelling as the user wrote it.
        const QByteArray &old = m_lines[keyLine].raw;
        m_lines[keyLine] = makeLine(old.left(old.indexOf('=') + 1) + value.toUtf8());
        return;
    }
    // After the section's last setting, so that blank lines before the next section stay.
    qsizetype insertAt = sectionLine + 1;
    for (qsizetype i = sectionLine + 1; i < m_lines.size() && m_lines[i].section.isEmpty(); ++i) {
        if (!m_lines[i].raw.trimmed().isEmpty())
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, std::move(line));
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeSection(const QList<std::pair<IntegerSetting, int>> &rows)
{
    const bool defaults = std::all_of(rows.cbegin(), rows.cend(), [](const auto &row) {
        return row.second == row.first.defaultValue;
    });
    if (rows.isEmpty() || !takes(rows.front().first, defaults))
        return;
    for (const auto &[setting, value] : rows)
        writeInteger(setting.section, setting.key, value);
}

void IniFile::writeSection(const QList<std::pair<TextSetting, QString>> &rows, bool defaults)
{
    if (rows.isEmpty() || !takes(rows.front().first, defaults))
        return;
    for (const auto &[setting, value] : rows)
        writeString(setting.section, setting.key, value);
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::contents() const
{
    QByteArray data;
    for (const Line &line : m_lines)
        data += line.raw + m_lineEnd;
    return data;
}

bool IniFile::save(QString *error) const
{
    return writeFileAtomically(m_path, contents(), error);
}
