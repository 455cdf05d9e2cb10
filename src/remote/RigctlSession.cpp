// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/RigctlSession.h"

#include "core/tuning/NumberText.h"
#include "remote/ModePassbands.h"
#include "remote/RemoteRig.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Hamlib's return codes.
constexpr int InvalidArgument = -1;
constexpr int InputOutputError = -6;
constexpr int Rejected = -9;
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
    if (std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt; // a lone point is no number
    if (text.contains(','))
        return std::nullopt; // clients write a point
    const std::optional<long double> hz = decimalOf(QString::fromLatin1(text));
    if (!hz || *hz < 0)
        return std::nullopt;
    return *hz / 1000;
}

QByteArray reportLine(int code)
{
    return "RPRT " + QByteArray::number(code) + '\n';
}

std::optional<qint64> integer(const QByteArray &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// The digits at the start of the text, after an optional sign, as C's %d reads them.
std::optional<qint64> leadingInteger(const QByteArray &text)
{
    qsizetype end = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    const qsizetype digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end == digits ? std::nullopt : integer(text.first(end));
}

// Hamlib's VFO names: true for the B side, false for the A side, nothing for the current one.
enum class VfoName { A, B, Current, Invalid };

VfoName vfoName(const QByteArray &name)
{
    static const QList<QByteArray> ASide = {"VFOA", "Main", "MainA", "RX", "VFO"};
    static const QList<QByteArray> BSide = {"VFOB", "Sub", "SubA", "MainB", "TX"};
    if (ASide.contains(name))
        return VfoName::A;
    if (BSide.contains(name))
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
    // rigctld ends these values with a line break whatever the separator asked for.
    bool valuesEndLines = false;
};

// How a command ends its reply: a setting with "RPRT 0", a reading only in the extended
// mode, the VFO check never (and without a header).
enum class Ending { Report, ReportWhenExtended, Never };

// Arguments that are the rest of the line rather than words: without the space after the
// command, or as typed (Morse text may begin with a space).
constexpr int RestOfLine = -1;
constexpr int RestOfLineAsTyped = -2;

struct RigctlSession::Command {
    unsigned char shortName; // the character or byte Hamlib gives it
    const char *name;
    int arguments; // words, or RestOfLine or RestOfLineAsTyped
    Ending ending;
    void (RigctlSession::*run)(const QList<QByteArray> &args, Reply &reply);
};

const QList<RigctlSession::Command> &RigctlSession::commands()
{
    // The rest of Hamlib's commands, with their letters or bytes and their arguments: a rig
    // without the feature. Knowing their arguments keeps the rest of a line and the header of
    // an extended reply as rigctld gives them.
    const auto lacking = [](unsigned char shortName, const char *name, int arguments) {
        return Command{shortName, name, arguments, Ending::Report, &RigctlSession::notAvailable};
    };
    static const QList<Command> Table = {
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
        {0xf0, "chk_vfo", 0, Ending::Never, &RigctlSession::checkVfo},
        {0x8f, "dump_state", 0, Ending::ReportWhenExtended, &RigctlSession::dumpState},
        {0x88, "get_powerstat", 0, Ending::ReportWhenExtended, &RigctlSession::getPowerStatus},
        {0xa3, "get_lock_mode", 0, Ending::Report, &RigctlSession::getLockMode},
        lacking('K', "set_split_freq_mode", 3),
        lacking('k', "get_split_freq_mode", 0),
        lacking('N', "set_ts", 1),
        lacking('n', "get_ts", 0),
        lacking('L', "set_level", 2),
        lacking('l', "get_level", 1),
        lacking('U', "set_func", 2),
        lacking('u', "get_func", 1),
        lacking('P', "set_parm", 2),
        lacking('p', "get_parm", 1),
        lacking('G', "vfo_op", 1),
        lacking('g', "scan", 2),
        lacking('A', "set_trn", 1),
        lacking('a', "get_trn", 0),
        lacking('R', "set_rptr_shift", 1),
        lacking('r', "get_rptr_shift", 0),
        lacking('O', "set_rptr_offs", 1),
        lacking('o', "get_rptr_offs", 0),
        lacking('C', "set_ctcss_tone", 1),
        lacking('c', "get_ctcss_tone", 0),
        lacking('D', "set_dcs_code", 1),
        lacking('d', "get_dcs_code", 0),
        lacking(0x90, "set_ctcss_sql", 1),
        lacking(0x91, "get_ctcss_sql", 0),
        lacking(0x92, "set_dcs_sql", 1),
        lacking(0x93, "get_dcs_sql", 0),
        lacking('E', "set_mem", 1),
        lacking('e', "get_mem", 0),
        lacking('H', "set_channel", 1),
        lacking('h', "get_channel", 2),
        lacking('B', "set_bank", 1),
        lacking('_', "get_info", 0),
        lacking('J', "set_rit", 1),
        lacking('j', "get_rit", 0),
        lacking('Z', "set_xit", 1),
        lacking('z', "get_xit", 0),
        lacking('Y', "set_ant", 2),
        lacking('y', "get_ant", 1),
        lacking(0x87, "set_powerstat", 1),
        lacking(0x89, "send_dtmf", 1),
        lacking(0x8a, "recv_dtmf", 0),
        lacking('*', "reset", 1),
        lacking('w', "send_cmd", RestOfLine),
        lacking('W', "send_cmd_rx", 2),
        lacking('b', "send_morse", RestOfLineAsTyped),
        lacking(0xbb, "stop_morse", 0),
        lacking(0xbc, "wait_morse", 0),
        lacking(0x94, "send_voice_mem", 1),
        lacking(0x8b, "get_dcd", 0),
        lacking(0x8d, "set_twiddle", 1),
        lacking(0x8e, "get_twiddle", 0),
        lacking(0x97, "uplink", 1),
        lacking(0x95, "set_cache", 1),
        lacking(0x96, "get_cache", 0),
        lacking('2', "power2mW", 3),
        lacking('4', "mW2power", 3),
        lacking('1', "dump_caps", 0),
        lacking('3', "dump_conf", 0),
        lacking(0xf2, "set_vfo_opt", 1),
        lacking(0xf3, "get_vfo_info", 1),
        lacking(0xf5, "get_rig_info", 0),
        lacking(0xf4, "get_vfo_list", 0),
        lacking(0xf6, "get_modes", 0),
        lacking(0xf9, "get_clock", 0),
        lacking(0xf8, "set_clock", 1),
        lacking(0xf1, "halt", 0),
        lacking(0x8c, "pause", 1),
        lacking(0x98, "password", 1),
        lacking(0xf7, "get_mode_bandwidths", 1),
        lacking(0xa0, "set_separator", 1),
        lacking(0xa1, "get_separator", 0),
        lacking(0xa2, "set_lock_mode", 1),
        lacking(0xa4, "send_raw", 2),
    };
    return Table;
}

void RigctlSession::receive(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
        if (!m_discarding && m_pending.size() + piece.size() > m_maxLineLength) {
            // An endless line: answer it once and drop it up to its end.
            m_discarding = true;
            m_pending.clear();
            m_lines.push_back({{}, true});
        }
        if (!m_discarding)
            m_pending.append(piece);
        if (end < 0)
            return;
        if (!m_discarding) {
            m_waitingBytes += m_pending.size();
            m_lines.push_back({std::exchange(m_pending, {}), false});
        }
        m_discarding = false;
        bytes = bytes.sliced(end + 1);
    }
}

