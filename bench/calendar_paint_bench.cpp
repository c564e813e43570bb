// The per-rebuild work of the calendar's background picture and the selection gradient.
#include <benchmark/benchmark.h>

#include "widgets/blend_picture.h"
#include "widgets/gradient.h"

namespace {

// A picture blended into the main window's calendar (878 x 376), as on every date change.
void BM_BlendPicture(benchmark::State& state) {
    QImage picture(878, 376, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    QImage back(878, 376, QImage::Format_RGB32);
    for (auto _ : state) {
        back.fill(Qt::white);
        tarnvik::BlendPicture(back, picture, {0, 0}, std::nullopt, 50);
        benchmark::DoNotOptimize(back.constBits());
    }
}
BENCHMARK(BM_BlendPicture);

// The 256 bands of the selected cell, once per paint of that cell.
void BM_GradientBands(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tarnvik::GradientBands(56, 256, {0, 174, 83}, {0, 213, 101}).size());
}
BENCHMARK(BM_GradientBands);

}  // namespace

BENCHMARK_MAIN();
