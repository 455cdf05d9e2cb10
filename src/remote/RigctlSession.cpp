#include "remote/RigctlSession.h"

#include "remote/RemoteRig.h"
#include "tuning/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Hamlib's return codes.
constexpr int InvalidArgument = -1;
constexpr int NotAvailable = -11;

constexpr char HamlibModes[] = "0x1ff"; // AM, CW, USB, LSB, RTTY, FM, WFM, CWR, RTTYR
constexpr char VfosAB[] = "0x3";

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

QByteArray hertz(long double kHz)
{
    return QByteArray::number(static_cast<qint64>(std::nearbyint(kHz * 1000)));
}

// A frequency in Hz as clients send it ("7040000" or "7040000.000000"), in kHz.
std::optional<long double> kiloHertz(const QByteArray &text)
{
    const std::optional<long double> hz = decimalFromText(QString::fromLatin1(text));
    if (!hz || *hz < 0)
        return std::nullopt;
    return *hz / 1000;
}

std::optional<qint64> integer(const QByteArray &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// Hamlib's VFO names: true for the B side, false for the A side, nothing for the current one.
enum class VfoName { A, B, Current, Invalid };

VfoName vfoName(const QByteArray &name)
{
    static const QList<QByteArray> aSide = {"VFOA", "Main", "MainA", "RX", "VFO"};
    static const QList<QByteArray> bSide = {"VFOB", "Sub", "SubA", "MainB", "TX"};
    if (aSide.contains(name))
        return VfoName::A;
    if (bSide.contains(name))
        return VfoName::B;
    if (name == "currVFO")
        return VfoName::Current;
    return VfoName::Invalid;
}

} // namespace

struct RigctlSession::Reply {
    QList<std::pair<QByteArray, QByteArray>> values; // label, value
    QByteArray block;                                // lines sent as they stand
    int code = 0;
};

// How a command ends its reply: a setting with "RPRT 0", a reading only in the extended
// mode, the VFO check never (and without a header).
enum class Ending { Report, ReportWhenExtended, Never };

struct RigctlSession::Command {
    char shortName; // 0: only a long name
    const char *name;
    int arguments;
    Ending ending;
    void (RigctlSession::*run)(const QList<QByteArray> &args, Reply &reply);
};

const QList<RigctlSession::Command> &RigctlSession::commands()
{
    static const QList<Command> table = {
        {'F', "set_freq", 1, Ending::Report, &RigctlSession::setFrequency},
        {'f', "get_freq", 0, Ending::ReportWhenExtended, &RigctlSession::getFrequency},
        {'I', "set_split_freq", 1, Ending::Report, &RigctlSession::setSplitFrequency},
        {'i', "get_split_freq", 0, Ending::ReportWhenExtended, &RigctlSession::getSplitFrequency},
        {'S', "set_split_vfo", 2, Ending::Report, &RigctlSession::setSplit},
        {'s', "get_split_vfo", 0, Ending::ReportWhenExtended, &RigctlSession::getSplit},
        {'V', "set_vfo", 1, Ending::Report, &RigctlSession::setVfo},
        {'v', "get_vfo", 0, Ending::ReportWhenExtended, &RigctlSession::getVfo},
        {'M', "set_mode", 2, Ending::Report, &RigctlSession::setMode},
        {'m', "get_mode", 0, Ending::ReportWhenExtended, &RigctlSession::getMode},
        {'X', "set_split_mode", 2, Ending::Report, &RigctlSession::setSplitMode},
        {'x', "get_split_mode", 0, Ending::ReportWhenExtended, &RigctlSession::getSplitMode},
        {'T', "set_ptt", 1, Ending::Report, &RigctlSession::setPtt},
        {'t', "get_ptt", 0, Ending::ReportWhenExtended, &RigctlSession::getPtt},
        {'q', "quit", 0, Ending::Report, &RigctlSession::end},
        {'Q', "quit", 0, Ending::Report, &RigctlSession::end},
        {0, "chk_vfo", 0, Ending::Never, &RigctlSession::checkVfo},
        {0, "dump_state", 0, Ending::ReportWhenExtended, &RigctlSession::dumpState},
        {0, "get_powerstat", 0, Ending::ReportWhenExtended, &RigctlSession::getPowerStatus},
        {0, "get_lock_mode", 0, Ending::Report, &RigctlSession::getLockMode},
    };
    return table;
}

