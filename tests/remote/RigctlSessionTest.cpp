// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/RigctlSession.h"

#include "FakeRig.h"
#include "QtPrinters.h"
#include "remote/RadioState.h"
#include "remote/RigctlLimits.h"

#include <gtest/gtest.h>

namespace {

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
    RadioState radio;
    RigctlSession session(rig, radio);
    EXPECT_EQ(session.feed(e.request), e.reply);
    EXPECT_EQ(rig.registers[1], e.freq1);
    EXPECT_EQ(rig.registers[0], e.freq0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RigctlExchange,
    ::testing::Values(
        // The handshake of a NET rigctl client.
        Exchange{"chk_vfo", "\\chk_vfo\n", "0\n", 3703, 3750},
        Exchange{"powerstat", "\\get_powerstat\n", "1\n", 3703, 3750},
        Exchange{"lock_mode", "\\get_lock_mode\n", "0\nRPRT 0\n", 3703, 3750},
        Exchange{"get_vfo", "v\n", "VFOA\n", 3703, 3750},
        // Hz and kHz.
        Exchange{"get_freq", "f\ni\n", "3703000\n3750000\n", 3703, 3750},
        Exchange{"long_name", "\\get_freq\n", "3703000\n", 3703, 3750},
        Exchange{"set_freq_with_decimals", "F 7074000.000000\nf\n", "RPRT 0\n7074000\n", 7074,
                 7074},
        Exchange{"set_freq_hertz", "F 7074001\nf\n", "RPRT 0\n7074001\n", 7074.001L, 7074.001L},
        Exchange{"set_freq_letters", "F abc\n", "RPRT -1\n", 3703, 3750},
        Exchange{"set_freq_lone_point", "F .\nI .\n", "RPRT -1\nRPRT -1\n", 3703, 3750},
        Exchange{"set_freq_decimal_comma", "F 7074000,5\n", "RPRT -1\n", 3703, 3750},
        Exchange{"set_freq_negative", "F -5\n", "RPRT -1\n", 3703, 3750},
        Exchange{"set_freq_missing", "F\n", "RPRT -1\n", 3703, 3750},
        // Outside the hardware range nothing changes, and the client hears so.
        Exchange{"set_freq_above_the_hardware", "F 28074000\nf\n", "RPRT -1\n3703000\n", 3703,
                 3750},
        Exchange{"set_freq_at_the_hardware_maximum", "F 22000000\n", "RPRT 0\n", 22000, 22000},
        Exchange{"set_freq_zero", "F 0\n", "RPRT -1\n", 3703, 3750},
        Exchange{"set_split_freq_above_the_hardware", "I 22000001\ni\n", "RPRT -1\n3750000\n", 3703,
                 3750},
        // Split is the radio's state: off at start, changed by S only.
        Exchange{"split_off_at_start", "s\n", "0\nVFOA\n", 3703, 3750},
        Exchange{"set_freq_split_off_sets_both", "F 3710000\n", "RPRT 0\n", 3710, 3710},
        Exchange{"set_split_freq_leaves_split_off", "I 7040000\ni\ns\n",
                 "RPRT 0\n7040000\n0\nVFOA\n", 3703, 7040},
        Exchange{"split_on", "S 1 VFOB\ns\nF 3710000\n", "RPRT 0\n1\nVFOB\nRPRT 0\n", 3710, 3750},
        Exchange{"split_off_copies", "S 1 VFOB\nS 0 VFOA\ns\n", "RPRT 0\nRPRT 0\n0\nVFOA\n", 3703,
                 3703},
        Exchange{"split_bad", "S 2 VFOB\nS 1 VFOZ\ns\n", "RPRT -1\nRPRT -1\n0\nVFOA\n", 3703, 3750},
        Exchange{"vfo_b_with_split_sets_freq0", "S 1 VFOB\nV VFOB\nF 7000000\nf\nv\n",
                 "RPRT 0\nRPRT 0\nRPRT 0\n7000000\nVFOB\n", 3703, 7000},
        Exchange{"vfo_b_without_split_sets_both", "V VFOB\nF 7000000\n", "RPRT 0\nRPRT 0\n", 7000,
                 7000},
        Exchange{"vfo_bad", "V VFOX\n", "RPRT -1\n", 3703, 3750},
        // WSJT-X's split operation: None sends F only; Fake It needs split off at connect and
        // moves the dial for transmitting; Rig sets the transmit frequency and ends split later.
        Exchange{"wsjtx_none", "F 14074000\nf\n", "RPRT 0\n14074000\n", 14074, 14074},
        Exchange{"wsjtx_fake_it", "s\nF 14074000\nF 14075500\nf\ni\n",
                 "0\nVFOA\nRPRT 0\nRPRT 0\n14075500\n14075500\n", 14075.5L, 14075.5L},
        Exchange{"wsjtx_rig", "S 1 VFOB\nF 14074000\nI 14075500\ns\nf\ni\nS 0 VFOA\ns\ni\n",
                 "RPRT 0\nRPRT 0\nRPRT 0\n1\nVFOB\n14074000\n14075500\nRPRT 0\n0\nVFOA\n14074000\n",
                 14074, 14074},
        // gpredict's full-duplex radio: the downlink with F, the uplink with I, no S. Once a
        // transmit frequency is set, F leaves it, until split is set.
        Exchange{"full_duplex", "F 3950000\nI 3600000\nF 3950010\nI 3599990\nF 3950020\n",
                 QByteArray("RPRT 0\n").repeated(5), 3950.02L, 3599.99L},
        Exchange{"full_duplex_vfo_b_sets_freq0", "I 3600000\nV VFOB\nF 3610000\n",
                 "RPRT 0\nRPRT 0\nRPRT 0\n", 3703, 3610},
        Exchange{"split_ends_the_transmit_hold", "I 3600000\nS 0 VFOA\nF 3950000\n",
                 "RPRT 0\nRPRT 0\nRPRT 0\n", 3950, 3950},
        // Modes: a width of 0 is the mode's normal one, -1 keeps the width.
        Exchange{"mode_kept", "M CW 300\nm\n", "RPRT 0\nCW\n300\n", 3703, 3750},
        Exchange{"mode_normal_usb", "M CW 300\nM USB 0\nm\n", "RPRT 0\nRPRT 0\nUSB\n2400\n", 3703,
                 3750},
        Exchange{"mode_normal_cw", "M CW 0\nm\n", "RPRT 0\nCW\n500\n", 3703, 3750},
        Exchange{"mode_normal_am", "M AM 0\nm\n", "RPRT 0\nAM\n6000\n", 3703, 3750},
        Exchange{"mode_normal_fm", "M FM 0\nm\n", "RPRT 0\nFM\n12000\n", 3703, 3750},
        Exchange{"mode_keeps_width", "M CW 300\nM PKTUSB -1\nm\n", "RPRT 0\nRPRT 0\nPKTUSB\n300\n",
                 3703, 3750},
        Exchange{"split_mode_kept", "X CW 0\nx\n", "RPRT 0\nCW\n500\n", 3703, 3750},
        Exchange{"mode_bad", "M CW wide\nM XYZ 0\nM USB -2\nm\n",
                 "RPRT -1\nRPRT -1\nRPRT -1\nUSB\n2400\n", 3703, 3750},
        // The extended response mode.
        Exchange{"extended_get", "+f\n", "get_freq:\nFrequency: 3703000\nRPRT 0\n", 3703, 3750},
        Exchange{"extended_set", "+F 3710000\n", "set_freq: 3710000\nRPRT 0\n", 3710, 3710},
        Exchange{"extended_semicolon", ";f\n", "get_freq:;Frequency: 3703000;RPRT 0\n", 3703, 3750},
        Exchange{"extended_bar", "|\\get_mode\n", "get_mode:|Mode: USB|Passband: 2400|RPRT 0\n",
                 3703, 3750},
        Exchange{"extended_comma", ",s\n", "get_split_vfo:,Split: 0,TX VFO: VFOA,RPRT 0\n", 3703,
                 3750},
        Exchange{"extended_error", "+F abc\n", "set_freq: abc\nRPRT -1\n", 3703, 3750},
        Exchange{"extended_chk_vfo", "+\\chk_vfo\n", "ChkVFO: 0\n", 3703, 3750},
        // These two end their value with a line break whatever the separator, as rigctld does.
        Exchange{"extended_chk_vfo_semicolon", ";\\chk_vfo\n", "ChkVFO: 0\n\n", 3703, 3750},
        Exchange{"extended_powerstat_semicolon", ";\\get_powerstat\n",
                 "get_powerstat:;Power Status: 1\nRPRT 0\n", 3703, 3750},
        Exchange{"extended_powerstat_bar", "|\\get_powerstat\n",
                 "get_powerstat:|Power Status: 1\nRPRT 0\n", 3703, 3750},
        // Hamlib's commands this rig lacks: their arguments are taken, the rest of the line
        // runs, and the extended forms keep their header, as rigctld answers for such a rig.
        Exchange{"lacking_extended", "+\\set_vfo_opt 0\n", "set_vfo_opt: 0\nRPRT -11\n", 3703,
                 3750},
        Exchange{"lacking_semicolon", ";\\stop_morse\n", "stop_morse:;RPRT -11\n", 3703, 3750},
        Exchange{"lacking_bar", "|\\wait_morse\n", "wait_morse:|RPRT -11\n", 3703, 3750},
        Exchange{"lacking_then_more", "j f\n", "RPRT -11\n3703000\n", 3703, 3750},
        Exchange{"lacking_get_extended", "+j f\n", "get_rit:\nRPRT -11\n3703000\n", 3703, 3750},
        Exchange{"lacking_argument_then_more", "\\set_vfo_opt 0 f\n", "RPRT -11\n3703000\n", 3703,
                 3750},
        Exchange{"lacking_two_arguments", "+L RFPOWER 0.5 f\n",
                 "set_level: RFPOWER 0.5\nRPRT -11\n3703000\n", 3703, 3750},
        Exchange{"lacking_three_arguments", "K 7040000 USB 0 f\n", "RPRT -11\n3703000\n", 3703,
                 3750},
        Exchange{"lacking_by_its_byte", "\xbb f\n", "RPRT -11\n3703000\n", 3703, 3750},
        Exchange{"lacking_takes_the_line", "+b CQ DE X f\n", "send_morse:  CQ DE X f\nRPRT -11\n",
                 3703, 3750},
        Exchange{"lacking_argument_missing", "\\set_vfo_opt\nf\n", "RPRT -1\n3703000\n", 3703,
                 3750},
        // Framing.
        Exchange{"crlf", "f\r\nv\r\n", "3703000\nVFOA\n", 3703, 3750},
        Exchange{"several_on_one_line", "F 7040000 f v\n", "RPRT 0\n7040000\nVFOA\n", 7040, 7040},
        Exchange{"glued_short_commands", "fv\n", "3703000\nVFOA\n", 3703, 3750},
        Exchange{"no_line_end_yet", "f", "", 3703, 3750},
        Exchange{"blank_lines", "\n\r\n  \n", "", 3703, 3750},
        Exchange{"comment", "# tune it\nf\n", "3703000\n", 3703, 3750},
        Exchange{"nul_is_no_command", QByteArray("\0\nf\n", 4), "RPRT -11\n3703000\n", 3703, 3750},
        Exchange{"unknown_then_good", "L RFPOWER 0.5\nf\n", "RPRT -11\n3703000\n", 3703, 3750},
        Exchange{"unknown_long_name", "\\send_smoke CQ\n\\get_freq\n", "RPRT -11\n3703000\n", 3703,
                 3750},
        Exchange{"quit", "q\nf\n", "RPRT 0\n", 3703, 3750}),
    [](const auto &info) { return std::string(info.param.name); });

// Transmit switching, answered as Hamlib's rigctld answers for a rig whose PTT it drives
// (rigctld -m 1 -P RIG).
struct PttExchange {
    const char *name;
    QByteArray request;
    QByteArray reply;
    QList<bool> switches; // asked of the rig, in order
};

class RigctlPtt : public ::testing::TestWithParam<PttExchange> {};

TEST_P(RigctlPtt, SwitchesAsRigctldWould)
{
    const PttExchange &e = GetParam();
    FakeRig rig;
    RadioState radio;
    RigctlSession session(rig, radio);
    EXPECT_EQ(session.feed(e.request), e.reply);
    EXPECT_EQ(rig.switches, e.switches);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RigctlPtt,
    ::testing::Values(
        PttExchange{"receiving_at_start", "t\n", "0\n", {}},
        PttExchange{"on_and_off", "T 1\nt\nT 0\nt\n", "RPRT 0\n1\nRPRT 0\n0\n", {true, false}},
        // 2 and 3 are Hamlib's transmit from the microphone and with data: one transmit here.
        PttExchange{
            "microphone_and_data", "T 2\nt\nT 3\nt\n", "RPRT 0\n1\nRPRT 0\n1\n", {true, true}},
        PttExchange{"beyond_hamlibs_values",
                    "T 4\nT -1\nT x\nT\nt\n",
                    "RPRT -1\nRPRT -1\nRPRT -1\nRPRT -1\n0\n",
                    {}},
        // rigctld reads the number as C's %d: the digits at the start.
        PttExchange{
            "read_as_c_reads_it", "T 1.5\nt\nT 0x1\nt\n", "RPRT 0\n1\nRPRT 0\n0\n", {true, false}},
        PttExchange{"by_long_name", "\\set_ptt 1\n\\get_ptt\n", "RPRT 0\n1\n", {true}},
        PttExchange{"extended",
                    "+T 1\n+t\n;t\n",
                    "set_ptt: 1\nRPRT 0\nget_ptt:\nPTT: 1\nRPRT 0\nget_ptt:;PTT: 1;RPRT 0\n",
                    {true}},
        PttExchange{"more_on_the_line", "T 1 f\n", "RPRT 0\n3703000\n", {true}},
        // WSJT-X with PTT method CAT through a NET rigctl rig: the dial, then T around the
        // transmission, polling t and f meanwhile.
        PttExchange{"wsjtx_cat",
                    "F 14074000\nT 1\nt\nf\nT 0\nt\n",
                    "RPRT 0\nRPRT 0\n1\n14074000\nRPRT 0\n0\n",
                    {true, false}}),
    [](const auto &info) { return std::string(info.param.name); });

// One connection to a rig as on a first start.
class RigctlSessionTest : public ::testing::Test {
protected:
    FakeRig rig;
    RadioState radio;
    RigctlSession session{rig, radio};
};

TEST_F(RigctlSessionTest, TheRadioStateIsSharedByEveryConnection)
{
    RigctlSession &wsjtx = session;
    RigctlSession logger(rig, radio);
    EXPECT_EQ(wsjtx.feed("M PKTUSB 0\nS 1 VFOB\nX PKTUSB 0\n"), "RPRT 0\nRPRT 0\nRPRT 0\n");
    EXPECT_EQ(logger.feed("m\ns\nx\n"), "PKTUSB\n2400\n1\nVFOB\nPKTUSB\n2400\n");
    // Split is on for the logger too: its F leaves the transmit frequency alone.
    EXPECT_EQ(logger.feed("F 7040000\n"), "RPRT 0\n");
    EXPECT_EQ(rig.registers[0], 3750);
    // The VFO stays the connection's own.
    EXPECT_EQ(wsjtx.feed("V VFOB\n"), "RPRT 0\n");
    EXPECT_EQ(logger.feed("v\n"), "VFOA\n");
}

// Only the connection that switched transmit on ends it by leaving; whoever switches it off
// frees it.
TEST_F(RigctlSessionTest, TransmitEndsWithTheClientThatSwitchedItOn)
{
    {
        RigctlSession logger(rig, radio);
        EXPECT_EQ(session.feed("T 1\n"), "RPRT 0\n");
        EXPECT_EQ(logger.feed("T 1\nt\n"), "RPRT 0\n1\n");
        logger.leave();
        EXPECT_TRUE(rig.transmitOn);
    }
    session.leave();
    EXPECT_FALSE(rig.transmitOn);
    EXPECT_EQ(rig.switches, (QList<bool>{true, false})) << "the logger's T 1 keyed nothing anew";

    RigctlSession keyer(rig, radio);
    RigctlSession other(rig, radio);
    EXPECT_EQ(keyer.feed("T 1\n"), "RPRT 0\n");
    EXPECT_EQ(other.feed("T 0\n"), "RPRT 0\n");
    keyer.leave();
    EXPECT_EQ(rig.switches, (QList<bool>{true, false, true, false}));
}

// WSJT-X with split None reads f and s, then keys: it transmits on the frequency it read, also
// after the user typed a new Freq1 in the window, which moves Freq1 alone.
TEST_F(RigctlSessionTest, AClientToldSplitIsOffTransmitsOnTheFrequencyItReads)
{
    EXPECT_EQ(session.feed("S 0 VFOA\nF 14074000\n"), "RPRT 0\nRPRT 0\n");
    rig.registers[1] = 14076.5L; // typed in the window
    EXPECT_EQ(session.feed("f\ns\nT 1\n"), "14076500\n0\nVFOA\nRPRT 0\n");
    EXPECT_EQ(rig.registers[0], 14076.5L);
    EXPECT_TRUE(rig.transmitOn);

    // With split on, the transmit frequency stays where the client put it.
    RigctlSession rigSplit(rig, radio);
    EXPECT_EQ(rigSplit.feed("T 0\nS 1 VFOB\nI 14075000\nT 1\n"),
              "RPRT 0\nRPRT 0\nRPRT 0\nRPRT 0\n");
    EXPECT_EQ(rig.registers[0], 14075.0L);
}

// gpredict engages with F (downlink) a moment before I (uplink). While another client holds
// transmit, neither reaches the transmitter: the downlink tunes the receiver alone, the uplink is
// refused.
TEST_F(RigctlSessionTest, AClientMovesNoTransmitterThatAnotherHolds)
{
    RigctlSession &wsjtx = session;
    RigctlSession gpredict(rig, radio);
    EXPECT_EQ(wsjtx.feed("F 14074000\nT 1\n"), "RPRT 0\nRPRT 0\n");
    EXPECT_EQ(gpredict.feed("F 14200000\n"), "RPRT 0\n");
    EXPECT_EQ(rig.registers[1], 14200.0L);
    EXPECT_EQ(rig.registers[0], 14074.0L) << "the keyed output stays";
    EXPECT_EQ(gpredict.feed("I 21200000\nV VFOB\nF 21200000\nS 0 VFOA\n"),
              "RPRT -9\nRPRT 0\nRPRT 0\nRPRT 0\n");
    EXPECT_EQ(rig.registers[0], 14074.0L);
    // Its own F with split on for VFO B is refused too.
    EXPECT_EQ(gpredict.feed("S 1 VFOB\nF 21200000\n"), "RPRT 0\nRPRT -9\n");
    EXPECT_EQ(rig.registers[0], 14074.0L);

    // The holder still moves it.
    EXPECT_EQ(wsjtx.feed("I 14075000\n"), "RPRT 0\n");
    EXPECT_EQ(rig.registers[0], 14075.0L);
}

// A chip that does not follow (a write refused on its bus) is no success to report.
TEST_F(RigctlSessionTest, AChipOutOfStepAnswersWithAnError)
{
    rig.follows = false;
    EXPECT_EQ(session.feed("F 14074000\nf\nI 14075000\ni\n"),
              "RPRT -6\nRPRT -6\nRPRT -6\nRPRT -6\n");
    rig.follows = true;
    EXPECT_EQ(session.feed("F 14074000\nf\n"), "RPRT 0\n14074000\n");
}

TEST_F(RigctlSessionTest, AFloodRunsInSlices)
{
    session.receive(QByteArray(100, 'f') + "\nv\n"); // glued commands: the slice ends mid-line
    EXPECT_EQ(session.run(64).count('\n'), 64);
    EXPECT_TRUE(session.hasWork());
    EXPECT_EQ(session.run(64), QByteArray("3703000\n").repeated(36) + "VFOA\n");
    EXPECT_FALSE(session.hasWork());
    EXPECT_EQ(session.heldBytes(), 0);
    EXPECT_EQ(session.run(64), "");
}

TEST_F(RigctlSessionTest, CommandsSplitAcrossReadsAreAnsweredOnceComplete)
{
    EXPECT_EQ(session.feed("F 70"), "");
    EXPECT_EQ(session.feed("40000"), "");
    EXPECT_EQ(session.feed("\r"), "");
    EXPECT_EQ(session.feed("\nf\n"), "RPRT 0\n7040000\n");
}

TEST_F(RigctlSessionTest, EndlessLineIsAnsweredOnceAndDropped)
{
    QByteArray replies;
    for (int i = 0; i < 1000; ++i)
        replies += session.feed(QByteArray(1000, 'F'));
    EXPECT_EQ(replies, "RPRT -1\n");
    EXPECT_EQ(session.feed("\nf\n"), "3703000\n");
    EXPECT_EQ(rig.tunes, 0);
}

TEST_F(RigctlSessionTest, DumpStateGivesTheHardwareRangeInProtocolZero)
{
    const QList<QByteArray> lines = session.feed("\\dump_state\n").split('\n');
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[1], "2");
    EXPECT_EQ(lines[3], "0.012806 22000000.000000 0x1ff -1 -1 0x3 0x0");
    EXPECT_EQ(lines[4], "0 0 0 0 0 0 0");
    EXPECT_EQ(lines[5], lines[3]);
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2], "0x0");
    // The server's memory bound counts on it.
    EXPECT_LT(session.feed("+\\dump_state\n").size(), RigctlLimits().maxReplyBytes);
}

} // namespace
