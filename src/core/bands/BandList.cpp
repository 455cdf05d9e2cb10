// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bands/BandList.h"

#include "core/Dialogs.h"
#include "core/TextOrder.h"
#include "core/bands/BandFile.h"
#include "core/files/AtomicFile.h"
#include "core/files/TextLines.h"

#include <algorithm>

BandList::BandList(Dialogs &dialogs, QObject *parent)
    : QObject(parent), m_dialogs(dialogs), m_bands(builtInBands())
{
    std::stable_sort(m_bands.begin(), m_bands.end(), caseBlindLess);
}

void BandList::load(const QString &bandFile)
{
    m_path = bandFile;
    const BandFileReading reading = readBandFile(m_path);
    m_fileUnread = reading.exists && !reading.complete;
    m_keepOriginal = bool(reading.partial);
    if (reading.opened)
        fill(reading.lines);
    emit bandsChanged(m_bands);
    if (m_keepOriginal) {
        const qsizetype count = reading.lines.size();
        m_dialogs.showInformation(partialReadMessage(
            tr("the band file"), m_path, count == 1 ? tr("1 band") : tr("%1 bands").arg(count),
            reading.partial, tr("a NUL or Ctrl-Z character")));
    }
}

bool BandList::save(QString *error)
{
    if (m_path.isEmpty() || m_fileUnread)
        return true;
    if (m_keepOriginal && !keepBackup(m_path, error))
        return false;
    if (!writeFileAtomically(m_path, bandFileText(m_bands), error))
        return false;
    m_keepOriginal = false;
    return true;
}

void BandList::replace(const QStringList &bands)
{
    fill(bands);
    m_fileUnread = false;
    emit bandsChanged(m_bands);
}

void BandList::fill(const QStringList &bands)
{
    m_bands = bands;
    std::stable_sort(m_bands.begin(), m_bands.end(), caseBlindLess);
}
