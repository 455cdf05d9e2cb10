// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/DdsChip.h"
#include "core/chip/PortOutput.h"
#include "core/tuning/TuningSteps.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Counts the bytes of the loads and throws them away, so that only the software's cost is
// measured and the bytes a load puts on the wire are reported beside it.
class CountingOutput : public PortOutput {
public:
    void writeByte(int, quint8 value) override
    {
        benchmark::DoNotOptimize(value);
        ++bytes;
    }
    void endLoad(int) override { ++loads; }
    bool writeRegisters(int, const QList<I2cWrite> &writes) override
    {
        transfers += writes.size();
        for (const I2cWrite &w : writes)
            registers += w.values.size();
        return true;
    }

    qint64 bytes = 0;
    qint64 loads = 0;
    qint64 transfers = 0;
    qint64 registers = 0;
};

// A chip of the model on LPT1, started, its bytes not counted yet.
struct StartedChip {
    StartedChip(ChipModel model, long double quartz)
    {
        chip.SetLptPort(1);
        chip.configure(ChipConfiguration::clocked(model, quartz),
                       TuningState{3500, 4000, 3703, 3750, false});
        port.bytes = port.loads = port.transfers = port.registers = 0;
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

// What one action of the user or a client costs on the wire, on each model: the action and its
// way back, each one step of the chip, counted per step. The DDS models report bytes and loads,
// the Si5351A its I2C transfers and the registers they carry.
struct Action {
    const char *name;
    std::function<void(TDdsChip &)> take;
};

HardwareRange hardwareOf(const TDdsChip &chip)
{
    return {chip.GetHardwareMin(), chip.GetHardwareMax()};
}

const Action Actions[] = {
    {"BandChosen", [](TDdsChip &c) { c.tune(withChosenBand(c.tuning(), 7000, 7200)); }},
    {"Freq1TypedOutsideTheBand",
     [](TDdsChip &c) { c.tune(withTypedFrequency(c.tuning(), 1, 7050, hardwareOf(c))); }},
    {"ClientsFrequency",
     [](TDdsChip &c) {
         c.tune(withRemoteFrequencies(c.tuning(), 14074, 14074, hardwareOf(c), {}));
     }},
    {"Swap", [](TDdsChip &c) { c.tune(withSwappedFrequencies(c.tuning())); }},
    {"TransmitSwitch", [](TDdsChip &c) { c.setTransmitting(!c.transmitting()); }},
};

void ActionCost(benchmark::State &state, ChipModel model, long double quartz, const Action &action)
{
    StartedChip started(model, quartz);
    auto &[port, chip] = started;
    const TuningState home = chip.tuning();
    for (auto _ : state) {
        action.take(chip);
        chip.tune({home, {}}); // what changed comes back, on every model
    }
    const double steps = 2.0 * double(state.iterations());
    if (model == ChipModel::SI5351) {
        state.counters["transfers/step"] = double(port.transfers) / steps;
        state.counters["registers/step"] = double(port.registers) / steps;
    } else {
        state.counters["bytes/step"] = double(port.bytes) / steps;
        state.counters["loads/step"] = double(port.loads) / steps;
    }
}

struct RegisteredActions {
    RegisteredActions()
    {
        const std::pair<const char *, std::pair<ChipModel, long double>> models[] = {
            {"Classic", {ChipModel::Classic, 55000}},
            {"AD9850", {ChipModel::AD9850, 125000}},
            {"AD9833", {ChipModel::AD9833, 25000}},
            {"SI5351", {ChipModel::SI5351, 25000}}};
        for (const auto &[name, model] : models) {
            for (const Action &action : Actions) {
                benchmark::RegisterBenchmark(
                    (std::string("ActionCost/") + name + "/" + action.name).c_str(),
                    [model, &action](benchmark::State &state) {
                        ActionCost(state, model.first, model.second, action);
                    });
            }
        }
    }
} registeredActions;

} // namespace
