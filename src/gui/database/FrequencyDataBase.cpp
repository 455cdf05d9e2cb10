// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/FrequencyDataBase.h"

#include "core/Dialogs.h"
#include "core/chip/DdsChip.h"
#include "core/database/DatabaseFile.h"
#include "core/database/DatabasePlacement.h"
#include "core/database/DatabaseText.h"
#include "core/database/MemoryExchange.h"
#include "core/files/AtomicFile.h"
#include "core/files/TextLines.h"
#include "core/tuning/NumberConverter.h"
#include "gui/inputs/MnemonicClick.h"
#include "gui/inputs/PixelFont.h"
#include "gui/shell/HintSwitch.h"
#include "gui/shell/WindowPlacement.h"
#include "gui/tuning/FrequencyEntry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The frequency database window. buildPanels lays out a heading strip, a list shown in
// fixed-height rows over the DatabaseDocument's model, and a button strip; FormCreate then sizes
// and places the window from DatabasePlacement and loads the file. Each command reads or changes
// m_document, then refreshes the record label through showRecordCount, and reports file failures
// through Dialogs. Closing goes through FormCloseQuery, which records the placement and may offer
// to save. keepUnsaved and offerUnsaved carry unsaved lines over a run that the system ends;
// m_ending stops offerUnsaved from acting once keepUnsaved has run.
constexpr QSize DesignedSize(238, 275);
// The height of one list line in pixels. RowDelegate and WholeRows both use it, so the list's
// height is a whole number of lines.
constexpr int RowHeight = 16;
constexpr QSize MinimumSize(232, 150); // the right edge of "&Del" plus 10 pixels
// The one tooltip shared by the window and both panels. tr runs on each call, so the text follows
// the language that is loaded at that moment.
QString hint()
{
    return TFrequencyDataBase::tr("The frequency data base");
}

// The formats offered for an export, in the order the file dialog lists them.
struct ExportFormat {
    MemoryFormat format;
    // Untranslated source text; exportFilters translates it in the same context that
    // QT_TRANSLATE_NOOP marked it with.
    const char *filter;
};
constexpr ExportFormat ExportFormats[] = {
    {MemoryFormat::Csv, QT_TRANSLATE_NOOP("TFrequencyDataBase", "CSV files (*.csv)")},
    {MemoryFormat::Gqrx, QT_TRANSLATE_NOOP("TFrequencyDataBase", "Gqrx bookmarks (*.csv)")}};

// The filters keep the order of ExportFormats, so the index of the filter the user picks is also
// the index of its format.
QStringList exportFilters()
{
    QStringList filters;
    for (const ExportFormat &format : ExportFormats)
        filters << TFrequencyDataBase::tr(format.filter);
    return filters;
}

MemoryFormat exportFormat(int filter)
{
    // An index outside the table is clamped, not refused: -1 gives Csv and 5 gives the last entry.
    return ExportFormats[std::clamp(filter, 0, int(std::size(ExportFormats)) - 1)].format;
}

// An import tells the format by the file's contents.
QStringList importFilters()
{
    // A single combined filter is enough, because the reader tells CSV from bookmarks by the
    // file's contents.
    return {TFrequencyDataBase::tr("CSV files and Gqrx bookmarks (*.csv)"),
            TFrequencyDataBase::tr("All files (*)")};
}

QLabel *label(const QString &text, QWidget *parent, int x, int y)
{
    // The parent owns the label, and it sits at fixed pixel coordinates, not in a layout.
    auto *l = new QLabel(text, parent);
    l->move(x, y);
    return l;
}

// Every line RowHeight pixels high, whatever the font's own height.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The style decides the width and the height is fixed. With uniform item sizes set on the
        // list, this one size holds for every row.
        return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
    }
};

// Cuts the list's height down to whole lines, so that no line shows in part; the rest of its
// place stays empty. The list's frame and scroll bar are taken as they are at each change.
class WholeRows : public QObject {
public:
    // Parented to place, so it goes when place goes. It watches place, which the layout resizes,
    // and the viewport, whose size changes when a scroll bar comes or goes.
    WholeRows(QWidget &place, QListView &list) : QObject(&place), place(place), list(list)
    {
        place.installEventFilter(this);
        list.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // setGeometry below can send a Resize to the viewport while this call is still running;
        // the flag ignores that event, so fitting does not recurse.
        if (event->type() == QEvent::Resize && !fitting) {
            const QScopedValueRollback<bool> guard(fitting, true);
            // around is the frame plus any scroll bar. Example: list 204 high with a 200-high
            // viewport gives around 4; in a place 200 high, rows = (200 - 4) / 16 = 12, so the
            // list becomes 4 + 192 = 196 high and 4 pixels stay empty.
            const int around = list.height() - list.viewport()->height();
            // The max with 0 stops a place thinner than the frame from giving a negative row
            // count.
            const int rows = std::max(0, (place.height() - around) / RowHeight);
            list.setGeometry(0, 0, place.width(), around + rows * RowHeight);
        }
        // Returns false, so every event still reaches its widget after the fit.
        return false;
    }

private:
    QWidget &place;
    QListView &list;
    bool fitting = false;
};