QByteArray RigctlSession::feed(QByteArrayView bytes)
{
    QByteArray out;
    for (const char byte : bytes) {
        if (quit)
            break;
        if (byte != '\n') {
            if (discarding)
                continue;
            if (pending.size() < MaxLineLength) {
                pending.append(byte);
                continue;
            }
            // An endless line: answer it once and drop it up to its end.
            discarding = true;
            pending.clear();
            out += "RPRT " + QByteArray::number(InvalidArgument) + '\n';
            continue;
        }
        if (!discarding)
            executeLine(pending, out);
        pending.clear();
        discarding = false;
    }
    return out;
}

void RigctlSession::executeLine(QByteArrayView line, QByteArray &out)
{
    qsizetype at = 0;
    auto skipSpaces = [&] {
        while (at < line.size() && isSpace(line[at]))
            ++at;
    };
    auto token = [&] {
        skipSpaces();
        const qsizetype start = at;
        while (at < line.size() && !isSpace(line[at]))
            ++at;
        return line.sliced(start, at - start).toByteArray();
    };

    for (skipSpaces(); at < line.size() && !quit; skipSpaces()) {
        char c = line[at++];
        if (c == '#')
            return; // a comment to the end of the line
        bool extended = false;
        char separator = '\n';
        if (c == '+' || (std::ispunct(static_cast<unsigned char>(c)) && c != '\\' && c != '_' &&
                         c != '(' && c != ')')) {
            extended = true;
            separator = c == '+' ? '\n' : c;
            if (at == line.size())
                return;
            c = line[at++];
        }
        const bool longName = c == '\\';
        const QByteArray name = longName ? token() : QByteArray();
        const auto found =
            std::find_if(commands().begin(), commands().end(), [&](const Command &candidate) {
                return longName ? name == candidate.name : c == candidate.shortName;
            });
        const Command *command = found != commands().end() ? &*found : nullptr;
        if (!command) {
            // Its arguments are unknown: the rest of the line cannot be read.
            out += "RPRT " + QByteArray::number(NotAvailable) + '\n';
            return;
        }

        QList<QByteArray> args;
        for (int i = 0; i < command->arguments; ++i) {
            const QByteArray arg = token();
            if (!arg.isEmpty())
                args << arg;
        }
        Reply reply;
        if (args.size() < command->arguments)
            reply.code = InvalidArgument;
        else
            (this->*command->run)(args, reply);

        if (extended && command->ending != Ending::Never) {
            out += command->name;
            out += ':';
            for (const QByteArray &arg : args)
                out += ' ' + arg;
            out += separator;
        }
        if (reply.code == 0) {
            for (const auto &[label, value] : reply.values)
                out += extended ? label + ": " + value + separator : value + '\n';
            out += reply.block;
        }
        const bool report = reply.code != 0 || command->ending == Ending::Report ||
                            (extended && command->ending == Ending::ReportWhenExtended);
        if (report)
            out += "RPRT " + QByteArray::number(reply.code) + '\n';
        else if (separator != '\n')
            out += '\n';
    }
}

void RigctlSession::setFrequency(const QList<QByteArray> &args, Reply &reply)
{
    const std::optional<long double> kHz = kiloHertz(args[0]);
    if (!kHz) {
        reply.code = InvalidArgument;
        return;
    }
    if (vfoB) {
        rig.tune(0, *kHz);
        return;
    }
    const bool split = rig.frequency(0) != rig.frequency(1);
    rig.tune(1, *kHz);
    if (!split)
        rig.tune(0, rig.frequency(1));
}

void RigctlSession::getFrequency(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"Frequency", hertz(rig.frequency(vfoB ? 0 : 1))}};
}

void RigctlSession::setSplitFrequency(const QList<QByteArray> &args, Reply &reply)
{
    const std::optional<long double> kHz = kiloHertz(args[0]);
    if (!kHz)
        reply.code = InvalidArgument;
    else
        rig.tune(0, *kHz);
}

