// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/DdsChip.h"
#include "core/chip/si5351/Si5351Loader.h"
#include "core/ports/I2cAddress.h"
#include "core/ports/I2cBus.h"
#include "core/ports/I2cPort.h"
#include "core/ports/PortDevices.h"

#include <benchmark/benchmark.h>
#include <linux/i2c.h>

namespace {

// A bus that takes every transfer and does nothing, so that only QUILMO's part is measured:
// the plan of one tuning step, its register writes, and their hand-over to i2c-dev's calls.
class DiscardingI2cBus : public I2cBus {
public:
    int open(const QString &) override { return 0; }
    int functions(unsigned long &bits) override
    {
        bits = I2C_FUNC_SMBUS_BYTE_DATA | I2C_FUNC_SMBUS_I2C_BLOCK;
        return 0;
    }
    int setAddress(int) override { return 0; }
    int readByte(quint8, quint8 &value) override
    {
        value = 0;
        return 0;
    }
    int writeByte(quint8 reg, quint8 value) override
    {
        benchmark::DoNotOptimize(reg + value);
        ++transfers;
        ++registers;
        return 0;
    }
    int writeBlock(quint8, const QByteArray &values) override
    {
        benchmark::DoNotOptimize(values.constData());
        ++transfers;
        registers += values.size();
        return 0;
    }

    qint64 transfers = 0;
    qint64 registers = 0;
};

// An Si5351's port on the discarding bus, and the bus to read its counts from.
struct DiscardedPort {
    DiscardedPort()
    {
        auto owned = std::make_unique<DiscardingI2cBus>();
        bus = owned.get();
        QString problem;
        port = I2cPort::open(I2cAddress{QStringLiteral("/dev/i2c-1")}, std::move(owned), problem);
    }

    void count(benchmark::State &state, const std::string &per) const
    {
        state.SetItemsProcessed(state.iterations());
        const auto each = [&](qint64 total) {
            return benchmark::Counter(double(total) / double(state.iterations()));
        };
        state.counters["transfers/" + per] = each(bus->transfers);
        state.counters["registers/" + per] = each(bus->registers);
    }

    DiscardingI2cBus *bus = nullptr;
    std::unique_ptr<I2cPort> port;
};

// One wheel step of 10 Hz on Freq1 near 7.074 MHz, up and down so that the PLL stays near.
void Si5351WheelStepHandedToI2cDev(benchmark::State &state)
{
    DiscardedPort discarded;
    Si5351Loader loader;
    QString problem;
    discarded.port->writeRegisters(*loader.load(7.074e6L, 3.75e6L, problem));
    discarded.bus->transfers = 0;
    discarded.bus->registers = 0;
    long double frequency = 7.074e6L;
    long double step = 10;
    for (auto _ : state) {
        frequency += step;
        step = -step;
        discarded.port->writeRegisters(*loader.load(frequency, 3.75e6L, problem));
    }
    discarded.count(state, "step");
}
BENCHMARK(Si5351WheelStepHandedToI2cDev);

// The whole first load: every register the program sets, both PLLs reset.
void Si5351FirstLoadHandedToI2cDev(benchmark::State &state)
{
    DiscardedPort discarded;
    QString problem;
    for (auto _ : state) {
        Si5351Loader loader;
        discarded.port->writeRegisters(*loader.load(3.703e6L, 3.75e6L, problem));
    }
    discarded.count(state, "load");
}
BENCHMARK(Si5351FirstLoadHandedToI2cDev);

// The same step as the program takes it: Freq1 set on the chip, the Si5351 model's protocol,
// the printer-port entry and its I2C device: 10 Hz up and down.
void Si5351WheelStepThroughTheChip(benchmark::State &state)
{
    DiscardingI2cBus *bus = nullptr;
    PortDevices ports([&bus](const QString &) {
        auto owned = std::make_unique<DiscardingI2cBus>();
        bus = owned.get();
        PortDeviceOpening opening;
        opening.device = I2cPort::open(I2cAddress{QStringLiteral("/dev/i2c-1")}, std::move(owned),
                                       opening.problem);
        return opening;
    });
    TDdsChip chip(QLatin1Char(','), &ports);
    chip.configure(ChipConfiguration::clocked(ChipModel::SI5351, 25000));
    chip.SetUserLimits(7000, 7200);
    chip.SetFrequency0(7100);
    chip.SetFrequency1(7074);
    chip.SetLptPort(1);
    bus->transfers = 0;
    bus->registers = 0;
    long double step = 0.01L;
    for (auto _ : state) {
        chip.SetFrequency1(chip.Frequency1() + step);
        step = -step;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["transfers/step"] =
        benchmark::Counter(double(bus->transfers) / double(state.iterations()));
    state.counters["registers/step"] =
        benchmark::Counter(double(bus->registers) / double(state.iterations()));
}
BENCHMARK(Si5351WheelStepThroughTheChip);

} // namespace
