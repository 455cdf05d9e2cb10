// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/database/DatabaseDocument.h"

#include <QWidget>

class Dialogs;
class FrequencyEntry;
class NumberConverter;
class QLabel;
class QListView;
class QPushButton;
class TDdsChip;
struct DatabasePlacement;

// The frequency database's window: it lists the document's frequencies with their description,
// stores Freq1, recalls a line by a double-click, and tells what the document's file steps did.
class TFrequencyDataBase : public QWidget {
    Q_OBJECT
public:
    TFrequencyDataBase(TDdsChip &chip, const NumberConverter &numbers, FrequencyEntry &entry,
                       Dialogs &dialogs, DatabasePlacement &placement, QString fileName,
                       QWidget *parent = nullptr);

    void AddRecord(long double frequency, const QString &description);

    // The window whose hint setting this one takes over each time it becomes active.
    void setHintSource(const QWidget *source) { m_hintSource = source; }
    void FormActivate();

    QStringList lines() const { return m_document.lines(); }
    bool Changed() const { return m_document.changed(); }

    void ButtonDbAddClick();
    void Database1Click();
    void ListBoxDblClick();
    void ButtonDeleteClick();
    void SelectAfterDelete(int index);
    // Both return false when the file could not be read or written; the user has been told. A
    // file read only in part is told of once by the load and kept as NAME.bak by the next save
    // before it is replaced.
    bool ButLoadClick();
    bool ButSaveClick();
    // The database from a CSV or Gqrx bookmarks file, added by the rule of storing, and out to
    // one; false when nothing was chosen, the file could not be read or written, or it was
    // refused whole.
    bool ImportClick();
    bool ExportClick();
    void FormCloseQuery(bool &canClose);

    // The end of a run that cannot wait for an answer (a signal from the system): records the
    // placement and keeps unsaved entries in a file beside the database, from where the next
    // start offers them back. False, with the reason in error, when they could not be kept.
    bool keepUnsaved(QString *error);
    // Asks once whether to take back the entries kept at the end of the last run.
    void offerUnsaved();
    QString unsavedFileName() const { return m_document.unsavedFileName(); }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildPanels();
    void recordPlacement();
    void showRecordCount();
    void reportFileError(const QString &what, const QString &reason);

    QListView *m_list;
    QLabel *m_recordCount;
    QPushButton *m_closeButton;
    QPushButton *m_loadButton;
    QPushButton *m_saveButton;
    QPushButton *m_deleteButton;
    const QWidget *m_hintSource = nullptr;

    TDdsChip &m_chip;
    const NumberConverter &m_numbers;
    FrequencyEntry &m_entry;
    Dialogs &m_dialogs;
    DatabasePlacement &m_placement;
    DatabaseDocument m_document;
    bool m_ending = false; // the run is being ended without questions
};
