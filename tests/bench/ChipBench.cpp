// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeDialogs.h"
#include "core/Dialogs.h"
#include "core/chip/DdsChip.h"
#include "core/chip/PortOutput.h"
#include "core/tuning/NumberConverter.h"

#include <benchmark/benchmark.h>

namespace {

// Takes every byte and throws it away, so that only the software's cost is measured.
class DiscardingOutput : public PortOutput {
public:
    void writeByte(int, quint8 value) override { benchmark::DoNotOptimize(value); }
    void endLoad(int) override {}
};

void SetFrequency1Load32(benchmark::State &state)
{
    DiscardingOutput port;
    TDdsChip chip(QLatin1Char(','), &port);
    chip.SetLptPort(1);
    long double frequency = 3500;
    for (auto _ : state) {
        chip.SetFrequency1(frequency);
        frequency = frequency < 21000 ? frequency + 1.25L : 3500;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SetFrequency1Load32);

void SetFrequency1WithLinkedField(benchmark::State &state)
{
    DiscardingOutput port;
    TDdsChip chip(QLatin1Char(','), &port);
    chip.SetLptPort(1);
    QString shown;
    QObject::connect(&chip, &TDdsChip::frequency1Changed,
                     [&chip, &shown](long double frequency) { shown = chip.FreqToStr(frequency); });
    long double frequency = 3500;
    for (auto _ : state) {
        chip.SetFrequency1(frequency);
        frequency = frequency < 21000 ? frequency + 1.25L : 3500;
    }
    benchmark::DoNotOptimize(shown);
}
BENCHMARK(SetFrequency1WithLinkedField);

void ParseDecimal(benchmark::State &state)
{
    FakeDialogs dialogs;
    const NumberConverter numbers(dialogs);
    const QString text = QStringLiteral("14074,125");
    for (auto _ : state) {
        long double value = 0;
        numbers.ParseDecimal(text, value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(ParseDecimal);

} // namespace