QByteArray RigctlSession::run(int commands)
{
    QByteArray out;
    for (int done = 0; done < commands && !m_quit; ++done) {
        if (m_at == m_line.size()) {
            if (m_lines.empty())
                break;
            Line next = std::move(m_lines.front());
            m_lines.pop_front();
            m_waitingBytes -= next.text.size();
            m_line = std::move(next.text);
            m_at = 0;
            if (next.tooLong) {
                out += reportLine(InvalidArgument);
                continue;
            }
        }
        executeNext(out);
    }
    return out;
}

void RigctlSession::leave()
{
    m_radio.transmitSetBy.removeAll(this);
    if (m_radio.transmitOwner == this) {
        m_radio.transmitOwner = nullptr;
        m_rig.setTransmitting(false);
    }
}

QByteArray RigctlSession::feed(QByteArrayView bytes)
{
    receive(bytes);
    return run(std::numeric_limits<int>::max());
}

void RigctlSession::skipSpaces()
{
    while (m_at < m_line.size() && isSpace(m_line[m_at]))
        ++m_at;
}

QByteArray RigctlSession::token()
{
    skipSpaces();
    const qsizetype start = m_at;
    while (m_at < m_line.size() && !isSpace(m_line[m_at]))
        ++m_at;
    return m_line.sliced(start, m_at - start);
}

