// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/database/DatabaseDocument.h"

#include "QtPrinters.h"
#include "ReadOnlyFolder.h"
#include "core/database/DatabaseText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Document : public ::testing::Test {
protected:
    const QString Net = databaseLine("3703,000", "Net");
    const QString Ft8 = databaseLine("14074,000", "FT8");
    QTemporaryDir folder;
    QString path = folder.filePath("quilmo.DB");
    DatabaseDocument document{path};

    void write(const QString &file, const QByteArray &bytes) const
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static QByteArray read(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(none)");
    }
};

TEST_F(Document, ChangesUntilSavedAndOnlyByWhatItReallyTakes)
{
    ASSERT_EQ(document.load().failure, DatabaseFileReading::None);
    EXPECT_FALSE(document.changed());

    EXPECT_TRUE(document.store(Ft8));
    EXPECT_TRUE(document.store(Net));
    EXPECT_EQ(document.lines(), (QStringList{Net, Ft8})) << "in frequency order";
    EXPECT_TRUE(document.changed());
    ASSERT_TRUE(document.save());
    EXPECT_FALSE(document.changed());
    EXPECT_EQ(read(path), (Net + "\r\n" + Ft8 + "\r\n").toLatin1());

    EXPECT_FALSE(document.store(Net)) << "the same line twice";
    document.remove({});
    EXPECT_FALSE(document.changed());
    const StoringCount count =
        document.store(QList<Memory>{{3703, "Net"}}, [](long double) { return "3703,000"; });
    EXPECT_EQ(count.added, 0);
    EXPECT_FALSE(document.changed()) << "an import that adds nothing";
}

TEST_F(Document, RemovesRowsInAnyOrder)
{
    for (const char *f : {"1000", "2000", "3000", "4000", "5000"})
        document.store(databaseLine(f, ""));
    document.remove({4, 0, 1, 3});
    EXPECT_EQ(document.lines(), (QStringList{databaseLine("3000", "")}));
    EXPECT_TRUE(document.changed());
}

// What a save would lose stays in the .bak file, made once, by the first save.
TEST_F(Document, AFileReadInPartIsKeptWholeBeforeTheFirstSave)
{
    const QByteArray original = (Net + "\r\n\x1a" + Ft8 + "\r\n").toLatin1();
    write(path, original);
    const DatabaseFileReading reading = document.load();
    EXPECT_EQ(reading.failure, DatabaseFileReading::None);
    EXPECT_TRUE(reading.partial);
    EXPECT_EQ(document.lines(), (QStringList{Net}));

    ASSERT_TRUE(document.save());
    EXPECT_EQ(read(path + ".bak"), original);
    document.store(Ft8);
    ASSERT_TRUE(document.save());
    EXPECT_EQ(read(path + ".bak"), original) << "the second save keeps no new copy";
}

TEST_F(Document, AFileThatCannotBeOpenedLeavesTheDocumentAsItWas)
{
    document.store(Net);
    ASSERT_TRUE(QDir(folder.path()).mkdir("quilmo.DB"));
    EXPECT_EQ(document.load().failure, DatabaseFileReading::NotOpened);
    EXPECT_EQ(document.lines(), (QStringList{Net}));
    EXPECT_TRUE(document.changed());
}

TEST_F(Document, AFailedSaveSaysWhyAndStaysChanged)
{
    const QString inside = folder.filePath("locked/quilmo.DB");
    ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
    DatabaseDocument locked(inside);
    locked.load();
    locked.store(Net);
    const ReadOnlyFolder readOnly(folder.filePath("locked"));
    if (!readOnly.isLocked())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    const DatabaseDocument::Saving saving = locked.save();
    EXPECT_EQ(saving.failure, DatabaseDocument::Saving::NotWritten);
    EXPECT_FALSE(saving.reason.isEmpty());
    EXPECT_TRUE(locked.changed());
}

TEST_F(Document, AFailedBackupSavesNothing)
{
    const QString inside = folder.filePath("locked/quilmo.DB");
    ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
    write(inside, "    3703,000   Net\r\n\x1a tail");
    DatabaseDocument locked(inside);
    locked.load();
    locked.store(Ft8);
    const ReadOnlyFolder readOnly(folder.filePath("locked"));
    if (!readOnly.isLocked())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_EQ(locked.save().failure, DatabaseDocument::Saving::NoBackup);
    EXPECT_EQ(read(inside), "    3703,000   Net\r\n\x1a tail");
    EXPECT_TRUE(locked.changed());
}

// An end without questions keeps the changes beside the file; the next start takes them back.
TEST_F(Document, UnsavedChangesAreKeptForTheNextStart)
{
    document.load();
    QString error;
    EXPECT_TRUE(document.keepUnsaved(&error));
    EXPECT_FALSE(QFile::exists(document.unsavedFileName())) << "nothing to keep";
    EXPECT_FALSE(document.keptUnsaved());

    document.store(Net);
    ASSERT_TRUE(document.keepUnsaved(&error)) << error.toStdString();

    DatabaseDocument next(path);
    next.load();
    const std::optional<DatabaseFileReading> kept = next.keptUnsaved();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->lines, (QStringList{Net}));
    next.takeBack(kept->lines);
    EXPECT_EQ(next.lines(), (QStringList{Net}));
    EXPECT_TRUE(next.changed()) << "not saved until the user saves";
    next.dropKeptUnsaved();
    EXPECT_FALSE(QFile::exists(next.unsavedFileName()));
    EXPECT_EQ(read(path), QByteArray()) << "the database file itself is untouched";
}

} // namespace
