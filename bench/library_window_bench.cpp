// "Raccolta di mappe": a move of the selection until the map shows on the
// colour bar and in a 640 x 480 preview, on Qt's offscreen platform.

#include "form1.h"
#include "fractal_canvas.h"
#include "fractal_preview.h"
#include "library_rows.h"
#include "library_window.h"
#include "scripted_dialogs.h"
#include "scripted_platform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace sfumatrix;

// Forty .map files, each a different ramp.
void WriteMaps(const QString& folder)
{
    for (int file = 0; file < 40; ++file) {
        QByteArray text;
        for (int t = 0; t < 256; ++t)
            text += QByteArray::number((t * (file + 1)) % 256) + ' ' + QByteArray::number(255 - t) + ' '
                    + QByteArray::number((t + 7 * file) % 256) + '\n';
        QFile out(QDir(folder).filePath(QStringLiteral("mappa%1.map").arg(file, 2, 10, QLatin1Char('0'))));
        out.open(QIODevice::WriteOnly);
        out.write(text);
    }
}

void WaitWhile(const std::function<bool()>& busy)
{
    QElapsedTimer timer;
    timer.start();
    while (busy() && timer.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Target: under 16 ms median (one frame).
void BM_SelectionMoveShownOnBarAndPreview(benchmark::State& state)
{
    QTemporaryDir folder;
    WriteMaps(folder.path());
    PaletteState palette;
    ScriptedPlatform platform(folder.path());
    ScriptedDialogs dialogs;
    Form1 window(palette, platform, dialogs);
    window.Form_Load();
    window.show();
    window.tools().previewAction->trigger();
    FractalPreview* preview = window.tools().previewWindow();
    preview->Canvas->setFixedSize(640, 480);
    WaitWhile([&] { return preview->rendering(); });
    platform.strings[QStringLiteral("RaccoltaMappe/cartelle")] = {folder.path()};
    window.tools().libraryAction->trigger();
    LibraryWindow* library = window.tools().libraryWindow();
    WaitWhile([&] { return library->reading(); });
    const int rows = library->rows()->rowCount();
    if (rows < 2) {
        state.SkipWithError("no rows");
        return;
    }
    const int recoloringsBefore = preview->recolorings();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % rows;
        library->Rows->setCurrentIndex(library->rows()->index(row));
        QApplication::processEvents(); // the repaints it causes
    }
    if (preview->recolorings() - recoloringsBefore < static_cast<int>(state.iterations()))
        state.SkipWithError("the preview was not recoloured on every move");
}
BENCHMARK(BM_SelectionMoveShownOnBarAndPreview)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
