#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/TextField.h"

namespace {

/// A server's notice of some 3,000 Chinese characters, with their quotation marks, commas and full stops, a Latin
/// name and an amount among them.
std::string longChineseNotice() {
    std::string notice;
    for (int i = 0; i < 100; ++i) notice += "恭喜玩家“Alexandra”在商会活动中获得1,000,000金币，并开启了新的商魂。";
    return notice;
}

/// Laid out anew each round, wrapped at the phone's width, as a tip or a notice board lays it out on its first showing.
void longChineseWrapped(benchmark::State& state) {
    const std::string notice = longChineseNotice();
    for (auto _ : state) {
        const auto field = make<TextField>();
        field->setDefaultFormat({.size = 24, .color = 0xFFFFFF});
        field->setWordWrap(true);
        field->setWidth(double(state.range(0)));
        field->setAutoSize(AutoSize::Left);
        field->setText(notice);
        benchmark::DoNotOptimize(field->textHeight());
    }
}

}  // namespace

// At the phone's width, and in a box so narrow that every quoted name is wider than its line.
BENCHMARK(longChineseWrapped)->Arg(640)->Arg(100)->Unit(benchmark::kMillisecond);
