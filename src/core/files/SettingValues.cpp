// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/SettingValues.h"

#include "core/files/IniFile.h"
#include "core/tuning/NumberText.h"

#include <algorithm>
#include <limits>

int storedPortIndex(const IniFile &ini)
{
    return std::max<int>(ini.read(Settings::LptPort), 0);
}

StepBoxEntry storedStepBox(const IniFile &ini, int entries)
{
    const int index = ini.read(Settings::StepBoxIndex);
    if (index >= 0 && index < entries)
        return {index, {}};
    const QString typed = ini.read(Settings::StepBoxText);
    return {-1, index == -1 && decimalOf(typed).has_value() ? typed : QString()};
}

void writeStepBox(IniFile &ini, const StepBoxEntry &entry)
{
    ini.write(Settings::StepBoxIndex, entry.index);
    if (entry.index == -1)
        ini.write(Settings::StepBoxText, entry.text);
}

std::optional<quint16> remotePortOf(const QString &text)
{
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    if (!ok || port < 1 || port > std::numeric_limits<quint16>::max())
        return std::nullopt;
    return static_cast<quint16>(port);
}

QString remotePortText(const QString &text)
{
    const std::optional<quint16> port = remotePortOf(text);
    return port ? QString::number(*port) : QString(Settings::RemotePort.defaultValue);
}
