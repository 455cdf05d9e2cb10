// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/database/DatabaseFile.h"
#include "core/database/Memories.h"

#include <QStringListModel>

#include <functional>
#include <optional>

// The frequency database as a document: its lines in frequency order (a model any list can
// show), the file they come from and go to, and whether they changed since. A file read only in
// part is kept whole as NAME.bak by the next save before it is replaced. Each step that can fail
// says why in the system's words; the window tells the user and asks the questions.
class DatabaseDocument {
public:
    explicit DatabaseDocument(QString fileName);

    QStringListModel &model() { return m_model; }
    QStringList lines() const { return m_model.stringList(); }
    const QString &fileName() const { return m_fileName; }
    bool changed() const { return m_changed; }

    // A line by the rule of storing; false when it was not added (see storingRow).
    bool store(const QString &line);
    // Memories by the same rule, in one change.
    StoringCount store(const QList<Memory> &memories,
                       const std::function<QString(long double)> &frequencyText);
    // Removes the rows (in any order, doubled or not).
    void remove(QList<int> rows);

    // The file's lines replace the document's, unchanged from then on; a file that could not be
    // created or opened leaves the document as it was, one read only part way gives the lines
    // before the failure and keeps the changed flag.
    DatabaseFileReading load();

    struct Saving {
        enum Failure { None, NoBackup, NotWritten };
        Failure failure = None;
        QString reason;
        explicit operator bool() const { return failure == None; }
    };
    Saving save();
    // The changes are given up: the window closes without saving them.
    void discardChanges() { m_changed = false; }

    // Unsaved lines kept beside the file when the run ends without questions, for the next
    // start to offer; false, with the reason in error, when they could not be kept.
    QString unsavedFileName() const { return m_fileName + QStringLiteral(".unsaved"); }
    bool keepUnsaved(QString *error) const;
    // What the last run kept, when it kept anything.
    std::optional<DatabaseFileReading> keptUnsaved() const;
    // The kept lines replace the document's, changed and not saved; the file is dropped either
    // way once the user answered.
    void takeBack(const QStringList &lines);
    void dropKeptUnsaved() const;

private:
    QString m_fileName;
    QStringListModel m_model;
    bool m_changed = false;
    bool m_keepOriginal = false; // the file was read in part and not yet kept beside it
};