QPushButton *button(const char *name, const QString &text, const QString &hint, QWidget *parent,
                    int x)
{
    // The parent panel owns the button. Each button sits on the same row, y 18 and 49 by 25, and
    // only x differs.
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setGeometry(x, 18, 49, 25);
    b->setAutoDefault(true); // Enter clicks it while it has the focus
    MnemonicClick::attach(*b);
    return b;
}

} // namespace

// buildPanels must come before FormCreate: FormCreate loads the file, and the load writes the
// record count into m_recordCount.
TFrequencyDataBase::TFrequencyDataBase(TDdsChip &chip, const NumberConverter &numbers,
                                       FrequencyEntry &entry, Dialogs &dialogs,
                                       DatabasePlacement &placement, QString fileName,
                                       QWidget *parent)
    : QWidget(parent, Qt::Window), m_chip(chip), m_numbers(numbers), m_entry(entry),
      m_dialogs(dialogs), m_placement(placement), m_document(std::move(fileName))
{
    setObjectName(QStringLiteral("FrequencyDataBase"));
    setWindowTitle(tr("Data base"));
    setToolTip(hint());
    setMinimumSize(MinimumSize);
    buildPanels();
    FormCreate();
}

void TFrequencyDataBase::buildPanels()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *headings = new QFrame;
    headings->setObjectName(QStringLiteral("Panel1"));
    headings->setToolTip(hint());
    headings->setFixedHeight(22);
    headings->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label(tr("Frequency"), headings, 41, 3);
    label(tr("Name"), headings, 124, 3);
    layout->addWidget(headings);

    auto *listPlace = new QWidget;
    m_list = new QListView(listPlace);
    m_list->setObjectName(QStringLiteral("ListBox"));
    m_list->setToolTip(tr("Doubleclick to set Freq1"));
    m_list->setAccessibleName(tr("Stored frequencies"));
    // The list shows the document's own model, so every store, remove or load through m_document
    // appears without copying.
    m_list->setModel(&m_document.model());
    // Extended selection lets Del remove several lines in one call.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // No edit triggers: lines change only through the document, never by typing in the list.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true); // fifty thousand lines stay quick
    m_list->setFont(pixelFont(QStringLiteral("Courier New"), 13));
    m_list->setItemDelegate(new RowDelegate(m_list));
    m_list->viewport()->setCursor(Qt::UpArrowCursor);
    connect(m_list, &QListView::doubleClicked, this, &TFrequencyDataBase::ListBoxDblClick);
    // The list is in no layout; WholeRows, owned by listPlace, sets its geometry on each resize.
    new WholeRows(*listPlace, *m_list);
    // Stretch 1 gives listPlace all the height the two fixed panels leave: 275 - 22 - 51 = 202 at
    // the designed size.
    layout->addWidget(listPlace, 1);

    auto *bottom = new QFrame;
    bottom->setObjectName(QStringLiteral("PanelDataBase"));
    bottom->setToolTip(hint());
    bottom->setFixedHeight(51);
    bottom->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label(tr("Records:"), bottom, 67, 2)->setToolTip(tr("Data bases number of records"));
    m_recordCount = label(QStringLiteral("0"), bottom, 131, 2);
    m_recordCount->setObjectName(QStringLiteral("Records"));
    m_recordCount->setMinimumWidth(60);
    m_closeButton = button("ButtonDbClose", tr("&Close"), tr("Close this window"), bottom, 7);
    m_loadButton = button("ButLoad", tr("&Load"), tr("Load database from file"), bottom, 62);
    m_saveButton = button("ButSave", tr("&Save"), tr("Save data base to file"), bottom, 117);
    m_deleteButton =
        button("ButtonDelete", tr("&Del"), tr("Delete selected record(s)"), bottom, 173);
    layout->addWidget(bottom);

    // close() goes through closeEvent, so the Close button also asks about unsaved changes.
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_loadButton, &QPushButton::clicked, this, &TFrequencyDataBase::ButLoadClick);
    connect(m_saveButton, &QPushButton::clicked, this, &TFrequencyDataBase::ButSaveClick);
    connect(m_deleteButton, &QPushButton::clicked, this, &TFrequencyDataBase::ButtonDeleteClick);
}

