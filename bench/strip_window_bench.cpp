// "Editor a striscia": one step of a handle's drag until the map shows on
// the colour bar and in a 640 x 480 preview, on Qt's offscreen platform.

#include "form1.h"
#include "fractal_preview.h"
#include "fractal_canvas.h"
#include "key_handles.h"
#include "entry_strip.h"
#include "main_window_tools.h"
#include "scripted_dialogs.h"
#include "scripted_platform.h"
#include "strip_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace sfumatrix;

void WaitWhile(const std::function<bool()>& busy)
{
    QElapsedTimer timer;
    timer.start();
    while (busy() && timer.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void Send(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Target: under 16 ms median (one frame).
void BM_HandleDragStepShownOnBarAndPreview(benchmark::State& state)
{
    QTemporaryDir folder;
    PaletteState palette;
    ScriptedPlatform platform(folder.path());
    ScriptedDialogs dialogs;
    Form1 window(palette, platform, dialogs);
    window.Form_Load();
    window.show();
    for (std::uint32_t colour : {0x000000u, 0x0080FFu, 0xFF0000u, 0x00FF00u, 0xFFFFFFu}) {
        platform.colors.push_back(colour);
        window.Command1_Click();
    }
    window.Command2_Click();
    window.tools().previewAction->trigger();
    FractalPreview* preview = window.tools().previewWindow();
    preview->Canvas->setFixedSize(640, 480);
    WaitWhile([&] { return preview->rendering(); });
    window.tools().stripAction->trigger();
    KeyHandles* handles = window.tools().stripWindow()->Handles;
    QApplication::processEvents();
    const QPointF from = handles->handleCentre(3);
    const EntryScale scale{handles->width()};
    Send(handles, QEvent::MouseButtonPress, from, Qt::LeftButton);
    const int recoloringsBefore = preview->recolorings();
    int step = 0;
    for (auto _ : state) {
        // Back and forth over twenty entries, one entry a move.
        step = (step + 1) % 40;
        const int entry = handles->keys()[2].position + (step < 20 ? 1 : -1);
        Send(handles, QEvent::MouseMove, QPointF(scale.middle(entry), from.y()), Qt::LeftButton);
        QApplication::processEvents(); // the repaints it causes
    }
    Send(handles, QEvent::MouseButtonRelease, from, Qt::NoButton);
    if (preview->recolorings() - recoloringsBefore < static_cast<int>(state.iterations()))
        state.SkipWithError("the preview was not recoloured on every move");
}
BENCHMARK(BM_HandleDragStepShownOnBarAndPreview)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings go to a folder of this run, never the user's home.
    const QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