QByteArray RigctlSession::restOfLine()
{
    QByteArray text = m_line.sliced(m_at);
    m_at = m_line.size();
    if (text.endsWith('\r'))
        text.chop(1);
    return text;
}

// A command as the line gives it, before it is looked up.
struct RigctlSession::Request {
    bool extended = false;
    char separator = '\n'; // after each value of an extended reply
    bool byName = false;   // a long name after a backslash, else a letter or byte
    unsigned char letter = 0;
    QByteArray name;
};

// One command of the running line and its reply; a comment or an unknown command ends the line.
void RigctlSession::executeNext(QByteArray &out)
{
    const std::optional<Request> request = readRequest();
    if (!request)
        return;
    const Command *command = find(*request);
    if (!command) {
        // Its arguments are unknown: the rest of the line cannot be read.
        out += reportLine(NotAvailable);
        m_at = m_line.size();
        return;
    }
    const QList<QByteArray> args = readArguments(*command);
    out += replyText(*request, *command, args, runCommand(*command, args));
    skipSpaces();
}

// The next command's name and the form of its reply; nothing at the end of the line or of a
// comment, which reaches to the end of the line.
std::optional<RigctlSession::Request> RigctlSession::readRequest()
{
    skipSpaces();
    if (m_at == m_line.size())
        return std::nullopt;
    char c = m_line[m_at++];
    if (c == '#') {
        m_at = m_line.size();
        return std::nullopt;
    }
    Request request;
    if (c == '+' || (std::ispunct(static_cast<unsigned char>(c)) && c != '\\' && c != '_' &&
                     c != '(' && c != ')')) {
        request.extended = true;
        request.separator = c == '+' ? '\n' : c;
        if (m_at == m_line.size())
            return std::nullopt;
        c = m_line[m_at++];
    }
    request.byName = c == '\\';
    if (request.byName)
        request.name = token();
    else
        request.letter = static_cast<unsigned char>(c);
    return request;
}

const RigctlSession::Command *RigctlSession::find(const Request &request)
{
    const auto found =
        std::find_if(commands().begin(), commands().end(), [&](const Command &candidate) {
            return request.byName ? request.name == candidate.name
                                  : request.letter == candidate.shortName;
        });
    return found == commands().end() ? nullptr : &*found;
}

QList<QByteArray> RigctlSession::readArguments(const Command &command)
{
    QList<QByteArray> args;
    if (command.arguments < 0) {
        QByteArray text = restOfLine();
        if (command.arguments == RestOfLine && text.startsWith(' '))
            text.remove(0, 1);
        if (!text.isEmpty())
            args << text;
        return args;
    }
    for (int i = 0; i < command.arguments; ++i) {
        const QByteArray arg = token();
        if (!arg.isEmpty())
            args << arg;
    }
    return args;
}

RigctlSession::Reply RigctlSession::runCommand(const Command &command,
                                               const QList<QByteArray> &args)
{
    Reply reply;
    const qsizetype wanted = command.arguments < 0 ? 1 : command.arguments;
    if (args.size() < wanted)
        reply.code = InvalidArgument;
    else
        (this->*command.run)(args, reply);
    return reply;
}

