#include "app/FrameSettings.h"

#include "gui/shell/HintSwitch.h"
#include "core/files/IniFile.h"
#include "core/chip/DdsChip.h"
#include "core/chip/LptPorts.h"
#include "gui/inputs/RadioGroup.h"

#include <QAction>
#include <QWidget>

namespace {

const QString Quilmo = QStringLiteral("QUILMO");
const QString Port = QStringLiteral("PORT");

QString deviceKey(int port)
{
    return QStringLiteral("LPT%1").arg(port);
}

} // namespace

bool FrameSettings::readPortAndPosition(const IniFile &ini)
{
    for (int port = 1; port <= LptPorts::Count; ++port)
        ports.setDeviceName(
            port, ini.readString(Port, deviceKey(port), LptPorts::defaultDeviceName(port)));
    // A negative entry has no meaning; it is read as LPT1 like a missing one.
    const int portEntry = std::max<int>(ini.readInteger(Quilmo, QStringLiteral("lptport"), 0), 0);
    portChoice.SetItemIndex(portEntry);
    chip.SetLptPort(portChoice.ItemIndex() + 1);

    const int left = ini.readInteger(Quilmo, QStringLiteral("mainLeft"), -1);
    const int top = ini.readInteger(Quilmo, QStringLiteral("mainTop"), -1);
    if (left == -1 || top == -1)
        return true;
    window.move(left, top);
    return false;
}

void FrameSettings::readHints(const IniFile &ini)
{
    showHints.setChecked(ini.readBool(Quilmo, QStringLiteral("showhint"), true));
    HintSwitch::setShown(&window, showHints.isChecked());
}

void FrameSettings::writePathsPortAndPosition(IniFile &ini, const FileNames &files) const
{
    ini.writeString(Quilmo, QStringLiteral("IniFile"), files.IniFileName);
    ini.writeString(Quilmo, QStringLiteral("DbFile"), files.DbFileName);
    ini.writeString(Quilmo, QStringLiteral("BandFile"), files.BandFileName);
    ini.writeString(Quilmo, QStringLiteral("HelpFile"), files.HelpFileName);
    ini.writeInteger(Quilmo, QStringLiteral("LptPort"), portChoice.ItemIndex());
    ini.writeInteger(Quilmo, QStringLiteral("mainLeft"), window.x());
    ini.writeInteger(Quilmo, QStringLiteral("mainTop"), window.y());
}

void FrameSettings::writeHints(IniFile &ini) const
{
    ini.writeBool(Quilmo, QStringLiteral("showhint"), showHints.isChecked());
}

void FrameSettings::writeDevices(IniFile &ini) const
{
    for (int port = 1; port <= LptPorts::Count; ++port)
        ini.writeString(Port, deviceKey(port), ports.deviceName(port));
}
