// Speed of one painting of the window's logo bar: 215 bands, the caption's font made,
// the caption written upward, and the refresh.
#include <Program.h>
#include <frmLEVEL1.h>

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void DrawLogoBar(benchmark::State& state) {
    frmLEVEL1 form;
    form.Form_Load();
    form.Form_Resize(); // fits the bar to the window: 17 by 214 pixels
    cLogo& painter = *form.logoPainter;
    for (auto _ : state)
        painter.Draw();
}
BENCHMARK(DrawLogoBar)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    rt::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