void TFrequencyDataBase::FormCreate()
{
    // -1 means no stored size. Each side falls back on its own: a stored width of 300 with a
    // height of -1 gives 300 by 275.
    resize(m_placement.DbWidth != -1 ? m_placement.DbWidth : DesignedSize.width(),
           m_placement.DbHeight != -1 ? m_placement.DbHeight : DesignedSize.height());
    // Only the Designed position uses the stored left and top; any other value centres the window.
    if (m_placement.DbPosition == DatabasePlacement::Designed) {
        moveFrameTo(*this, {m_placement.DbLeft, m_placement.DbTop});
    } else {
        centreOnScreen(*this);
    }
    // The window is built either way; it is shown only if the placement says it was visible.
    if (m_placement.DbVisible)
        show();
    // Loads the file at creation. The bool is dropped because failures have already been shown to
    // the user.
    ButLoadClick();
}

void TFrequencyDataBase::AddRecord(long double frequency, const QString &description)
{
    // The frequency is written by the chip's FreqToStr and joined with the description into one
    // line. The count is read back from the model, so it stays right whatever store did with the
    // line.
    m_document.store(databaseLine(m_chip.FreqToStr(frequency), description));
    showRecordCount();
}

void TFrequencyDataBase::ButtonDbAddClick()
{
    // std::nullopt on cancel stores nothing; an empty description that was confirmed still stores
    // a line.
    const std::optional<QString> description =
        m_dialogs.askText(tr("Please enter a description"), QString(), QString(), MaxLineLength);
    if (description)
        AddRecord(m_chip.Frequency1(), *description);
}

void TFrequencyDataBase::Database1Click()
{
    if (isMinimized())
        showNormal();
    else
        show();
    // A window already shown may lie behind the main window: the command brings it to the user.
    raise();
    activateWindow();
}

void TFrequencyDataBase::ListBoxDblClick()
{
    // Uses the current line, not the selection. With no current index, data() is invalid and the
    // string is empty.
    const QString line = m_list->currentIndex().data().toString();
    // A line whose frequency field does not parse as a decimal recalls nothing.
    if (const std::optional<long double> frequency = m_numbers.typedDecimal(FrequencyField(line)))
        m_entry.recallFreq1(*frequency);
}

void TFrequencyDataBase::ButtonDeleteClick()
{
    // The current row is taken before the removal, so the selection can land near where it was; -1
    // when there is none.
    const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
    QList<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedIndexes())
        rows << index.row();
    m_document.remove(rows);
    showRecordCount();
    // Refresh the count before reselecting, since both depend on the new row count.
    SelectAfterDelete(current);
}

// Focus goes back to the list even when it is now empty. Example: with 10 lines and row 9 current,
// deleting row 9 leaves 9 lines and row 9 is clamped to 8; -1 becomes 0.
void TFrequencyDataBase::SelectAfterDelete(int index)
{
    m_list->setFocus();
    const int count = m_document.model().rowCount();
    if (count == 0)
        return;
    index = std::clamp(index, 0, count - 1);
    const QModelIndex selected = m_document.model().index(index);
    // Select with setCurrentIndex makes the row current and selected at once, so a double-click or
    // Del acts on it.
    m_list->selectionModel()->setCurrentIndex(selected, QItemSelectionModel::Select);
}

bool TFrequencyDataBase::ButLoadClick()
{
    const DatabaseFileReading reading = m_document.load();
    // The count is shown before the switch, so it is right even when the load failed.
    showRecordCount();
    switch (reading.failure) {
    case DatabaseFileReading::NotCreated:
        // Each failure supplies the verb for "could not be %2", such as "created" or "read to its
        // end".
        reportFileError(tr("created"), reading.reason);
        return false;
    case DatabaseFileReading::NotOpened:
        reportFileError(tr("read"), reading.reason);
        return false;
    case DatabaseFileReading::NotReadToTheEnd:
        reportFileError(tr("read to its end"), reading.reason);
        return false;
    case DatabaseFileReading::None:
        break;
    }
    // A partial read is no failure: the lines read are kept, the user is told how many ("1 line"
    // or "37 lines"), and true is returned.
    if (reading.partial) {
        const qsizetype count = reading.lines.size();
        m_dialogs.showInformation(
            partialReadMessage(tr("the data base"), m_document.fileName(),
                               count == 1 ? tr("1 line") : tr("%1 lines").arg(count),
                               reading.partial, tr("a Ctrl-Z character")));
    }
    return true;
}

bool TFrequencyDataBase::ButSaveClick()
{
    // Saving converts to true on success; otherwise its reason is reported.
    const DatabaseDocument::Saving saving = m_document.save();
    if (saving)
        return true;
    reportFileError(tr("saved"), saving.reason);
    return false;
}

