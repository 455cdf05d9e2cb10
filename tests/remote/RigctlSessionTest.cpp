#include "remote/RigctlSession.h"

#include "QtPrinters.h"
#include "remote/RemoteRig.h"

#include <gtest/gtest.h>

namespace {

// Two registers clamped into a hardware range of 0.0128 to 22000 kHz.
class FakeRig : public RemoteRig {
public:
    long double frequency(int registerNumber) const override { return registers[registerNumber]; }
    void tune(int registerNumber, long double kHz) override
    {
        registers[registerNumber] = std::clamp(kHz, hardwareMin(), hardwareMax());
        ++tunes;
    }
    long double hardwareMin() const override { return 55000.0L / 4294967296.0L; }
    long double hardwareMax() const override { return 22000; }

    long double registers[2] = {3703, 3703}; // Freq0, Freq1: split off
    int tunes = 0;
};

struct Exchange {
    const char *name;
    QByteArray request;
    QByteArray reply;
    long double freq1; // afterwards
    long double freq0;
};

class RigctlExchange : public ::testing::TestWithParam<Exchange> {};

TEST_P(RigctlExchange, AnswersAsRigctldWould)
{
    const Exchange &e = GetParam();
    FakeRig rig;
    RigctlSession session(rig);
    EXPECT_EQ(session.feed(e.request), e.reply);
    EXPECT_EQ(rig.registers[1], e.freq1);
    EXPECT_EQ(rig.registers[0], e.freq0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RigctlExchange,
    ::testing::Values(
        // The handshake of a NET rigctl client.
        Exchange{"chk_vfo", "\\chk_vfo\n", "0\n", 3703, 3703},
        Exchange{"powerstat", "\\get_powerstat\n", "1\n", 3703, 3703},
        Exchange{"lock_mode", "\\get_lock_mode\n", "0\nRPRT 0\n", 3703, 3703},
        Exchange{"get_vfo", "v\n", "VFOA\n", 3703, 3703},
        // Hz and kHz.
        Exchange{"get_freq", "f\n", "3703000\n", 3703, 3703},
        Exchange{"long_name", "\\get_freq\n", "3703000\n", 3703, 3703},
        Exchange{"set_freq_split_off_sets_both", "F 3710000\n", "RPRT 0\n", 3710, 3710},
        Exchange{"set_freq_with_decimals", "F 7074000.000000\nf\n", "RPRT 0\n7074000\n", 7074,
                 7074},
        Exchange{"set_freq_hertz", "F 7074001\nf\n", "RPRT 0\n7074001\n", 7074.001L, 7074.001L},
        Exchange{"set_freq_letters", "F abc\n", "RPRT -1\n", 3703, 3703},
        Exchange{"set_freq_negative", "F -5\n", "RPRT -1\n", 3703, 3703},
        Exchange{"set_freq_missing", "F\n", "RPRT -1\n", 3703, 3703},
        Exchange{"set_freq_above_the_hardware", "F 99000000\nf\n", "RPRT 0\n22000000\n", 22000,
                 22000},
        // Split and VFOs.
        Exchange{"get_split_off", "s\n", "0\nVFOA\n", 3703, 3703},
        Exchange{"set_split_freq_turns_split_on", "I 7040000\ni\ns\n", "RPRT 0\n7040000\n1\nVFOB\n",
                 3703, 7040},
        Exchange{"split_off_copies", "I 7040000\nS 0 VFOA\ns\n", "RPRT 0\nRPRT 0\n0\nVFOA\n", 3703,
                 3703},
        Exchange{"split_on_keeps_freq0", "I 7040000\nS 1 VFOB\nF 3710000\n",
                 "RPRT 0\nRPRT 0\nRPRT 0\n", 3710, 7040},
        Exchange{"split_bad", "S 2 VFOB\nS 1 VFOZ\n", "RPRT -1\nRPRT -1\n", 3703, 3703},
        Exchange{"vfo_b_addresses_freq0", "V VFOB\nF 7000000\nf\nv\n",
                 "RPRT 0\nRPRT 0\n7000000\nVFOB\n", 3703, 7000},
        Exchange{"vfo_bad", "V VFOX\n", "RPRT -1\n", 3703, 3703},
        // Mode, keying.
        Exchange{"mode_kept", "M CW 500\nm\n", "RPRT 0\nCW\n500\n", 3703, 3703},
        Exchange{"split_mode_kept", "X CW 500\nx\n", "RPRT 0\nCW\n500\n", 3703, 3703},
        Exchange{"mode_bad_passband", "M CW wide\nm\n", "RPRT -1\nUSB\n2400\n", 3703, 3703},
        Exchange{"ptt", "t\nT 1\n", "0\nRPRT -11\n", 3703, 3703},
        // The extended response mode.
        Exchange{"extended_get", "+f\n", "get_freq:\nFrequency: 3703000\nRPRT 0\n", 3703, 3703},
        Exchange{"extended_set", "+F 3710000\n", "set_freq: 3710000\nRPRT 0\n", 3710, 3710},
        Exchange{"extended_semicolon", ";f\n", "get_freq:;Frequency: 3703000;RPRT 0\n", 3703, 3703},
        Exchange{"extended_bar", "|\\get_mode\n", "get_mode:|Mode: USB|Passband: 2400|RPRT 0\n",
                 3703, 3703},
        Exchange{"extended_comma", ",s\n", "get_split_vfo:,Split: 0,TX VFO: VFOA,RPRT 0\n", 3703,
                 3703},
        Exchange{"extended_error", "+F abc\n", "set_freq: abc\nRPRT -1\n", 3703, 3703},
        Exchange{"extended_chk_vfo", "+\\chk_vfo\n", "ChkVFO: 0\n", 3703, 3703},
        // Framing.
        Exchange{"crlf", "f\r\nv\r\n", "3703000\nVFOA\n", 3703, 3703},
        Exchange{"several_on_one_line", "F 7040000 f v\n", "RPRT 0\n7040000\nVFOA\n", 7040, 7040},
        Exchange{"glued_short_commands", "fv\n", "3703000\nVFOA\n", 3703, 3703},
        Exchange{"no_line_end_yet", "f", "", 3703, 3703},
        Exchange{"blank_lines", "\n\r\n  \n", "", 3703, 3703},
        Exchange{"comment", "# tune it\nf\n", "3703000\n", 3703, 3703},
        Exchange{"unknown_then_good", "L RFPOWER 0.5\nf\n", "RPRT -11\n3703000\n", 3703, 3703},
        Exchange{"unknown_long_name", "\\send_morse CQ\n\\get_freq\n", "RPRT -11\n3703000\n", 3703,
                 3703},
        Exchange{"quit", "q\nf\n", "RPRT 0\n", 3703, 3703}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RigctlSession, CommandsSplitAcrossReadsAreAnsweredOnceComplete)
{
    FakeRig rig;
    RigctlSession session(rig);
    EXPECT_EQ(session.feed("F 70"), "");
    EXPECT_EQ(session.feed("40000"), "");
    EXPECT_EQ(session.feed("\r"), "");
    EXPECT_EQ(session.feed("\nf\n"), "RPRT 0\n7040000\n");
}

TEST(RigctlSession, EndlessLineIsAnsweredOnceAndDropped)
{
    FakeRig rig;
    RigctlSession session(rig);
    QByteArray replies;
    for (int i = 0; i < 1000; ++i)
        replies += session.feed(QByteArray(1000, 'F'));
    EXPECT_EQ(replies, "RPRT -1\n");
    EXPECT_EQ(session.feed("\nf\n"), "3703000\n");
    EXPECT_EQ(rig.tunes, 0);
}

TEST(RigctlSession, DumpStateGivesTheHardwareRangeInProtocolZero)
{
    FakeRig rig;
    RigctlSession session(rig);
    const QList<QByteArray> lines = session.feed("\\dump_state\n").split('\n');
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[1], "2");
    EXPECT_EQ(lines[3], "0.012806 22000000.000000 0x1ff -1 -1 0x3 0x0");
    EXPECT_EQ(lines[4], "0 0 0 0 0 0 0");
    EXPECT_EQ(lines[5], lines[3]);
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2], "0x0");
}

} // namespace
