// Speed of the game's own work: creating the picture library (its window and 50 boxes; the
// pictures are only measured), decoding one library picture as the first cut of it does, one
// run of the Load logic once the library exists, one drop with its solved test, and one
// painting of the logo bar.
#include <Program.h>
#include <frmImages.h>
#include <frmLEVEL1.h>

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void LibraryCreation(benchmark::State& state) {
    // What the library's creation costs: its window and 50 boxes, each picture measured.
    for (auto _ : state) {
        rt::Form library(QStringLiteral(":/layouts/frmIMAGES.json"));
        benchmark::DoNotOptimize(&library);
    }
}
BENCHMARK(LibraryCreation)->Unit(benchmark::kMillisecond);

void LibraryPictureDecoding(benchmark::State& state) {
    // The first cut of a library picture decodes it: the largest one here.
    for (auto _ : state) {
        const rt::Picture picture = rt::loadPicture(QStringLiteral(":/pictures/27.gif"));
        benchmark::DoNotOptimize(picture->image().constBits());
    }
}
BENCHMARK(LibraryPictureDecoding)->Unit(benchmark::kMicrosecond);

void LoadLogic(benchmark::State& state) {
    frmLEVEL1 form;
    form.Form_Load(); // creates the library
    for (auto _ : state)
        form.Form_Load();
}
BENCHMARK(LoadLogic)->Unit(benchmark::kMicrosecond);

void DropWithSolvedTest(benchmark::State& state) {
    frmLEVEL1 form;
    form.Form_Load();
    // Exchanging boxes 0 and 1 back and forth: the solved test runs in full every time, and
    // the board stays unsolved unless the deal was a single exchange away from solved.
    for (auto _ : state)
        form.Picture1_DragDrop(1, form.Picture1[0], 0, 0);
}
BENCHMARK(DropWithSolvedTest)->Unit(benchmark::kMicrosecond);

void DrawLogoBar(benchmark::State& state) {
    // One painting of the logo bar as every Resize asks for it: 215 bands, the caption's font
    // made, the caption written upward, and the refresh.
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