bool TFrequencyDataBase::ImportClick()
{
    // std::nullopt when the dialog was cancelled.
    const std::optional<QString> path = m_dialogs.askOpenFileName(tr("Import"), importFilters());
    if (!path)
        return false;
    QString error;
    const std::optional<QByteArray> text = readMemoryFile(*path, &error);
    if (!text) {
        m_dialogs.showError(tr("The file %1 could not be read: %2.").arg(*path, error));
        return false;
    }
    const MemoryReading reading = readMemories(*text);
    // Only a refusal of the whole file stops the import; lines refused one by one are counted in
    // the report.
    if (refusedWhole(reading)) {
        m_dialogs.showError(refusalReport(reading, *path));
        return false;
    }
    // Like a stored entry, not saved until the user saves.
    const StoringCount count = m_document.store(
        reading.memories, [this](long double frequency) { return m_chip.FreqToStr(frequency); });
    showRecordCount();
    m_dialogs.showInformation(importReport(count, reading));
    return true;
}

bool TFrequencyDataBase::ExportClick()
{
    const std::optional<FileChoice> choice =
        m_dialogs.askSaveFileName(tr("Export"), exportFilters());
    if (!choice)
        return false;
    // Exports the document's current lines, unsaved changes included; exportReport tells what
    // memoriesOfDatabase took.
    const MemoryExport exported = memoriesOfDatabase(lines());
    const QByteArray text = memoriesText(exportFormat(choice->filter), exported.memories);
    QString error;
    if (!writeFileAtomically(choice->fileName, text, &error)) {
        m_dialogs.showError(
            tr("The file %1 could not be written: %2.").arg(choice->fileName, error));
        return false;
    }
    m_dialogs.showInformation(exportReport(exported, choice->fileName));
    return true;
}

void TFrequencyDataBase::recordPlacement()
{
    // The frame's position, the same kind of point that FormCreate hands back to moveFrameTo.
    const QPoint place = framePosition(*this);
    m_placement.DbLeft = place.x();
    m_placement.DbTop = place.y();
    m_placement.DbWidth = width();
    m_placement.DbHeight = height();
}

void TFrequencyDataBase::FormCloseQuery(bool &canClose)
{
    // The placement is recorded on every close query, whatever the answer to the save question.
    recordPlacement();
    canClose = true;
    if (!m_document.changed())
        return;
    // Yes saves, and closing then follows the save's result; No throws the changes away, so
    // changed() stops asking.
    if (m_dialogs.askYesNo(tr("Data base has changed. Save now?"))) {
        // A failed save keeps the window and the changes; the user was told why.
        canClose = ButSaveClick();
        return;
    }
    m_document.discardChanges();
}

bool TFrequencyDataBase::keepUnsaved(QString *error)
{
    // Set first: if offerUnsaved's question is still open, it returns without acting once the
    // answer comes.
    m_ending = true;
    recordPlacement();
    return m_document.keepUnsaved(error);
}

void TFrequencyDataBase::offerUnsaved()
{
    // std::nullopt from keptUnsaved means nothing was kept, and nothing is asked.
    const QString kept = unsavedFileName();
    const std::optional<DatabaseFileReading> reading = m_document.keptUnsaved();
    if (!reading)
        return;
    // An unreadable kept file is reported and not dropped, so it stays for the next start.
    if (reading->failure != DatabaseFileReading::None) {
        m_dialogs.showError(tr("The data base entries kept in %1 could not be read: %2.")
                                .arg(kept, reading->reason));
        return;
    }
    const bool takeBack =
        m_dialogs.askYesNo(tr("When QUILMO was last ended by the system, the data base had changes "
                              "that were not saved. They were kept in %1.\nTake them back into the "
                              "data base?")
                               .arg(kept));
    // Ended while asking: the entries wait for the next start.
    if (m_ending)
        return;
    if (takeBack) {
        m_document.takeBack(reading->lines);
        showRecordCount();
    }
    // Dropped after either answer, so the same entries are offered once only.
    m_document.dropKeptUnsaved();
}

void TFrequencyDataBase::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    // FormCloseQuery reports through an out parameter, which is turned into accepting or ignoring
    // the event.
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TFrequencyDataBase::showRecordCount()
{
    m_recordCount->setText(QString::number(m_document.model().rowCount()));
}

void TFrequencyDataBase::reportFileError(const QString &what, const QString &reason)
{
    // what is a past participle filling "could not be %2", such as "created", "read" or "saved".
    m_dialogs.showError(
        tr("The data base %1 could not be %2: %3.").arg(m_document.fileName(), what, reason));
}

void TFrequencyDataBase::changeEvent(QEvent *event)
{
    // ActivationChange comes on both gaining and losing activation; isActiveWindow keeps only the
    // gain.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFrequencyDataBase::FormActivate()
{
    // With no source set nothing changes; otherwise the source's hint state is copied on each
    // activation.
    if (m_hintSource)
        HintSwitch::setShown(this, HintSwitch::shown(m_hintSource));
}
