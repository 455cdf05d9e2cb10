// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/DdsChip.h"
#include "core/chip/PortOutput.h"

#include <benchmark/benchmark.h>

namespace {

// Counts the bytes of the loads and throws them away, so that only the software's cost is
// measured and the bytes a load puts on the wire are reported beside it.
class CountingOutput : public PortOutput {
public:
    void writeByte(quint16, quint8 value) override
    {
        benchmark::DoNotOptimize(value);
        ++bytes;
    }
    void endLoad(quint16) override { ++loads; }

    qint64 bytes = 0;
    qint64 loads = 0;
};

// A chip of the model on LPT1, started, its bytes not counted yet.
struct StartedChip {
    StartedChip(ChipModel model, long double quartz)
    {
        chip.SetLptPort(1);
        chip.configure(ChipConfiguration::clocked(model, quartz));
        port.bytes = port.loads = 0;
    }

    CountingOutput port;
    TDdsChip chip{QLatin1Char(','), &port};
};

// One load of Freq1 per iteration, on each model at a clock of its usual board.
void Freq1Load(benchmark::State &state, ChipModel model, long double quartz)
{
    StartedChip started(model, quartz);
    auto &[port, chip] = started;
    long double frequency = 3500;
    for (auto _ : state) {
        chip.SetFrequency1(frequency);
        frequency = frequency < 7000 ? frequency + 1.25L : 3500;
    }
    state.counters["bytes per load"] =
        port.loads == 0 ? 0.0 : double(port.bytes) / double(port.loads);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(Freq1Load, Classic, ChipModel::Classic, 55000.0L);
BENCHMARK_CAPTURE(Freq1Load, AD9850, ChipModel::AD9850, 125000.0L);
BENCHMARK_CAPTURE(Freq1Load, AD9851, ChipModel::AD9851, 30000.0L);
BENCHMARK_CAPTURE(Freq1Load, AD9833, ChipModel::AD9833, 25000.0L);
BENCHMARK_CAPTURE(Freq1Load, AD9834, ChipModel::AD9834, 25000.0L);

// The switch to transmit and back: a reload on a one-output chip, a control word on the
// AD983x, nothing on the classic chip.
void TransmitSwitch(benchmark::State &state, ChipModel model, long double quartz)
{
    StartedChip started(model, quartz);
    auto &[port, chip] = started;
    bool transmitting = false;
    for (auto _ : state) {
        transmitting = !transmitting;
        chip.setTransmitting(transmitting);
    }
    state.counters["bytes per switch"] = double(port.bytes) / double(state.iterations());
}
BENCHMARK_CAPTURE(TransmitSwitch, Classic, ChipModel::Classic, 55000.0L);
BENCHMARK_CAPTURE(TransmitSwitch, AD9850, ChipModel::AD9850, 125000.0L);
BENCHMARK_CAPTURE(TransmitSwitch, AD9833, ChipModel::AD9833, 25000.0L);

} // namespace
