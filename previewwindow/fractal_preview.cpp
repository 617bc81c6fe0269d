// The fractal preview window: showing it, iterating on the render queue and recolouring what arrives.
#include "fractal_preview.h"

#include "fractal_canvas.h"
#include "preview_image.h"
#include "program_settings.h"
#include "usage_histogram.h"
#include "window_place.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMetaMethod>
#include <QPointer>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <utility>

namespace sfumatrix {

namespace {

using fractal::FractalKind;

const QString kGeometryKey = QStringLiteral("AnteprimaFrattale/geometria");

} // namespace

FractalPreview::FractalPreview(const PaletteState& state, Platform& platform, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), state_(state), platform_(platform), dialogs_(dialogs), map_(state.MapTable)
{
    setWindowTitle(tr("Anteprima frattale"));
    setAccessibleName(tr("Anteprima frattale"));
    buildControls();
    colouringFollowed_ = connect(colouring_, &ColouringState::changed, this, &FractalPreview::followColouring);
    // Passes arrive on the queue's thread; the window takes them on its own.
    QPointer<FractalPreview> self(this);
    queue_ = std::make_unique<fractal::RenderQueue>([self](fractal::RenderQueue::Pass pass) {
        QMetaObject::invokeMethod(
            qApp, [self, pass = std::move(pass)]() mutable {
                if (self)
                    self->receive(std::move(pass));
            },
            Qt::QueuedConnection);
    });
}

FractalPreview::~FractalPreview() = default;

void FractalPreview::keyPressEvent(QKeyEvent* event)
{
    // Space reaches the window when no control took it for itself.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        Cycling->toggle();
        event->accept();
        return;
    }
    // Esc closes the window, as in every dialog, when no control took it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FractalPreview::showPreview()
{
    if (!geometryRestored_) {
        geometryRestored_ = true;
        const ScreenMetrics screen = platform_.mainWindowScreen();
        const QByteArray geometry = ProgramSettings().value(kGeometryKey).toByteArray();
        if (geometry.isEmpty() || !restoreGeometry(geometry)) {
            QRect first(QPoint(), QSize(900, 560).grownBy(screen.frame));
            first.moveCenter(screen.available.center());
            setGeometry(first.marginsRemoved(screen.frame));
        }
        fitInto(screen);
        FitOnceFramed(*this, screen);
    }
    show();
    raise();
    activateWindow();
    followPalette();
    requestRender();
}

void FractalPreview::fitInto(const ScreenMetrics& screen)
{
    // A remembered place may be on a screen since removed, or larger than
    // this one; the first size is larger than the smallest screens.
    const QRect outer = geometry().marginsAdded(screen.frame);
    const QRect fitted = screen.fitted(outer, minimumSizeHint().grownBy(screen.frame));
    setGeometry(fitted.marginsRemoved(screen.frame));
}

void FractalPreview::closeEvent(QCloseEvent* event)
{
    Cycling->setChecked(false); // a hidden window has no frames to show
    ProgramSettings().setValue(kGeometryKey, saveGeometry());
    QWidget::closeEvent(event);
}

fractal::IterationRequest FractalPreview::request() const
{
    fractal::IterationRequest request;
    request.view = view_;
    request.size = canvasSize();
    constexpr FractalKind kByChoice[] = {FractalKind::Mandelbrot, FractalKind::Julia, FractalKind::SineRamp};
    request.fractal.kind = kByChoice[std::clamp(FractalChoice->currentIndex(), 0, 2)];
    request.fractal.juliaConstant = {JuliaReal->value(), JuliaImaginary->value()};
    request.fractal.iterations = static_cast<std::uint32_t>(Iterations->value());
    request.fractal.escapeRadius = colouring_->model().radius;
    return request;
}

void FractalPreview::setView(const fractal::View& view)
{
    view_ = view;
    requestRender();
}

int FractalPreview::iterationPasses() const { return queue_->passesStarted(); }

void FractalPreview::requestRender()
{
    if (!isVisible())
        return;
    const fractal::IterationRequest wanted = request();
    if (submitted_ == wanted)
        return; // already shown or on its way
    submitted_ = wanted;
    ticket_ = queue_->submit(wanted);
    shownFull_ = false;
    showStatus();
}

void FractalPreview::receive(fractal::RenderQueue::Pass pass)
{
    if (pass.ticket != ticket_)
        return; // an answer to a request since replaced
    if (counts_)
        queue_->recycle(std::move(*counts_));
    counts_ = std::move(pass.image);
    ++countsReceived_;
    smoothFrames_.clear();
    shownFull_ = !pass.coarse;
    recolor();
    showStatus();
}

void FractalPreview::followPalette() { showMap(state_.MapTable); }

void FractalPreview::showMap(const MapTableType& map)
{
    if (map == map_)
        return;
    map_ = map;
    simulatedView_->update();
    recolor();
}

void FractalPreview::useColouring(ColouringState& colouring)
{
    disconnect(colouringFollowed_);
    colouring_ = &colouring;
    colouringFollowed_ = connect(colouring_, &ColouringState::changed, this, &FractalPreview::followColouring);
    followColouring();
}

void FractalPreview::followColouring()
{
    const colouring::Model& model = colouring_->model();
    {
        showingColouring_ = true;
        // KF's table turns in 1024ths of a cycle, four to an entry of the map.
        const int steps = static_cast<int>(colouring::CycleOf(model.table));
        Offset->setMaximum(steps - 1);
        cycling_->setStepsPerEntry(steps / kMapEntries);
        const double turned = std::fmod(std::round(model.offset), static_cast<double>(steps));
        Offset->setValue(static_cast<int>(turned < 0 ? turned + steps : turned));
        Smooth->setChecked(model.count == colouring::Count::continuous && model.blend);
        showingColouring_ = false;
    }
    recolor();
    requestRender(); // a new escape radius makes new counts
}

void FractalPreview::colourControlsChanged()
{
    if (showingColouring_)
        return;
    colouring::Model model = colouring_->model();
    // "Colori sfumati": the continuous count, blended; without it each
    // point takes its whole entry.
    const bool smooth = Smooth->isChecked();
    if (smooth != (model.count == colouring::Count::continuous && model.blend)) {
        model.count = smooth ? colouring::Count::continuous : colouring::Count::whole;
        model.blend = smooth;
    }
    // The rotation's fraction, if the model has one, stays while the whole step shows.
    if (Offset->value() != static_cast<int>(std::fmod(std::round(model.offset), colouring::CycleOf(model.table))))
        model.offset = Offset->value();
    colouring_->setModel(model);
}

colouring::Counts FractalPreview::keptCounts() const { return CountsOf(*counts_); }

const colouring::ImageData& FractalPreview::keptImageData() const
{
    const colouring::Model& model = colouring_->model();
    const bool measured = imageDataModel_ && imageDataCounts_ == countsReceived_
        && imageDataModel_->transfer == model.transfer && imageDataModel_->count == model.count
        && imageDataModel_->whole == model.whole && imageDataModel_->radius == model.radius;
    if (!measured) {
        imageData_ = ImageDataFor(model, *counts_);
        imageDataModel_ = model;
        imageDataCounts_ = countsReceived_;
    }
    return imageData_;
}

void FractalPreview::recolor()
{
    if (!counts_)
        return;
    ++recolorings_;
    const colouring::Model& model = colouring_->model();
    fractal::Coloring maps;
    if (MapsColouring(model, maps) && maps.smooth) {
        // Blending per pixel is too slow for every frame of a cycle; the
        // prepared blends give the very same pixels.
        if (!smoothFrames_.ready())
            smoothFrames_.prepare(*counts_);
        QImage image(counts_->size.width, counts_->size.height, QImage::Format_RGB32);
        smoothFrames_.colour(simulatedView_->viewed(), maps.offset, PixelsOf(image));
        Canvas->setImage(image);
    } else {
        Canvas->setImage(
            ToImage(*counts_, model, colouring_->paletteFor(simulatedView_->viewed()), keptImageData()));
    }
    // A still pointer shows another entry once the rotation turned.
    if (pointer_)
        pointAt(*pointer_);
    if (isSignalConnected(QMetaMethod::fromSignal(&FractalPreview::usageChanged)))
        emit usageChanged(usage());
}

EntryUsage FractalPreview::usage() const
{
    if (!counts_)
        return {};
    const colouring::Model& model = colouring_->model();
    fractal::Coloring maps;
    if (MapsColouring(model, maps))
        return analysis::UsageHistogram(*counts_, maps);
    return analysis::UsageHistogram(model, keptCounts(), keptImageData());
}

void FractalPreview::showStatus()
{
    const QLocale locale; // the windows' language: a decimal comma in Italian
    const auto number = [&](double v) { return locale.toString(v, 'g', 10); };
    QString text = tr("Centro %1 %2 %3i\nLarghezza %4")
                       .arg(number(view_.center.re), view_.center.im < 0 ? QStringLiteral("-") : QStringLiteral("+"),
                            number(std::abs(view_.center.im)), number(view_.width));
    if (!shownFull_)
        text += tr("\nCalcolo in corso...");
    Status->setText(text);
}

void FractalPreview::setClock(Clock clock) { cycling_->setClock(std::move(clock)); }

void FractalPreview::cycleTick() { cycling_->tick(); }

} // namespace sfumatrix