// In the extended mode a header that repeats the command, and each value labelled.
QByteArray RigctlSession::replyText(const Request &request, const Command &command,
                                    const QList<QByteArray> &args, const Reply &reply)
{
    QByteArray out;
    if (request.extended && command.ending != Ending::Never) {
        out += command.name;
        out += ':';
        for (const QByteArray &arg : args)
            out += ' ' + arg;
        out += request.separator;
    }
    if (reply.code == 0) {
        const char end = reply.valuesEndLines ? '\n' : request.separator;
        for (const auto &[label, value] : reply.values)
            out += request.extended ? label + ": " + value + end : value + '\n';
        out += reply.block;
    }
    const bool report = reply.code != 0 || command.ending == Ending::Report ||
                        (request.extended && command.ending == Ending::ReportWhenExtended);
    if (report)
        out += reportLine(reply.code);
    else if (request.separator != '\n')
        out += '\n';
    return out;
}

std::optional<long double> RigctlSession::tunable(const QByteArray &text) const
{
    const std::optional<long double> kHz = kiloHertz(text);
    if (!kHz || *kHz < m_rig.hardwareMin() || *kHz > m_rig.hardwareMax())
        return std::nullopt;
    return kHz;
}

// While split is off the transmitter follows the dial, whichever VFO the connection addresses,
// unless a client has set the transmit frequency apart. The transmitter another client keys
// stays where that client put it.
void RigctlSession::setFrequency(const QList<QByteArray> &args, Reply &reply)
{
    const std::optional<long double> kHz = tunable(args[0]);
    if (!kHz) {
        reply.code = InvalidArgument;
        return;
    }
    bool followed = true;
    if (!splitApart())
        followed = m_rig.tune(kHz, keyedByOther() ? std::nullopt : kHz);
    else if (!m_vfoB)
        followed = m_rig.tune(kHz, std::nullopt);
    else if (keyedByOther())
        reply.code = Rejected;
    else
        followed = m_rig.tune(std::nullopt, kHz);
    if (!followed)
        reply.code = InputOutputError;
}

void RigctlSession::getFrequency(const QList<QByteArray> &, Reply &reply)
{
    if (!m_rig.inStep())
        reply.code = InputOutputError;
    reply.values = {{"Frequency", hertz(m_rig.frequency(m_vfoB ? 0 : 1))}};
}

void RigctlSession::setSplitFrequency(const QList<QByteArray> &args, Reply &reply)
{
    const std::optional<long double> kHz = tunable(args[0]);
    if (!kHz) {
        reply.code = InvalidArgument;
        return;
    }
    if (keyedByOther()) {
        reply.code = Rejected;
        return;
    }
    if (!m_rig.tune(std::nullopt, kHz))
        reply.code = InputOutputError;
    if (!m_radio.transmitSetBy.contains(this))
        m_radio.transmitSetBy << this;
}

void RigctlSession::getSplitFrequency(const QList<QByteArray> &, Reply &reply)
{
    if (!m_rig.inStep())
        reply.code = InputOutputError;
    reply.values = {{"TX Frequency", hertz(m_rig.frequency(0))}};
}

void RigctlSession::setSplit(const QList<QByteArray> &args, Reply &reply)
{
    const std::optional<qint64> split = integer(args[0]);
    if (!split || (*split != 0 && *split != 1) || vfoName(args[1]) == VfoName::Invalid) {
        reply.code = InvalidArgument;
        return;
    }
    m_radio.split = *split == 1;
    m_radio.transmitSetBy.clear();
    if (!m_radio.split && !keyedByOther() && !m_rig.tune(std::nullopt, m_rig.frequency(1)))
        reply.code = InputOutputError;
}

void RigctlSession::getSplit(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"Split", m_radio.split ? "1" : "0"},
                    {"TX VFO", m_radio.split ? "VFOB" : "VFOA"}};
}

