// A 798 x 598 page with a BMP background and 20 controls: built and shown
// the first time (pictures decoded) and again (pictures from the shared
// cache); and the memory that 50 such pages stacked take.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <malloc.h>

#include "gui/runtime/VirtualClock.h"
#include "gui/runtime/Runtime.h"
#include "gui/runtime/WindowWidget.h"

namespace {

using namespace gui;

constexpr WindowId kFirstPage = 0x52010100;
constexpr int kStackedPages = 50;

WindowDefinition page(WindowId id)
{
    WindowDefinition w;
    w.id = id;
    w.unitId = 0x06000000 | (id & 0xFFFF);
    w.width = 798;
    w.height = 598;
    w.backgroundPicture = "page_bg.bmp";
    const Font font{"宋体", 12, 400};
    ControlId next = 0x16000001;
    const auto add = [&](std::string name, Rect rect, ControlProps props) {
        ControlDefinition c;
        c.id = next++;
        c.name = std::move(name);
        c.rect = rect;
        c.props = std::move(props);
        w.controls.push_back(std::move(c));
    };
    for (int i = 0; i < 10; ++i)
        add("图形按钮" + std::to_string(i + 1), {20 + (i % 5) * 150, 400 + (i / 5) * 60, 120, 36},
            PicBtnProps{"btn_normal.jpg", "btn_hover.jpg", "btn_down.jpg", ""});
    for (int i = 0; i < 4; ++i)
        add("透明标签" + std::to_string(i + 1), {20, 20 + i * 30, 300, 24},
            TransLabelProps{"房间名称：新手练习", font, kWhite, HAlign::Left, false});
    for (int i = 0; i < 2; ++i)
        add("标签" + std::to_string(i + 1), {400, 20 + i * 30, 200, 24}, LabelProps{"模式", font, kBlack, kWhite});
    for (int i = 0; i < 2; ++i)
        add("编辑框" + std::to_string(i + 1), {400, 100 + i * 30, 200, 22}, EditBoxProps{"", font});
    add("组合框1", {400, 180, 200, 22}, ComboBoxProps{{"团队竞技", "个人竞技", "生化模式", "幽灵模式"}, 0, 0, font});
    add("选择框1", {400, 220, 200, 22}, CheckBoxProps{"观战", font, false});
    return w;
}

Program benchProgram()
{
    Program program;
    program.name = "bench";
    WindowDefinition start;
    start.id = 0x52010001;
    start.unitId = 0x06010001;
    start.width = 10;
    start.height = 10;
    program.catalogue.windows.push_back(start);
    for (int i = 0; i < kStackedPages; ++i)
        program.catalogue.windows.push_back(page(kFirstPage + static_cast<WindowId>(i)));
    program.catalogue.startWindow = start.ref();
    return program;
}

struct Host {
    VirtualClock clock;
    std::unique_ptr<Runtime> runtime;
    Host()
    {
        RuntimeOptions options;
        options.clock = &clock;
        options.audioOutput = false;
        runtime = std::make_unique<Runtime>(benchProgram(), options);
        runtime->start();
        runtime->setMainLoopStarted();
    }
};

WindowRef pageRef(int i)
{
    const WindowId id = kFirstPage + static_cast<WindowId>(i);
    return WindowRef{id, 0x06000000 | (id & 0xFFFF)};
}

// Loads and paints the page, then closes it and lets the deletion happen.
void showAndClose(Runtime& runtime)
{
    runtime.LoadWindow(pageRef(0), std::nullopt, false);
    // Paints the whole page (background tiles, every control) as a show does.
    benchmark::DoNotOptimize(runtime.findLoaded(pageRef(0).window)->widget->grab());
    runtime.UnloadWindow(pageRef(0), true);
    QCoreApplication::sendPostedEvents();
}

void BM_PageFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Host host;  // a fresh program: nothing decoded yet
        state.ResumeTiming();
        showAndClose(*host.runtime);
    }
}
BENCHMARK(BM_PageFirstTime)->Unit(benchmark::kMillisecond);

void BM_PageAgain(benchmark::State& state)
{
    Host host;
    showAndClose(*host.runtime);  // decodes the pictures once
    for (auto _ : state)
        showAndClose(*host.runtime);
}
BENCHMARK(BM_PageAgain)->Unit(benchmark::kMillisecond);

// Heap in use (pixmaps of the raster backend live there too); unlike the
// resident size, it does not depend on what earlier runs freed. The window
// system's own buffer of each shown window (width x height x 4 bytes) is not
// part of it.
double heapKiB() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

void BM_FiftyStackedPages(benchmark::State& state)
{
    for (auto _ : state) {
        Host host;
        showAndClose(*host.runtime);  // pictures decoded, toolkit warmed up
        const double before = heapKiB();
        for (int i = 0; i < kStackedPages; ++i) {
            host.runtime->LoadWindow(pageRef(i), std::nullopt, false);
            benchmark::DoNotOptimize(host.runtime->findLoaded(pageRef(i).window)->widget->grab());
        }
        QCoreApplication::sendPostedEvents();
        const double after = heapKiB();
        state.counters["stack_MiB"] = (after - before) / 1024.0;
        state.counters["per_page_KiB"] = (after - before) / kStackedPages;
    }
}
BENCHMARK(BM_FiftyStackedPages)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
