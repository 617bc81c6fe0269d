// Whole commands in the real window on Qt's offscreen platform.

#include "form1.h"
#include "scripted_dialogs.h"
#include "scripted_platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace sfumatrix;

std::uint32_t Shade(int i) { return static_cast<std::uint32_t>((i * 97) % 256 | ((i * 31) % 256) << 8 | (255 - i) << 16); }

struct Session {
    QTemporaryDir folder;
    PaletteState state;
    ScriptedPlatform platform{folder.path()};
    ScriptedDialogs dialogs;
    Form1 window{state, platform, dialogs};

    explicit Session(int keys)
    {
        window.Form_Load();
        window.show();
        for (int i = 0; i < keys; ++i) {
            platform.colors.push_back(Shade(i));
            window.Command1_Click();
        }
        QApplication::processEvents();
    }
};

// "&Aggiorna" with 256 key colours: generation, List1 rewritten, bar drawn.
// Target: under 3 ms median.
void BM_AggiornaWith256Keys(benchmark::State& state)
{
    Session session(256);
    for (auto _ : state) {
        session.window.Command7_Click();
        QApplication::processEvents(); // the repaint it causes
    }
}
BENCHMARK(BM_AggiornaWith256Keys)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// An append with auto-refresh on at 255 key colours: pick, cell, list,
// generation, bar. The appended key is removed again outside the timing.
// Target: under 3 ms median.
void BM_AppendWithAutoRefreshAt255Keys(benchmark::State& state)
{
    Session session(255);
    session.window.Check1->click();
    for (auto _ : state) {
        session.platform.colors.push_back(0x336699);
        session.window.Command1_Click();
        QApplication::processEvents();
        state.PauseTiming();
        session.state.NextKeyIndex = 256;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppendWithAutoRefreshAt255Keys)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
