#include "core/chip/PortDeviceFactory.h"

#include "core/chip/PpdevPort.h"
#include "core/chip/SimulatedChip.h"
#include "core/chip/TraceFilePort.h"

#include <QFileInfo>

PortDeviceOpening openPortDevice(const QString &name)
{
    PortDeviceOpening opening;
    if (name.compare(QStringLiteral("sim"), Qt::CaseInsensitive) == 0) {
        opening.device = std::make_unique<SimulatedChip>();
        return opening;
    }

    static const QString tracePrefix = QStringLiteral("file:");
    if (name.startsWith(tracePrefix, Qt::CaseInsensitive)) {
        const QString path = name.mid(tracePrefix.size());
        QString error;
        opening.device = TraceFilePort::open(path, error);
        if (!opening.device) {
            opening.problem = QStringLiteral("The trace file %1 cannot be opened: %2.\nQUILMO "
                                             "drives a simulated chip in its place.")
                                  .arg(path, error);
            opening.note = QStringLiteral("%1 cannot be opened").arg(path);
        }
        return opening;
    }

    if (!QFileInfo::exists(name)) {
        opening.note = QStringLiteral("%1 not found").arg(name);
        return opening;
    }
    opening.device = PpdevPort::open(name, opening.problem);
    if (!opening.device)
        opening.note = QStringLiteral("%1 cannot be used").arg(name);
    return opening;
}
