// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPort.h"
#include "core/chip/DdsChip.h"
#include "core/ports/FtdiAddress.h"
#include "core/ports/FtdiBus.h"
#include "core/ports/FtdiPort.h"
#include "core/ports/GpioLines.h"
#include "core/ports/GpioPort.h"

#include <benchmark/benchmark.h>

namespace {

// Libraries that take every call and do nothing, so that only QUILMO's part is measured: the
// time from a load's first byte to the library holding the whole load.
class DiscardingFtdiBus : public FtdiBus {
public:
    int open(int, int, const QByteArray &, int) override { return 0; }
    int setBitbang(quint8) override { return 0; }
    int setBaudrate(int) override { return 0; }
    int write(const QByteArray &data) override
    {
        benchmark::DoNotOptimize(data.constData());
        return int(data.size());
    }
    QString errorString() const override { return {}; }
};

class DiscardingGpioLines : public GpioLines {
public:
    int openChip(const QString &) override { return 0; }
    int getLines(const Offsets &) override { return 0; }
    bool isUsed(int) override { return false; }
    QString consumer(int) override { return {}; }
    int requestOutputs(const char *) override { return 0; }
    int setValues(const Values &values) override
    {
        benchmark::DoNotOptimize(values.data());
        return 0;
    }
    void release() override {}
};

// The bytes of one 32-bit load of Freq1.
QByteArray oneLoad()
{
    RecordingOutput output;
    TDdsChip chip(QLatin1Char(','), &output);
    chip.SetLptPort(1);
    chip.SetFrequency1(3703);
    return output.bytes();
}

void handLoad(PortDevice &device, benchmark::State &state)
{
    const QByteArray load = oneLoad();
    for (auto _ : state) {
        for (const char byte : load)
            device.write(static_cast<quint8>(byte));
        device.flush();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(load.size()) + " bytes a load");
}

void FtdiLoadHandedToLibrary(benchmark::State &state)
{
    QString problem;
    const auto port = FtdiPort::open(QStringLiteral("ftdi:"), FtdiAddress{},
                                     std::make_unique<DiscardingFtdiBus>(), problem);
    handLoad(*port, state);
}
BENCHMARK(FtdiLoadHandedToLibrary);

void GpioLoadHandedToLibrary(benchmark::State &state)
{
    QString problem;
    const auto port =
        GpioPort::open(GpioAddress{QStringLiteral("gpiochip0"), {17, 27, 22, 23}, std::nullopt},
                       std::make_unique<DiscardingGpioLines>(), problem);
    handLoad(*port, state);
}
BENCHMARK(GpioLoadHandedToLibrary);

} // namespace
