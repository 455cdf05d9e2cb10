#include "core/database/DatabasePlacement.h"

#include "core/files/IniFile.h"

namespace {

const QString Database = QStringLiteral("DATABASE");

} // namespace

void DatabasePlacement::read(const IniFile &ini)
{
    DbLeft = ini.readInteger(Database, QStringLiteral("Left"), -1);
    DbTop = ini.readInteger(Database, QStringLiteral("Top"), -1);
    DbWidth = ini.readInteger(Database, QStringLiteral("Width"), -1);
    DbHeight = ini.readInteger(Database, QStringLiteral("Height"), -1);
    DbVisible = ini.readBool(Database, QStringLiteral("Visible"), false);
    DbPosition = DbLeft != -1 && DbTop != -1 ? Designed : ScreenCentre;
}

void DatabasePlacement::write(IniFile &ini) const
{
    ini.writeInteger(Database, QStringLiteral("Left"), DbLeft);
    ini.writeInteger(Database, QStringLiteral("Top"), DbTop);
    ini.writeInteger(Database, QStringLiteral("Width"), DbWidth);
    ini.writeInteger(Database, QStringLiteral("Height"), DbHeight);
    ini.writeBool(Database, QStringLiteral("Visible"), DbVisible);
}
