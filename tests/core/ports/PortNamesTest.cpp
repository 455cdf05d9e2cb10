// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeFtdiBus.h"
#include "FakeGpioLines.h"
#include "FakeI2cBus.h"
#include "QtPrinters.h"
#include "core/ports/FtdiAddress.h"
#include "core/ports/GpioAddress.h"
#include "core/ports/PortDeviceFactory.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct FtdiNameCase {
    const char *value;
    std::optional<FtdiAddress> expected;
};

class FtdiName : public ::testing::TestWithParam<FtdiNameCase> {};

TEST_P(FtdiName, Parses)
{
    const FtdiNameCase &c = GetParam();
    const std::optional<FtdiAddress> address = FtdiAddress::parse(QString::fromUtf8(c.value));
    ASSERT_EQ(address.has_value(), c.expected.has_value()) << c.value;
    if (!address)
        return;
    EXPECT_EQ(address->vendor, c.expected->vendor);
    EXPECT_EQ(address->product, c.expected->product);
    EXPECT_EQ(address->serial, c.expected->serial);
    EXPECT_EQ(address->index, c.expected->index);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FtdiName,
    ::testing::Values(FtdiNameCase{"ftdi:", FtdiAddress{}},
                      FtdiNameCase{"ftdi:A50285BI", FtdiAddress{0, 0, "A50285BI", 0}},
                      FtdiNameCase{"FTDI:FT4ZK9Q1", FtdiAddress{0, 0, "FT4ZK9Q1", 0}},
                      FtdiNameCase{"ftdi:0403:6001", FtdiAddress{0x0403, 0x6001, {}, 0}},
                      FtdiNameCase{"ftdi:0403:6010:1", FtdiAddress{0x0403, 0x6010, {}, 1}},
                      FtdiNameCase{"ftdi:403:6A", FtdiAddress{0x0403, 0x006A, {}, 0}},
                      FtdiNameCase{"ftdi: A502", std::nullopt},
                      FtdiNameCase{"ftdi:0403", FtdiAddress{0, 0, "0403", 0}},
                      FtdiNameCase{"ftdi:0403:", std::nullopt}, FtdiNameCase{":6001", std::nullopt},
                      FtdiNameCase{"ftdi::6001", std::nullopt},
                      FtdiNameCase{"ftdi:0000:6001", std::nullopt},
                      FtdiNameCase{"ftdi:10403:6001", std::nullopt},
                      FtdiNameCase{"ftdi:0403:60g1", std::nullopt},
                      FtdiNameCase{"ftdi:0403:6001:", std::nullopt},
                      FtdiNameCase{"ftdi:0403:6001:-1", std::nullopt},
                      FtdiNameCase{"ftdi:0403:6001:+1", std::nullopt},
                      FtdiNameCase{"ftdi:0403:6001:x", std::nullopt},
                      FtdiNameCase{"ftdi:0403:6001:1:2", std::nullopt}),
    [](const auto &info) { return caseName(info.param.value, info.index); });

struct GpioNameCase {
    const char *value;
    std::optional<GpioAddress> expected;
};

class GpioName : public ::testing::TestWithParam<GpioNameCase> {};

