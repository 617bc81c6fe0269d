// A session with the real program in a real X server, for the desktop checks
// beside this file: the window, the platform and the dialogs are the ones the
// program runs with (app/main.cpp), and Qt's own dialogs are answered from a
// timer the way a person would answer them.
//
//   desktop_session window     picks black, orange and white, generates and
//                              refreshes the bar; reports the window and the
//                              colours expected at sample points on screen,
//                              then waits for a line (or the end) on stdin
//   desktop_session print MAP  loads MAP through the open dialog, then prints
//                              FILE.TXT answering Yes; reports the trace path
//   desktop_session sizes      opens every window and dialog of the program's
//                              own, one at a time, each as its first opening
//                              places it: reports it, then closes it when a
//                              line comes on stdin and opens the next
//
// Reports are lines of words on stdout. A problem is reported on stderr and
// makes the exit status 1; a dialog nobody expected is closed, so nothing hangs.

#include "analysis_window.h"
#include "strip_window.h"
#include "color_adjust_dialog.h"
#include "color_bar.h"
#include "colouring_window.h"
#include "cycle_gif_dialog.h"
#include "form1.h"
#include "form2.h"
#include "fractal_preview.h"
#include "gradient_chooser_dialog.h"
#include "image_palette_dialog.h"
#include "key_positions_dialog.h"
#include "library_window.h"
#include "palette_state.h"
#include "picture_box.h"
#include "qt_dialogs.h"
#include "qt_platform.h"
#include "random_palette_dialog.h"
#include "translations.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <unistd.h>

namespace sfumatrix {
namespace {

int g_failures = 0;

void Fail(const QString& what)
{
    ++g_failures;
    std::fprintf(stderr, "desktop_session: %s\n", qPrintable(what));
}

void Report(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString Describe(QWidget* dialog)
{
    QString text = QStringLiteral("\"%1\"").arg(dialog->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        text += QStringLiteral(": ") + box->text();
    return text;
}

// Answers the modal dialogs a command is expected to show, in order. Every
// 10 ms it looks at the active modal widget: the expected kind gets its
// answer; anything else is reported and closed.
class DialogDriver {
public:
    DialogDriver()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
    }

    template <typename Dialog>
    void expect(const QString& what, std::function<void(Dialog*)> answer)
    {
        queue_.push_back({what, [answer](QWidget* widget) {
                              auto* dialog = qobject_cast<Dialog*>(widget);
                              if (!dialog)
                                  return false;
                              answer(dialog);
                              return true;
                          }});
    }

    // Runs a command; every dialog expected for it must have come by its end.
    void run(const std::function<void()>& command)
    {
        command();
        for (const Expected& missed : queue_)
            Fail(QStringLiteral("the command ended without showing %1").arg(missed.what));
        queue_.clear();
        idleTicks_ = 0;
    }

private:
    struct Expected {
        QString what;
        std::function<bool(QWidget*)> answer;
    };

    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal == answered_)
            return; // still closing after its answer
        if (modal) {
            idleTicks_ = 0;
            if (!queue_.empty() && queue_.front().answer(modal)) {
                answered_ = modal;
                queue_.pop_front();
                return;
            }
            Fail(QStringLiteral("unexpected dialog %1").arg(Describe(modal)));
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        if (!queue_.empty() && ++idleTicks_ > 1000) {
            Fail(QStringLiteral("%1 did not appear within 10 s").arg(queue_.front().what));
            queue_.pop_front();
            idleTicks_ = 0;
        }
    }

    QTimer timer_;
    std::deque<Expected> queue_;
    QPointer<QWidget> answered_;
    int idleTicks_ = 0;
};

// Spins the event loop until the condition holds; false after timeoutMs.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    while (!condition()) {
        if (!deadline.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool WaitForExposure(Form1& window)
{
    if (WaitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 10000))
        return true;
    Fail(QStringLiteral("the main window was never exposed"));
    return false;
}

QString Position(QWidget* window, QWidget* control, QPoint point)
{
    const QPoint p = control->mapTo(window, point);
    return QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
}

QString Rgb(int r, int g, int b)
{
    return QStringLiteral("%1 %2 %3").arg(std::min(r, 255)).arg(std::min(g, 255)).arg(std::min(b, 255));
}

// The entry whose band covers the whole pixel row of the bar's interior
// (rounding at band edges then cannot matter), or 0 where none does.
int EntryCoveringRow(const std::array<ColorBarBand, kMapEntries>& bands, int row)
{
    for (int k = 0; k < kMapEntries; ++k)
        if (bands[k].top <= static_cast<float>(row) && static_cast<float>(row + 1) <= bands[k].bottom)
            return k + 1;
    return 0;
}

int RunWindowSession(Form1& window, PaletteState& state, DialogDriver& dialogs, QSize ownSize)
{
    if (!WaitForExposure(window))
        return 1;
    if (window.devicePixelRatioF() != 1.0)
        Fail(QStringLiteral("device pixel ratio %1: screen positions below assume 1").arg(window.devicePixelRatioF()));

    const QColor picks[] = {QColor(0, 0, 0), QColor(255, 128, 0), QColor(255, 255, 255)};
    for (const QColor& pick : picks) {
        dialogs.expect<QColorDialog>(QStringLiteral("the colour dialog"), [pick](QColorDialog* dialog) {
            dialog->setCurrentColor(pick);
            dialog->accept();
        });
        dialogs.run([&] { window.Command1_Click(); });
    }
    dialogs.run([&] { window.Command2_Click(); });
    dialogs.run([&] { window.Command7_Click(); });

    const QRect client = window.geometry();
    Report(QStringLiteral("window %1").arg(window.winId()));
    Report(QStringLiteral("client %1 %2 %3 %4").arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height()));
    Report(QStringLiteral("size %1 %2").arg(ownSize.width()).arg(ownSize.height()));

