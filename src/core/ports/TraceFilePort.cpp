// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/TraceFilePort.h"

#include <QCoreApplication>

std::unique_ptr<TraceFilePort> TraceFilePort::open(const QString &path, QString &error)
{
    std::unique_ptr<TraceFilePort> port(new TraceFilePort(path));
    if (!port->m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error = port->m_file.errorString();
        return nullptr;
    }
    return port;
}

TraceFilePort::TraceFilePort(const QString &path) : m_file(path) {}

bool TraceFilePort::write(quint8 value)
{
    m_pending.append(static_cast<char>(value));
    return m_pending.size() < PendingLimit || flush();
}

bool TraceFilePort::flush()
{
    if (m_pending.isEmpty())
        return true;
    const bool written = m_file.write(m_pending) == m_pending.size() && m_file.flush();
    m_pending.clear();
    return written;
}

QString TraceFilePort::description() const
{
    return QCoreApplication::translate("TraceFilePort", "trace file %1").arg(m_file.fileName());
}
