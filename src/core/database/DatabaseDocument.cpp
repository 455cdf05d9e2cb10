// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/DatabaseDocument.h"

#include "core/database/DatabaseText.h"
#include "core/files/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

DatabaseDocument::DatabaseDocument(QString fileName) : m_fileName(std::move(fileName)) {}

bool DatabaseDocument::store(const QString &line)
{
    const std::optional<qsizetype> row = storingRow(lines(), line);
    if (!row)
        return false;
    m_model.insertRows(static_cast<int>(*row), 1);
    m_model.setData(m_model.index(static_cast<int>(*row)), line);
    m_changed = true;
    return true;
}

StoringCount DatabaseDocument::store(const QList<Memory> &memories,
                                     const std::function<QString(long double)> &frequencyText)
{
    QStringList stored = lines();
    const StoringCount count = storeMemories(stored, memories, frequencyText);
    if (count.added > 0) {
        m_model.setStringList(stored);
        m_changed = true;
    }
    return count;
}

void DatabaseDocument::remove(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the last towards the first, a run of neighbours at a time.
    for (qsizetype end = rows.size(); end > 0;) {
        qsizetype start = end - 1;
        while (start > 0 && rows[start - 1] == rows[start] - 1)
            --start;
        m_model.removeRows(rows[start], static_cast<int>(end - start));
        end = start;
    }
    if (!rows.isEmpty())
        m_changed = true;
}

DatabaseFileReading DatabaseDocument::load()
{
    DatabaseFileReading reading = readDatabaseFile(m_fileName);
    if (reading.failure == DatabaseFileReading::NotCreated ||
        reading.failure == DatabaseFileReading::NotOpened)
        return reading;
    m_model.setStringList(reading.lines);
    m_keepOriginal = reading.readInPart();
    if (reading.failure == DatabaseFileReading::None)
        m_changed = false;
    return reading;
}

DatabaseDocument::Saving DatabaseDocument::save()
{
    QString error;
    if (m_keepOriginal && !keepBackup(m_fileName, &error))
        return {Saving::NoBackup, error};
    if (!writeDatabaseFile(m_fileName, lines(), &error))
        return {Saving::NotWritten, error};
    m_keepOriginal = false;
    m_changed = false;
    return {};
}

bool DatabaseDocument::keepUnsaved(QString *error) const
{
    return !m_changed || writeDatabaseFile(unsavedFileName(), lines(), error);
}

std::optional<DatabaseFileReading> DatabaseDocument::keptUnsaved() const
{
    if (!QFileInfo::exists(unsavedFileName()))
        return std::nullopt;
    return readDatabaseFile(unsavedFileName());
}

void DatabaseDocument::takeBack(const QStringList &lines)
{
    m_model.setStringList(lines);
    m_changed = true;
}

void DatabaseDocument::dropKeptUnsaved() const
{
    QFile::remove(unsavedFileName());
}