    // Sample points relative to the client area's top-left, with the colour
    // a person should see there.
    for (int cell = 1; cell <= 3; ++cell) {
        PictureBox* box = window.Picture1(cell);
        const QColor& c = picks[cell - 1];
        Report(QStringLiteral("sample cell-%1 %2 %3")
                   .arg(cell)
                   .arg(Position(&window, box, box->rect().center()), Rgb(c.red(), c.green(), c.blue())));
    }
    PictureBox* bar = window.Picture2;
    const auto bands = ColorBarBands(state.MapTable, static_cast<float>(bar->height()));
    const int interior = bar->height() - 2 * PictureBox::kBorder;
    const int column = (bar->width() - 2 * PictureBox::kBorder) / 2;
    int middleRow = interior / 2;
    while (EntryCoveringRow(bands, middleRow) == 0)
        ++middleRow;
    const std::pair<const char*, int> rows[] = {{"top", 0}, {"middle", middleRow}, {"bottom", interior - 1}};
    for (const auto& [name, row] : rows) {
        const int entry = EntryCoveringRow(bands, row);
        if (entry == 0) {
            Fail(QStringLiteral("bar row %1 straddles two bands").arg(row));
            continue;
        }
        const MapEntry& e = state.MapTable(entry);
        Report(QStringLiteral("sample bar-%1 %2 %3 entry %4")
                   .arg(QLatin1String(name))
                   .arg(Position(&window, bar, QPoint(PictureBox::kBorder + column, PictureBox::kBorder + row)),
                        Rgb(e.R, e.G, e.B))
                   .arg(entry));
    }
    Report(QStringLiteral("ready"));

    // Stay on screen until the checker has looked.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });
    QApplication::exec();
    return g_failures == 0 ? 0 : 1;
}

int RunPrintSession(Form1& window, QtPlatform& platform, DialogDriver& dialogs, const QString& mapPath)
{
    if (!WaitForExposure(window))
        return 1;
    dialogs.expect<QFileDialog>(QStringLiteral("the open dialog"), [mapPath](QFileDialog* dialog) {
        // selectFile() is unreliable here; the file name box always works.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            Fail(QStringLiteral("the open dialog has no file name box"));
            dialog->reject();
            return;
        }
        edit->setText(mapPath);
        static_cast<QDialog*>(dialog)->accept();
    });
    dialogs.run([&] { window.Command6_Click(); });
    if (window.windowTitle() != QStringLiteral("Sfumatrix - ") + mapPath)
        Fail(QStringLiteral("after the load the caption reads \"%1\"").arg(window.windowTitle()));
    const QString trace = QDir(platform.programFolder()).filePath(QStringLiteral("FILE.TXT"));
    if (!QFileInfo(trace).isFile())
        Fail(QStringLiteral("the load wrote no %1").arg(trace));

    dialogs.expect<QMessageBox>(QStringLiteral("the print question"), [](QMessageBox* box) {
        if (box->windowTitle() != QStringLiteral("Stampa FILE.TXT"))
            Fail(QStringLiteral("the print question is titled \"%1\"").arg(box->windowTitle()));
        box->button(QMessageBox::Yes)->click();
    });
    dialogs.run([&] { window.Stampa_carica_Click(); });
    Report(QStringLiteral("trace %1").arg(trace));
    return g_failures == 0 ? 0 : 1;
}

// One window or dialog of the sizes session: how it opens, and the window.
struct SizedWindow {
    QString name;
    std::function<QWidget*()> open;
};