void RigctlSession::getSplitFrequency(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"TX Frequency", hertz(rig.frequency(0))}};
}

void RigctlSession::setSplit(const QList<QByteArray> &args, Reply &reply)
{
    const std::optional<qint64> split = integer(args[0]);
    if (!split || (*split != 0 && *split != 1) || vfoName(args[1]) == VfoName::Invalid) {
        reply.code = InvalidArgument;
        return;
    }
    if (*split == 0)
        rig.tune(0, rig.frequency(1));
}

void RigctlSession::getSplit(const QList<QByteArray> &, Reply &reply)
{
    const bool split = rig.frequency(0) != rig.frequency(1);
    reply.values = {{"Split", split ? "1" : "0"}, {"TX VFO", split ? "VFOB" : "VFOA"}};
}

void RigctlSession::setVfo(const QList<QByteArray> &args, Reply &reply)
{
    switch (vfoName(args[0])) {
    case VfoName::A:
        vfoB = false;
        break;
    case VfoName::B:
        vfoB = true;
        break;
    case VfoName::Current:
        break;
    case VfoName::Invalid:
        reply.code = InvalidArgument;
        break;
    }
}

void RigctlSession::getVfo(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"VFO", vfoB ? "VFOB" : "VFOA"}};
}

// A mode and its passband (an integer in Hz), taken as they come.
bool RigctlSession::keepMode(const QList<QByteArray> &args, Mode &mode)
{
    const std::optional<qint64> width = integer(args[1]);
    if (!width)
        return false;
    mode = {args[0], *width};
    return true;
}

void RigctlSession::setMode(const QList<QByteArray> &args, Reply &reply)
{
    if (!keepMode(args, mode))
        reply.code = InvalidArgument;
}

void RigctlSession::getMode(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"Mode", mode.name}, {"Passband", QByteArray::number(mode.passband)}};
}

void RigctlSession::setSplitMode(const QList<QByteArray> &args, Reply &reply)
{
    if (!keepMode(args, splitMode))
        reply.code = InvalidArgument;
}

void RigctlSession::getSplitMode(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"TX Mode", splitMode.name},
                    {"TX Passband", QByteArray::number(splitMode.passband)}};
}

void RigctlSession::setPtt(const QList<QByteArray> &, Reply &reply)
{
    reply.code = NotAvailable; // there is no keying line
}

void RigctlSession::getPtt(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"PTT", "0"}};
}

void RigctlSession::end(const QList<QByteArray> &, Reply &)
{
    quit = true;
}

void RigctlSession::checkVfo(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"ChkVFO", "0"}};
}

void RigctlSession::getPowerStatus(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"Power Status", "1"}};
}

void RigctlSession::getLockMode(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"Locked", "0"}};
}

// The rig's capabilities in protocol 0: its range for receiving and sending is the chip's
// hardware range, tuned in steps of 1 Hz.
void RigctlSession::dumpState(const QList<QByteArray> &, Reply &reply)
{
    const QByteArray low =
        QByteArray::number(static_cast<double>(rig.hardwareMin() * 1000), 'f', 6);
    const QByteArray high =
        QByteArray::number(static_cast<double>(rig.hardwareMax() * 1000), 'f', 6);
    const QByteArray range = low + ' ' + high + ' ' + HamlibModes + " -1 -1 " + VfosAB + " 0x0\n";
    const QByteArray endOfList = "0 0 0 0 0 0 0\n";
    reply.block = "0\n" // protocol version
                  "2\n" // rig model: NET rigctl
                  "0\n" // ITU region
                  + range + endOfList + range + endOfList + QByteArray(HamlibModes) +
                  " 1\n0 0\n" +                           // tuning steps
                  QByteArray(HamlibModes) + " 0\n0 0\n" + // filters
                  "0\n0\n0\n0\n"                          // RIT, XIT, IF shift, announces
                  "\n\n"                                  // preamps, attenuators
                  "0x0\n0x0\n0x0\n0x0\n0x0\n0x0\n";       // functions, levels, parameters
}
