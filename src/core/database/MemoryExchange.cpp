// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/MemoryExchange.h"

#include "core/database/CsvMemories.h"
#include "core/database/GqrxBookmarks.h"
#include "core/files/TextLines.h"

#include <QCoreApplication>
#include <QFile>

MemoryReading readMemories(const QByteArray &text)
{
    if (!looksLikeText(text)) {
        MemoryReading reading;
        reading.notText = true;
        return reading;
    }
    return looksLikeGqrxBookmarks(text) ? readGqrxBookmarks(text) : readCsvMemories(text);
}

bool refusedWhole(const MemoryReading &reading)
{
    const qsizetype read = reading.memories.size();
    return reading.notText || read * 10 < read + reading.refused;
}

QString refusalReport(const MemoryReading &reading, const QString &fileName)
{
    if (reading.notText)
        return QCoreApplication::translate("MemoryExchange",
                                           "The file %1 was not imported: it is not a text file.")
            .arg(fileName);
    return QCoreApplication::translate("MemoryExchange",
                                       "The file %1 was not imported: only %2 of its %3 lines "
                                       "could be read as a frequency and a name.")
        .arg(fileName)
        .arg(reading.memories.size())
        .arg(reading.memories.size() + reading.refused);
}

QByteArray memoriesText(MemoryFormat format, const QList<Memory> &memories)
{
    switch (format) {
    case MemoryFormat::Csv:
        return csvMemoriesText(memories);
    case MemoryFormat::Gqrx:
        return gqrxBookmarksText(memories);
    }
    return {};
}

std::optional<QByteArray> readMemoryFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    return text;
}

QString exportReport(const MemoryExport &exported, const QString &fileName)
{
    QString report = QCoreApplication::translate("MemoryExchange", "%1 exported to %2.")
                         .arg(exported.memories.size())
                         .arg(fileName);
    if (exported.leftOut == 1)
        report += QCoreApplication::translate("MemoryExchange",
                                              "\r1 left out: its frequency could not be read.");
    else if (exported.leftOut > 1)
        report += QCoreApplication::translate("MemoryExchange",
                                              "\r%1 left out: their frequency could not be read.")
                      .arg(exported.leftOut);
    return report;
}