int RunSizesSession(Form1& window)
{
    if (!WaitForExposure(window))
        return 1;
    const MapTableType map = [] {
        MapTableType m{};
        for (int k = 1; k <= kMapEntries; ++k)
            m(k) = MapEntry{static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>(255 - (k - 1)), 128};
        return m;
    }();
    const auto noTrial = [](const MapTableType&) {};
    // Dialogs opened as the real dialogs open them, but shown rather than
    // run, so that this loop goes on while they stand.
    const auto dialog = [](QDialog* d) {
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        return d;
    };
    const std::vector<SizedWindow> windows = {
        {QStringLiteral("raccolta"),
         [&] { window.tools().libraryAction->trigger(); return static_cast<QWidget*>(window.tools().libraryWindow()); }},
        {QStringLiteral("analisi"),
         [&] { window.tools().analysisAction->trigger(); return static_cast<QWidget*>(window.tools().analysisWindow()); }},
        {QStringLiteral("striscia"),
         [&] { window.tools().stripAction->trigger(); return static_cast<QWidget*>(window.tools().stripWindow()); }},
        {QStringLiteral("anteprima"),
         [&] { window.tools().previewAction->trigger(); return static_cast<QWidget*>(window.tools().previewWindow()); }},
        {QStringLiteral("colorazione"),
         [&] {
             window.tools().colouringPanelAction->trigger();
             return static_cast<QWidget*>(window.tools().colouringWindow());
         }},
        {QStringLiteral("informazioni"),
         [&] { window.Info_programma->trigger(); return static_cast<QWidget*>(window.infoWindow()); }},
        {QStringLiteral("mappa-immagine"),
         [&] { return dialog(new ImagePaletteDialog({noTrial, [] { return std::optional<QString>(); }, [](const QString&) {}}, &window)); }},
        {QStringLiteral("mappa-casuale"), [&] { return dialog(new RandomPaletteDialog(noTrial, &window)); }},
        {QStringLiteral("regola-colori"), [&] { return dialog(new ColorAdjustDialog(map, noTrial, &window)); }},
        {QStringLiteral("posizioni-chiave"),
         [&] {
             return dialog(new KeyPositionsDialog({{0x000000, 1}, {0x0080FF, 100}, {0xFFFFFF, 256}}, &window));
         }},
        {QStringLiteral("gif-ciclo"), [&] { return dialog(new CycleGifDialog(CycleGifSettings{}, true, &window)); }},
        {QStringLiteral("scelta-gradiente"),
         [&] {
             std::vector<GradientChoice> gradients;
             for (int i = 1; i <= 40; ++i)
                 gradients.push_back({QStringLiteral("Gradiente %1 dal nome piuttosto lungo").arg(i),
                                      {0x000000, 0x0080FF, static_cast<std::uint32_t>(i * 0x040404)}});
             return dialog(new GradientChooserDialog(QStringLiteral("gradienti.ggr"), gradients, &window));
         }},
    };

    // Lines on stdin move on; the end of stdin ends the session.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    int lines = 0;
    bool ended = false;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            ended = true;
            input.setEnabled(false);
        }
        for (ssize_t i = 0; i < got; ++i)
            lines += buffer[i] == '\n';
    });
    for (const SizedWindow& w : windows) {
        QPointer<QWidget> shown = w.open();
        if (!shown || !WaitUntil([&] { return shown && shown->windowHandle() && shown->windowHandle()->isExposed(); }, 10000)) {
            Fail(QStringLiteral("the window %1 was never shown").arg(w.name));
            continue;
        }
        const QSize minimum = shown->minimumSizeHint().expandedTo(shown->minimumSize());
        Report(QStringLiteral("window %1 %2 %3 %4").arg(w.name).arg(shown->winId()).arg(minimum.width()).arg(minimum.height()));
        const int before = lines;
        if (!WaitUntil([&] { return lines > before || ended; }, 60000))
            Fail(QStringLiteral("no word from the checker about %1").arg(w.name));
        if (shown)
            shown->close();
        if (ended)
            break;
    }
    Report(QStringLiteral("done"));
    return g_failures == 0 ? 0 : 1;
}

} // namespace
} // namespace sfumatrix

int main(int argc, char* argv[])
{
    using namespace sfumatrix;
    // Built like the program itself.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sfumatrix"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QApplication::setDesktopFileName(QStringLiteral("sfumatrix"));
    InstallItalianTranslations(app);

    const QStringList args = QCoreApplication::arguments();
    const bool window = args.size() == 2 && args[1] == QLatin1String("window");
    const bool print = args.size() == 3 && args[1] == QLatin1String("print");
    const bool sizes = args.size() == 2 && args[1] == QLatin1String("sizes");
    if (!window && !print && !sizes) {
        std::fprintf(stderr, "usage: desktop_session window | desktop_session print MAP | desktop_session sizes\n");
        return 2;
    }

    PaletteState state;
    QtPlatform platform;
    QtDialogs programDialogs(platform);
    Form1 form(state, platform, programDialogs);
    platform.setDialogParent(&form);
    form.Form_Load();
    const QSize ownSize = form.size(); // before a window manager has maximised it
    form.show();

    if (sizes)
        return RunSizesSession(form);
    DialogDriver dialogs;
    if (window)
        return RunWindowSession(form, state, dialogs, ownSize);
    return RunPrintSession(form, platform, dialogs, QFileInfo(args[2]).absoluteFilePath());
}
