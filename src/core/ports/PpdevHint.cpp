// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/PpdevHint.h"

#include "core/ports/PortProblem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QRegularExpression &portName()
{
    static const QRegularExpression Name(QStringLiteral("^parport\\d+$"));
    return Name;
}

} // namespace

QStringList KernelParports::names() const
{
    QStringList found;
    for (const QString &folder : folders) {
        for (const QString &entry :
             QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (portName().match(entry).hasMatch() && !found.contains(entry))
                found << entry;
    }
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return found;
}

QString missingPpdevHint(const QString &deviceName, const KernelParports &kernel)
{
    const QFileInfo node(deviceName);
    if (!portName().match(node.fileName()).hasMatch())
        return {};
    const QStringList ports = kernel.names();
    const QDir devices = node.absoluteDir();
    const bool anyNode = std::any_of(ports.begin(), ports.end(), [&devices](const QString &port) {
        return QFileInfo::exists(devices.filePath(port));
    });
    if (ports.isEmpty() || anyNode)
        return {};
    return portProblem(
        QCoreApplication::translate("PpdevHint",
                                    "This computer has a parallel port (%1), but %2 does not "
                                    "exist: the driver ppdev, through which QUILMO drives the "
                                    "port, is not loaded.")
            .arg(ports.join(QStringLiteral(", ")), deviceName),
        QCoreApplication::translate("PpdevHint",
                                    "Load it now with sudo modprobe ppdev, and at every start of "
                                    "the computer with echo ppdev | sudo tee "
                                    "/etc/modules-load.d/ppdev.conf; then start QUILMO again."));
}