TEST_P(GpioName, Parses)
{
    const GpioNameCase &c = GetParam();
    const std::optional<GpioAddress> address = GpioAddress::parse(QString::fromUtf8(c.value));
    ASSERT_EQ(address.has_value(), c.expected.has_value()) << c.value;
    if (!address)
        return;
    EXPECT_EQ(address->chip, c.expected->chip);
    EXPECT_EQ(address->lines, c.expected->lines);
    EXPECT_EQ(address->keyingLine, c.expected->keyingLine);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GpioName,
    ::testing::Values(GpioNameCase{"gpio:gpiochip0:17,27,22,23",
                                   GpioAddress{"gpiochip0", {17, 27, 22, 23}, std::nullopt}},
                      GpioNameCase{"GPIO:/dev/gpiochip4:0,1,2,3",
                                   GpioAddress{"/dev/gpiochip4", {0, 1, 2, 3}, std::nullopt}},
                      GpioNameCase{"gpio:pinctrl-bcm2711:5,6,13,19",
                                   GpioAddress{"pinctrl-bcm2711", {5, 6, 13, 19}, std::nullopt}},
                      GpioNameCase{"gpio:0:3,2,1,0", GpioAddress{"0", {3, 2, 1, 0}, std::nullopt}},
                      GpioNameCase{"gpio:17,27,22,23", std::nullopt},
                      GpioNameCase{"gpio::17,27,22,23", std::nullopt},
                      GpioNameCase{"gpio:gpiochip0:17,27,22", std::nullopt},
                      GpioNameCase{"gpio:gpiochip0:17,27,22,23,24",
                                   GpioAddress{"gpiochip0", {17, 27, 22, 23}, 24}},
                      GpioNameCase{"gpio:gpiochip0:17,27,22,23,24,25", std::nullopt},
                      GpioNameCase{"gpio:gpiochip0:17,27,22,23,27", std::nullopt},
                      GpioNameCase{"gpio:gpiochip0:17,27,,23", std::nullopt},
                      GpioNameCase{"gpio:gpiochip0:17,27,22,17", std::nullopt},
                      GpioNameCase{"gpio:gpiochip0:17,-27,22,23", std::nullopt},
                      GpioNameCase{"gpio:gpiochip0:17, 27,22,23", std::nullopt},
                      GpioNameCase{"gpio:gpiochip0:17,27,22,2x", std::nullopt},
                      GpioNameCase{"gpio:gpiochip0:", std::nullopt}),
    [](const auto &info) { return caseName(info.param.value, info.index); });

// Values that name no device of their kind reach no library and say how to write them.
class UnderstoodOnlyInTheirForms : public ::testing::TestWithParam<const char *> {};

TEST_P(UnderstoodOnlyInTheirForms, ValueThatNamesNothingIsReported)
{
    FakeFtdiState ftdi;
    FakeGpioState gpio;
    FakeI2cState i2c;
    const QString name = QString::fromUtf8(GetParam());
    const PortDeviceOpening opening =
        openPortDeviceWith(name, {.ftdi = [&] { return std::make_unique<FakeFtdiBus>(ftdi); },
                                  .gpio = [&] { return std::make_unique<FakeGpioLines>(gpio); },
                                  .i2c = [&] { return std::make_unique<FakeI2cBus>(i2c); }});
    EXPECT_EQ(opening.device, nullptr);
    EXPECT_TRUE(opening.problem.startsWith("The port value " + name + " in the section PORT"))
        << opening.problem.toStdString();
    const char *form = name.startsWith("ftdi")   ? "ftdi:VID:PID[:INDEX]"
                       : name.startsWith("gpio") ? "gpio:CHIP:L0,L1,L2,L3"
                                                 : "i2c:BUS or i2c:BUS:ADDRESS";
    EXPECT_TRUE(opening.problem.contains(form)) << opening.problem.toStdString();
    EXPECT_EQ(opening.note, name + " not understood");
    EXPECT_TRUE(ftdi.calls.isEmpty());
    EXPECT_TRUE(gpio.calls.isEmpty());
    EXPECT_TRUE(i2c.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Values, UnderstoodOnlyInTheirForms,
                         ::testing::Values("ftdi:0403:zz", "gpio:gpiochip0:1,2,3",
                                           "i2c:", "i2c:1:78"),
                         [](const auto &info) { return caseName(info.param, info.index); });

struct DeviceCase {
    const char *name;
    const char *kind; // empty: an ordinary path that may be a parallel port
};

class DeviceThatCannotDrive : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceThatCannotDrive, SaysWhyAndNamesTheAdaptersThatCan)
{
    const DeviceCase &c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    const PortDeviceOpening opening = openPortDevice(name);
    EXPECT_EQ(opening.device, nullptr);
    if (*c.kind == '\0') {
        EXPECT_TRUE(opening.problem.isEmpty()) << opening.problem.toStdString();
        EXPECT_EQ(opening.note, name + " not found");
        return;
    }
    EXPECT_TRUE(opening.problem.startsWith(name + " is " + c.kind + ": it cannot drive the chip."))
        << opening.problem.toStdString();
    for (const char *adapter : {"/dev/parport0", "ftdi:", "gpio:CHIP:L0,L1,L2,L3", "simulated"})
        EXPECT_TRUE(opening.problem.contains(adapter)) << adapter;
    EXPECT_EQ(opening.note, name + " cannot drive the chip");
}

