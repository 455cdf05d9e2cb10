// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/I2cPort.h"

#include "FakeI2cBus.h"
#include "QtPrinters.h"
#include "core/ports/I2cAddress.h"
#include "core/ports/LibI2cBus.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct AddressCase {
    const char *value;
    std::optional<I2cAddress> expected;
};

class I2cName : public ::testing::TestWithParam<AddressCase> {};

TEST_P(I2cName, Parses)
{
    const AddressCase &c = GetParam();
    const std::optional<I2cAddress> address = I2cAddress::parse(QString::fromUtf8(c.value));
    ASSERT_EQ(address.has_value(), c.expected.has_value()) << c.value;
    if (address) {
        EXPECT_EQ(*address, *c.expected) << address->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, I2cName,
    ::testing::Values(AddressCase{"i2c:1", I2cAddress{"/dev/i2c-1", 0x60}},
                      AddressCase{"I2C:0", I2cAddress{"/dev/i2c-0", 0x60}},
                      AddressCase{"i2c:/dev/i2c-1", I2cAddress{"/dev/i2c-1", 0x60}},
                      AddressCase{"i2c:1:0x61", I2cAddress{"/dev/i2c-1", 0x61}},
                      AddressCase{"i2c:1:0X6f", I2cAddress{"/dev/i2c-1", 0x6f}},
                      AddressCase{"i2c:12:62", I2cAddress{"/dev/i2c-12", 0x62}},
                      AddressCase{"i2c:/dev/i2c-20:60", I2cAddress{"/dev/i2c-20", 0x60}},
                      AddressCase{"i2c:1:03", I2cAddress{"/dev/i2c-1", 0x03}},
                      AddressCase{"i2c:1:77", I2cAddress{"/dev/i2c-1", 0x77}},
                      AddressCase{"i2c:", std::nullopt}, AddressCase{"i2c::60", std::nullopt},
                      AddressCase{"i2c:1:", std::nullopt}, AddressCase{"i2c:1:0x", std::nullopt},
                      AddressCase{"i2c:1:02", std::nullopt}, AddressCase{"i2c:1:78", std::nullopt},
                      AddressCase{"i2c:1:060", std::nullopt},
                      AddressCase{"i2c:1:-60", std::nullopt},
                      AddressCase{"i2c:1:+60", std::nullopt},
                      AddressCase{"i2c:1: 60", std::nullopt}, AddressCase{"i2c:1:6g", std::nullopt},
                      AddressCase{"i2c:1:60:1", std::nullopt}, AddressCase{"i2c:-1", std::nullopt},
                      AddressCase{"i2c: 1", std::nullopt}, AddressCase{"i2c:bus1", std::nullopt},
                      AddressCase{"i2c:12345", std::nullopt}, AddressCase{"i2c:/", std::nullopt},
                      AddressCase{"i2c:/dev/i2c-1 ", std::nullopt}));

TEST(I2cPort, OpensTheBusAndAsksTheDeviceBeforeAnyWrite)
{
    FakeI2cState bus;
    QString problem;
    const auto port =
        I2cPort::open(I2cAddress{"/dev/i2c-3", 0x61}, std::make_unique<FakeI2cBus>(bus), problem);
    ASSERT_NE(port, nullptr) << problem.toStdString();
    EXPECT_TRUE(problem.isEmpty());
    EXPECT_EQ(bus.calls,
              QStringList({"open /dev/i2c-3", "functions", "setAddress 0x61", "readByte 0"}));
    EXPECT_EQ(port->description(), "I2C bus /dev/i2c-3, address 0x61");
    EXPECT_EQ(port->state(), "the chip answered");
}

// A port opened on /dev/i2c-1 of the fake bus, the calls of its opening forgotten.
std::unique_ptr<I2cPort> openedOn(FakeI2cState &bus)
{
    QString problem;
    auto port = I2cPort::open(I2cAddress{"/dev/i2c-1"}, std::make_unique<FakeI2cBus>(bus), problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    bus.calls.clear();
    return port;
}

TEST(I2cPort, OneValueGoesAsAByteWriteAndARunAsBlocksOfAtMost32)
{
    FakeI2cState bus;
    const auto port = openedOn(bus);
    ASSERT_NE(port, nullptr);
    QByteArray long40(40, '\0');
    for (int i = 0; i < long40.size(); ++i)
        long40[i] = char(i + 1);
    EXPECT_TRUE(port->writeRegisters(
        {{3, QByteArray(1, char(0xff))}, {26, QByteArray(8, char(0x5a))}, {100, long40}}));
    EXPECT_EQ(bus.calls, QStringList({"writeByte 3", "writeBlock 26 8", "writeBlock 100 32",
                                      "writeBlock 132 8"}));
    EXPECT_EQ(bus.registers[3], 0xff);
    EXPECT_EQ(bus.registers[33], 0x5a);
    EXPECT_EQ(bus.registers[100], 1);
    EXPECT_EQ(bus.registers[139], 40);
}

TEST(I2cPort, AnAdapterWithoutBlockWritesGetsEveryRegisterAlone)
{
    FakeI2cState bus;
    bus.functions = I2C_FUNC_SMBUS_BYTE_DATA;
    const auto port = openedOn(bus);
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->writeRegisters({{26, QByteArray("\x01\x02\x03", 3)}}));
    EXPECT_EQ(bus.calls, QStringList({"writeByte 26", "writeByte 27", "writeByte 28"}));
    EXPECT_EQ(bus.registers[28], 3);
}

TEST(I2cPort, AWriteFailingMidRunStopsThereAndSaysWhere)
{
    FakeI2cState bus;
    const auto port = openedOn(bus);
    ASSERT_NE(port, nullptr);
    bus.failFromTransfer = 2;
    EXPECT_FALSE(port->writeRegisters({{3, QByteArray(1, char(0xff))},
                                       {15, QByteArray(4, char(1))},
                                       {26, QByteArray(32, char(2))},
                                       {177, QByteArray(1, char(0xa0))}}));
    EXPECT_EQ(bus.transfers, 2);
    EXPECT_EQ(bus.registers[26], 0) << "nothing of the failed block";
    EXPECT_EQ(bus.registers[177], 0) << "nothing after it";
    EXPECT_EQ(port->error(), "Remote I/O error (register 26)");
}

struct FailureCase {
    const char *title;
    std::map<QString, int> errorByCall;
    unsigned long functions;
    QStringList expected; // parts of the message
};

class I2cFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(I2cFailure, IsOneMessageWithItsRemedy)
{
    const FailureCase &c = GetParam();
    FakeI2cState bus;
    bus.errorByCall = c.errorByCall;
    bus.functions = c.functions;
    QString problem;
    const auto port =
        I2cPort::open(I2cAddress{"/dev/i2c-1"}, std::make_unique<FakeI2cBus>(bus), problem);
    EXPECT_EQ(port, nullptr);
    for (const QString &part : c.expected)
        EXPECT_TRUE(problem.contains(part)) << problem.toStdString();
    EXPECT_EQ(problem.count(QLatin1Char('\n')), 1) << "the fact, a line break, the remedy";
    EXPECT_TRUE(problem.endsWith("Until then QUILMO drives a simulated chip in its place."));
    EXPECT_EQ(bus.transfers, 0);
}

constexpr unsigned long AllFunctions = I2C_FUNC_SMBUS_BYTE_DATA | I2C_FUNC_SMBUS_I2C_BLOCK;

INSTANTIATE_TEST_SUITE_P(
    Values, I2cFailure,
    ::testing::Values(
        FailureCase{"NoSuchBus",
                    {{"open", ENOENT}},
                    AllFunctions,
                    {"The I2C bus /dev/i2c-1 does not exist.", "i2c-dev", "dtparam=i2c_arm=on",
                     "i2cdetect -l"}},
        FailureCase{"NoPermission",
                    {{"open", EACCES}},
                    AllFunctions,
                    {"The I2C bus /dev/i2c-1 cannot be opened: Permission denied.",
                     "group i2c (sudo adduser $USER i2c)"}},
        FailureCase{"NotAnI2cDevice",
                    {{"functions", ENOTTY}},
                    AllFunctions,
                    {"The I2C bus /dev/i2c-1 offers no SMBus byte transfers."}},
        FailureCase{"AdapterWithoutByteTransfers",
                    {},
                    I2C_FUNC_SMBUS_QUICK,
                    {"offers no SMBus byte transfers"}},
        FailureCase{"AddressHeldByAKernelDriver",
                    {{"setAddress", EBUSY}},
                    AllFunctions,
                    {"The address 0x60 on the I2C bus /dev/i2c-1 is held by a kernel driver.",
                     "/sys/bus/i2c/devices"}},
        FailureCase{"NothingAnswersOnARealBus",
                    {{"readByte", ENXIO}},
                    AllFunctions,
                    {"No device answers at the address 0x60 on the I2C bus /dev/i2c-1 (No such "
                     "device or address).",
                     "wiring", "i2cdetect"}},
        FailureCase{"NothingAnswersOnTheStub",
                    {{"readByte", ENODEV}},
                    AllFunctions,
                    {"No device answers at the address 0x60 on the I2C bus /dev/i2c-1 (No such "
                     "device)."}}),
    [](const auto &info) { return std::string(info.param.title); });

// The library's calls on this machine: a bus that is not there, and a file that is no bus.
TEST(LibI2cBus, AMissingBusAndAFileThatIsNoBusAreTold)
{
    QString problem;
    EXPECT_EQ(
        I2cPort::open(I2cAddress{"/dev/i2c-quilmo-none"}, std::make_unique<LibI2cBus>(), problem),
        nullptr);
    EXPECT_TRUE(problem.startsWith("The I2C bus /dev/i2c-quilmo-none does not exist."))
        << problem.toStdString();

    QTemporaryDir folder;
    QFile file(folder.filePath("i2c-0"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(I2cPort::open(I2cAddress{file.fileName()}, std::make_unique<LibI2cBus>(), problem),
              nullptr);
    EXPECT_TRUE(problem.contains("offers no SMBus byte transfers")) << problem.toStdString();
}

} // namespace