bool RigctlSession::splitApart() const
{
    return m_radio.split || !m_radio.transmitSetBy.isEmpty();
}

bool RigctlSession::keyedByOther() const
{
    return m_rig.transmitting() && m_radio.transmitOwner != this;
}

void RigctlSession::setVfo(const QList<QByteArray> &args, Reply &reply)
{
    switch (vfoName(args[0])) {
    case VfoName::A:
        m_vfoB = false;
        break;
    case VfoName::B:
        m_vfoB = true;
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
    reply.values = {{"VFO", m_vfoB ? "VFOB" : "VFOA"}};
}

// A Hamlib mode and its passband in Hz: 0 asks for the mode's normal width, -1 keeps the width.
bool RigctlSession::keepMode(const QList<QByteArray> &args, RadioState::Mode &mode)
{
    constexpr qint64 NormalWidth = 0;
    constexpr qint64 NoChange = -1;
    const std::optional<qint64> normal = normalPassband(args[0]);
    const std::optional<qint64> width = integer(args[1]);
    if (!normal || !width || *width < NoChange)
        return false;
    mode.name = args[0];
    if (*width == NormalWidth)
        mode.passband = *normal;
    else if (*width != NoChange)
        mode.passband = *width;
    return true;
}

void RigctlSession::setMode(const QList<QByteArray> &args, Reply &reply)
{
    if (!keepMode(args, m_radio.mode))
        reply.code = InvalidArgument;
}

void RigctlSession::getMode(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"Mode", m_radio.mode.name},
                    {"Passband", QByteArray::number(m_radio.mode.passband)}};
}

void RigctlSession::setSplitMode(const QList<QByteArray> &args, Reply &reply)
{
    if (!keepMode(args, m_radio.splitMode))
        reply.code = InvalidArgument;
}

void RigctlSession::getSplitMode(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"TX Mode", m_radio.splitMode.name},
                    {"TX Passband", QByteArray::number(m_radio.splitMode.passband)}};
}

// Hamlib's PTT values: 0 receive; 1 transmit, 2 from the microphone, 3 with data, all one
// transmit here. rigctld reads the number as C's %d does: "1.5" is 1 and "0x1" is 0.
void RigctlSession::setPtt(const QList<QByteArray> &args, Reply &reply)
{
    const std::optional<qint64> ptt = leadingInteger(args[0]);
    if (!ptt || *ptt < 0 || *ptt > 3) {
        reply.code = InvalidArgument;
        return;
    }
    const bool on = *ptt != 0;
    if (!on) {
        m_radio.transmitOwner = nullptr;
        m_rig.setTransmitting(false);
        return;
    }
    // Another client's transmit goes on as that client set it.
    if (keyedByOther())
        return;
    // A client told that split is off transmits on the frequency it reads, unless it set the
    // transmit frequency itself.
    const bool apart = m_radio.split || m_radio.transmitSetBy.contains(this);
    const std::optional<long double> at = apart ? std::nullopt : std::optional(m_rig.frequency(1));
    if (!m_rig.setTransmitting(true, at)) {
        reply.code = Rejected;
        return;
    }
    m_radio.transmitOwner = this;
}

void RigctlSession::getPtt(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"PTT", m_rig.transmitting() ? "1" : "0"}};
}

void RigctlSession::end(const QList<QByteArray> &, Reply &)
{
    m_quit = true;
}

void RigctlSession::checkVfo(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"ChkVFO", "0"}};
    reply.valuesEndLines = true;
}

void RigctlSession::notAvailable(const QList<QByteArray> &, Reply &reply)
{
    reply.code = NotAvailable;
}

void RigctlSession::getPowerStatus(const QList<QByteArray> &, Reply &reply)
{
    reply.values = {{"Power Status", "1"}};
    reply.valuesEndLines = true;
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
        QByteArray::number(static_cast<double>(m_rig.hardwareMin() * 1000), 'f', 6);
    const QByteArray high =
        QByteArray::number(static_cast<double>(m_rig.hardwareMax() * 1000), 'f', 6);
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
