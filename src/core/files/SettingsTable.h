// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

// One setting of the settings file: its section, its key as the program writes it, and what a
// missing key or a value that cannot be read gives. Section and key names compare without
// regard to case, so a key written by hand as "lptport" or "FREQ1" is the same setting. The
// value's type tells how the file holds it, and its rule when a write goes into the file.
//
// A row that is not always written keeps a file of a station that never changed it as it was;
// once the file has it, it is kept up to date, also when the value returns to its default.
enum class Written {
    Always,
    // Once the value differs from the default or the file has the key.
    OnceChanged,
    // With the other rows of its section, all together: once one of them differs from its
    // default or the file has the section.
    WithSection,
};

template <typename Value> struct Setting {
    QLatin1String section;
    QLatin1String key;
    Value defaultValue;
    Written written = Written::Always;
};

// A text as it stands, cut to 255 characters. The chip's values and the plans are number
// texts: their owners convert them as they convert a typed number.
using TextSetting = Setting<QLatin1String>;
// A 16-bit integer, written in decimal and read in decimal or as 0x and hexadecimal digits.
using IntegerSetting = Setting<qint16>;
// An integer; anything but 0 is true. Written as 1 or 0.
using BooleanSetting = Setting<bool>;

// Every setting of the settings file and its default.
//
// The rows stand in the order in which a file written from nothing receives them: the order of
// the writes at the end of a run (TMainForm::writeSettings), each key appended to its section
// as it is first written. The sections therefore come as QUILMO, DATABASE, CHIP, PLAN (only
// once a plan was changed), PTT (only once it differs from the defaults), PREFERENCES, PORT and
// REMOTE, and the keys of QUILMO in three
// groups. A new setting's row goes where its owner's write comes in that order.
namespace Settings {

inline constexpr QLatin1String Quilmo("QUILMO");
inline constexpr QLatin1String Database("DATABASE");
inline constexpr QLatin1String Chip("CHIP");
inline constexpr QLatin1String Plan("PLAN");
inline constexpr QLatin1String Ptt("PTT");
inline constexpr QLatin1String Preferences("PREFERENCES");
inline constexpr QLatin1String Port("PORT");
inline constexpr QLatin1String Remote("REMOTE");

constexpr TextSetting text(QLatin1String section, const char *key, const char *defaultValue = "",
                           Written written = Written::Always)
{
    return {section, QLatin1String(key), QLatin1String(defaultValue), written};
}
constexpr IntegerSetting integer(QLatin1String section, const char *key, qint16 defaultValue,
                                 Written written = Written::Always)
{
    return {section, QLatin1String(key), defaultValue, written};
}
constexpr BooleanSetting boolean(QLatin1String section, const char *key, bool defaultValue)
{
    return {section, QLatin1String(key), defaultValue};
}

// The files' paths, for the user to see; never read.
inline constexpr TextSetting IniFile = text(Quilmo, "IniFile");
inline constexpr TextSetting DbFile = text(Quilmo, "DbFile");
inline constexpr TextSetting BandFile = text(Quilmo, "BandFile");
inline constexpr TextSetting HelpFile = text(Quilmo, "HelpFile");
// The printer port chosen: 0 for LPT1, 1 for LPT2.
inline constexpr IntegerSetting LptPort = integer(Quilmo, "LptPort", 0);
// The main window's left and top edge; -1 centres it.
inline constexpr IntegerSetting MainLeft = integer(Quilmo, "mainLeft", -1);
inline constexpr IntegerSetting MainTop = integer(Quilmo, "mainTop", -1);

// The database window's place and size, and whether it shows. A left or top edge of -1 centres
// the window on the screen; a width or height of -1 keeps the window's own.
inline constexpr IntegerSetting DatabaseLeft = integer(Database, "Left", -1);
inline constexpr IntegerSetting DatabaseTop = integer(Database, "Top", -1);
inline constexpr IntegerSetting DatabaseWidth = integer(Database, "Width", -1);
inline constexpr IntegerSetting DatabaseHeight = integer(Database, "Height", -1);
inline constexpr BooleanSetting DatabaseVisible = boolean(Database, "Visible", false);

// The step box's entry; -1 when it shows no entry of its list.
inline constexpr IntegerSetting StepBoxIndex = integer(Quilmo, "StepBoxIndex", 3);
// The step box's text beside an index of -1 (a typed step), and only there.
inline constexpr TextSetting StepBoxText = text(Quilmo, "StepBoxText");

// The chip model (ChipModel's setting values); missing or empty for the classic chip.
inline constexpr TextSetting Model = text(Chip, "Model", "", Written::OnceChanged);
// The clock configuration (divmul: 0 divides, 1 multiplies), the frequencies and the band.
inline constexpr TextSetting Quartz = text(Chip, "Quartz", "55000,000");
inline constexpr TextSetting Divider = text(Chip, "Divider", "1");
inline constexpr TextSetting DivMul = text(Chip, "divmul", "0");
inline constexpr TextSetting Bits = text(Chip, "Bits", "32");
inline constexpr TextSetting Freq1 = text(Chip, "Freq1", "3703,000");
inline constexpr TextSetting Freq0 = text(Chip, "Freq0", "3750,000");
inline constexpr TextSetting UserMin = text(Chip, "UserMin", "3500,000");
inline constexpr TextSetting UserMax = text(Chip, "UserMax", "4000,000");
// The load capacitance in pF (6, 8 or 10) that a clock chip's crystal wants; a bad value reads
// as the default.
inline constexpr IntegerSetting CrystalLoad =
    integer(Chip, "CrystalLoad", 10, Written::OnceChanged);

// The frequency plans, by register: [0] for Freq1, [1] for Freq0. A missing or bad value gives
// the default plan's (FrequencyPlan), which the plans' owner knows by value.
inline constexpr TextSetting PlanSign[] = {text(Plan, "Sign1", "", Written::WithSection),
                                           text(Plan, "Sign0", "", Written::WithSection)};
inline constexpr TextSetting PlanOffset[] = {text(Plan, "Offset1", "", Written::WithSection),
                                             text(Plan, "Offset0", "", Written::WithSection)};
inline constexpr TextSetting PlanMultiplier[] = {
    text(Plan, "Multiplier1", "", Written::WithSection),
    text(Plan, "Multiplier0", "", Written::WithSection)};

// Transmit switching: the data bit (4 to 7) that keys the transmitter, 0 for none; and the
// minutes after which a transmit returns to receive (1 to 120). A bad value reads as the
// default.
inline constexpr IntegerSetting KeyingBit = integer(Ptt, "KeyingBit", 0, Written::WithSection);
inline constexpr IntegerSetting TransmitMinutes = integer(Ptt, "Minutes", 10, Written::WithSection);

// The delays of the sweep in ms, by step size from the smallest.
inline constexpr TextSetting Time[] = {
    text(Preferences, "Time1", "50"), text(Preferences, "Time2", "250"),
    text(Preferences, "Time3", "500"), text(Preferences, "Time4", "1000")};
// 0 single sweep, 1 continuous ramp, 2 continuous triangle.
inline constexpr IntegerSetting SteppingMode = integer(Preferences, "SteppingMode", 0);

// Whether tool tips show.
inline constexpr BooleanSetting ShowHint = boolean(Quilmo, "showhint", true);
// The language of the texts and the help (a code of core/language's table), or "system" for the
// system's.
inline constexpr TextSetting Language = text(Quilmo, "Language", "system", Written::OnceChanged);

// The devices behind LPT1 and LPT2.
inline constexpr TextSetting LptDevice[] = {text(Port, "LPT1", "/dev/parport0"),
                                            text(Port, "LPT2", "/dev/parport1")};

// The rigctld server: whether it runs, and its TCP port (1 to 65535).
inline constexpr BooleanSetting RemoteEnabled = boolean(Remote, "Enabled", false);
inline constexpr TextSetting RemotePort = text(Remote, "Port", "4532");

} // namespace Settings
