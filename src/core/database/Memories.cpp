// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/Memories.h"

#include "core/database/DatabaseText.h"
#include "core/files/TextLines.h"
#include "core/tuning/NumberText.h"

#include <QCoreApplication>
#include <QSet>

#include <limits>
#include <optional>

namespace {

// A line of the list as an entry, or nothing when its frequency cannot be read.
std::optional<Memory> memoryOfLine(const QString &line)
{
    // The database's own texts write either separator; a comma reads as the point.
    const QString field = FrequencyField(line);
    const std::optional<long double> frequency = decimalOf(field);
    if (field.isEmpty() || !frequency || !isMemoryFrequency(*frequency))
        return std::nullopt;
    // The name follows the three blanks after the number, as the list keeps it.
    return Memory{*frequency, line.mid(line.indexOf(field) + field.size() + 3)};
}

// What makes two lines the same entry: the frequency's value, whatever text it was written in,
// and the name, letter case aside.
QString entryKey(const QString &line)
{
    const std::optional<Memory> memory = memoryOfLine(normalisedDatabaseLine(line));
    if (!memory)
        return {};
    QString name = memory->name;
    for (QChar &c : name) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return QString::number(double(memory->frequency), 'g', 17) + u'\0' + name;
}

} // namespace

bool isMemoryFrequency(long double frequency)
{
    return frequency >= 0 && frequency <= HighestMemoryFrequency; // false for NaN too
}

QStringList memoryFileLines(const QByteArray &text)
{
    return textLines(text, {}, std::numeric_limits<int>::max());
}

MemoryExport memoriesOfDatabase(const QStringList &lines)
{
    MemoryExport result;
    for (const QString &line : lines) {
        if (const std::optional<Memory> memory = memoryOfLine(line))
            result.memories << *memory;
        else
            ++result.leftOut;
    }
    return result;
}

StoringCount storeMemories(QStringList &lines, const QList<Memory> &memories,
                           const std::function<QString(long double)> &frequencyText)
{
    QSet<QString> present;
    for (const QString &line : lines)
        present.insert(entryKey(line));
    present.remove(QString()); // lines without a frequency are no entry's double
    StoringCount count;
    for (const Memory &memory : memories) {
        // In the form a load of the saved file gives it, so that importing the same file again
        // after Save and Load finds every entry present.
        const QString line =
            normalisedDatabaseLine(databaseLine(frequencyText(memory.frequency), memory.name));
        const QString key = entryKey(line);
        const std::optional<qsizetype> row = storingRow(lines, line);
        if (!row || present.contains(key)) {
            ++count.duplicates;
            continue;
        }
        present.insert(key);
        lines.insert(*row, line);
        ++count.added;
    }
    return count;
}

QString importReport(const StoringCount &count, const MemoryReading &reading)
{
    QString report =
        QCoreApplication::translate("Memories", "%1 added, %2 skipped as duplicates, %3 refused.")
            .arg(count.added)
            .arg(count.duplicates)
            .arg(reading.refused);
    if (reading.memories.isEmpty() && reading.refused == 0)
        report += QCoreApplication::translate("Memories", "\rThe file holds no frequencies.");
    if (reading.refused > 0)
        report += QCoreApplication::translate("Memories", "\rThe first refused line is line %1.")
                      .arg(reading.firstRefusedLine);
    return report;
}
