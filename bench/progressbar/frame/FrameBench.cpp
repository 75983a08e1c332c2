// One frame of the host's bar (313 x 17 pixels, caption on) per style, and the host's step: Value set
// once, which composes a frame in the back buffer.

#include "bench/support/WidgetBenchmarks.h"
#include "progressbar/FrameRenderer.h"
#include "progressbar/XP_ProgressBar.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

constexpr int HostWidth = 313;
constexpr int HostHeight = 17;

void BM_RenderFrame(benchmark::State& state) {
    BarAppearance bar;
    bar.scrollStyle = static_cast<int>(state.range(0));
    bar.percent = 57;
    bar.barColor = 0xFF0000;
    bar.hatchStyle = HS_CROSS;
    bar.image = QImage(8, 8, QImage::Format_RGB32);
    bar.image.fill(Qt::darkYellow);
    bar.font = DefaultBarFont();
    bar.showCaption = true;
    QImage buffer(HostWidth, HostHeight, QImage::Format_RGB32);
    QPainter painter(&buffer);
    FrameGeometry geometry;
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderFrame(painter, HostWidth, HostHeight, bar, geometry));
}
BENCHMARK(BM_RenderFrame)->DenseRange(0, 9);

void BM_HostStep(benchmark::State& state) {
    XP_ProgressBar bar;
    bar.resize(HostWidth, HostHeight);
    bar.SetScrolling(ccScrollingSearch);
    bar.SetColor(0xFF0000);
    int value = 5;
    for (auto _ : state) {
        value = value < 100 ? value + 1 : 1;
        benchmark::DoNotOptimize(bar.SetValue(value));
    }
}
BENCHMARK(BM_HostStep);

} // namespace

int main(int argc, char** argv) {
    return selvane::bench::RunWidgetBenchmarks(argc, argv);
}