INSTANTIATE_TEST_SUITE_P(
    Values, DeviceThatCannotDrive,
    ::testing::Values(
        DeviceCase{"/dev/usb/lp0", "a USB printer port"},
        DeviceCase{"/dev/usb/lp12", "a USB printer port"},
        DeviceCase{"/dev/lp0", "the printer driver's device"},
        DeviceCase{"/dev/ttyS0", "a serial port"}, DeviceCase{"/dev/ttyUSB0", "a serial port"},
        DeviceCase{"/dev/ttyACM1", "a serial port"}, DeviceCase{"/dev/ttyAMA0", "a serial port"},
        DeviceCase{"/dev/serial0", "a serial port"},
        DeviceCase{"/dev/serial/by-id/usb-FTDI_FT232R_A50285BI-if00-port0", "a serial port"},
        DeviceCase{"/dev/ttyUSB", ""}, DeviceCase{"/dev/usb/lpt0", ""},
        DeviceCase{"/tmp/quilmo-no-such/ttyUSB0", ""}),
    [](const auto &info) { return caseName(info.param.name, info.index); });

// The real libraries, on names that no machine has: each failure comes back as a message.
TEST(SystemLibraries, AbsentAdaptersAreReportedAndLeaveTheSimulatedChip)
{
    const PortDeviceOpening gpio = openPortDevice("gpio:quilmo-no-such-chip:1,2,3,4");
    EXPECT_EQ(gpio.device, nullptr);
    EXPECT_TRUE(gpio.problem.startsWith(
        "The GPIO chip quilmo-no-such-chip cannot be opened: No such file or directory."))
        << gpio.problem.toStdString();

    // Product 0 is no FTDI chip's: whether libusb sees any bus here or not, nothing opens.
    const PortDeviceOpening ftdi = openPortDevice("ftdi:0403:0000");
    EXPECT_EQ(ftdi.device, nullptr);
    EXPECT_TRUE(ftdi.problem.startsWith("The FTDI adapter ftdi:0403:0000 "))
        << ftdi.problem.toStdString();
    EXPECT_TRUE(ftdi.problem.contains("simulated chip"));
}

struct ProblemCase {
    const char *name;
    const char *value;
    const char *remedy; // the second line's start; null for a problem without a remedy
};

class PortProblemText : public ::testing::TestWithParam<ProblemCase> {};

// The fact, a line break and the remedy, and nowhere else a break; the last words tell that the
// simulated chip stands in.
TEST_P(PortProblemText, BreaksTheLineBetweenTheFactAndTheRemedyOnly)
{
    const ProblemCase &c = GetParam();
    QTemporaryDir folder;
    const QString value = QString::fromUtf8(c.value).replace("@DIR@", folder.path());
    if (value.endsWith("parport9")) {
        ASSERT_TRUE(QFile(value).open(QIODevice::WriteOnly)); // a file, no port device
    }

    const QString problem = openPortDevice(value).problem;
    const QStringList lines = problem.split('\n');
    ASSERT_EQ(lines.size(), c.remedy ? 2 : 1) << problem.toStdString();
    if (c.remedy) {
        EXPECT_TRUE(lines[1].startsWith(c.remedy)) << problem.toStdString();
    }
    EXPECT_TRUE(problem.endsWith("QUILMO drives a simulated chip in its place."))
        << problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Values, PortProblemText,
    ::testing::Values(ProblemCase{"value_not_understood", "ftdi:0403:zz", "Write ftdi:"},
                      ProblemCase{"device_that_cannot_drive", "/dev/ttyS0", "Use a parallel port"},
                      ProblemCase{"no_port_device", "@DIR@/parport9", "This is not a parallel"},
                      ProblemCase{"gpio_chip_missing", "gpio:quilmo-no-such-chip:1,2,3,4",
                                  "gpiodetect (package gpiod) lists the chips"},
                      ProblemCase{"trace_file_folder_missing", "file:@DIR@/no/trace.bin", nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
