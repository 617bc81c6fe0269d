#include "fractal_preview.h"

#include "core_message_translation.h"
#include "cycle_gif.h"
#include "fast_iteration.h"
#include "file_system.h"
#include "fractal_canvas.h"
#include "option_text.h"
#include "platform.h"
#include "pointing.h"
#include "program_settings.h"
#include "window_place.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>
#include <utility>
#include <cstring>
#include <vector>

namespace sfumatrix {

namespace {

using fractal::FractalKind;

const QString kGeometryKey = QStringLiteral("AnteprimaFrattale/geometria");

// Where each fractal opens and "Vista iniziale" goes back to.
fractal::View InitialView(FractalKind kind)
{
    if (kind == FractalKind::Julia)
        return fractal::View{{0.0, 0.0}, 3.5};
    return fractal::View{};
}

// Rows of 32-bit pixels need no padding: the colours go straight into the
// image, which a frame of colour cycling cannot wait for twice.
std::span<fractal::Rgb32> PixelsOf(QImage& image)
{
    static_assert(sizeof(fractal::Rgb32) == 4);
    return {reinterpret_cast<fractal::Rgb32*>(image.bits()),
            static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height())};
}

QImage ToImage(const fractal::EscapeImage& counts, const MapTableType& map, const fractal::Coloring& coloring)
{
    QImage image(counts.size.width, counts.size.height, QImage::Format_RGB32);
    fractal::ColorImage(counts, map, coloring, PixelsOf(image));
    return image;
}

// A label that gives its access key to `buddy` and names it for a screen reader.
QLabel* LabelFor(QWidget* buddy, const QString& caption, const QString& accessibleName)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    buddy->setAccessibleName(accessibleName);
    return label;
}

} // namespace

FractalPreview::FractalPreview(const PaletteState& state, Platform& platform, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), state_(state), platform_(platform), dialogs_(dialogs), map_(state.MapTable)
{
    setWindowTitle(tr("Anteprima frattale"));
    setAccessibleName(tr("Anteprima frattale"));
    buildControls();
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

void FractalPreview::buildControls()
{
    Canvas = new FractalCanvas;
    Canvas->setAccessibleName(tr("Immagine del frattale"));
    Canvas->setAccessibleDescription(tr(
        "Rotella: ingrandisce o riduce. Trascinare: sposta. Doppio clic: centra. Ctrl+clic sull'insieme di "
        "Mandelbrot: sceglie la costante di Julia. Tasti + e -: ingrandisce e riduce; frecce: sposta."));
    Canvas->setToolTip(Canvas->accessibleDescription());

    FractalChoice = new QComboBox;
    FractalChoice->addItems({QStringLiteral("Mandelbrot"), QStringLiteral("Julia")});
    JuliaReal = new QDoubleSpinBox;
    JuliaImaginary = new QDoubleSpinBox;
    const fractal::Complex initialConstant = fractal::Fractal{}.juliaConstant;
    for (auto [box, value] : {std::pair{JuliaReal, initialConstant.re}, std::pair{JuliaImaginary, initialConstant.im}}) {
        box->setDecimals(6);
        box->setRange(-2.0, 2.0);
        box->setSingleStep(0.01);
        box->setValue(value);
        box->setEnabled(false);
    }
    auto* fractalGroup = new QGroupBox(tr("Frattale"));
    auto* fractalForm = new QFormLayout(fractalGroup);
    fractalForm->addRow(LabelFor(FractalChoice, tr("&Frattale:"), tr("Frattale")),
                        FractalChoice);
    fractalForm->addRow(LabelFor(JuliaReal, tr("Costante, parte &reale:"),
                                 tr("Costante di Julia, parte reale")),
                        JuliaReal);
    fractalForm->addRow(LabelFor(JuliaImaginary, tr("Parte &immaginaria:"),
                                 tr("Costante di Julia, parte immaginaria")),
                        JuliaImaginary);
    Iterations = new QSpinBox;
    Iterations->setRange(1, static_cast<int>(fractal::kMostIterations));
    Iterations->setValue(static_cast<int>(fractal::Fractal{}.iterations));
    Iterations->setSingleStep(64);
    fractalForm->addRow(LabelFor(Iterations, tr("I&terazioni:"), tr("Iterazioni")),
                        Iterations);
    ResetView = new QPushButton(tr("&Vista iniziale"));
    ResetView->setAccessibleName(tr("Vista iniziale"));
    ResetView->setToolTip(tr("Torna alla vista di partenza del frattale"));
    fractalForm->addRow(ResetView);

    auto* colorGroup = new QGroupBox(tr("Colori"));
    auto* colorForm = new QFormLayout(colorGroup);
    Smooth = new QCheckBox(tr("Colori &sfumati"));
    Smooth->setAccessibleName(tr("Colori sfumati"));
    Smooth->setToolTip(tr("Sfuma tra colori vicini della mappa invece di passare a salti"));
    colorForm->addRow(Smooth);
    Offset = new QSpinBox;
    Offset->setRange(0, 255);
    Offset->setWrapping(true);
    Offset->setToolTip(tr("Ruota la mappa solo nell'anteprima, come il ciclo dei colori"));
    colorForm->addRow(LabelFor(Offset, tr("R&otazione colori:"), tr("Rotazione colori")),
                      Offset);

    auto* exportGroup = new QGroupBox(tr("Immagine PNG"));
    auto* exportForm = new QFormLayout(exportGroup);
    ExportWidth = new QSpinBox;
    ExportHeight = new QSpinBox;
    for (auto [box, value] : {std::pair{ExportWidth, 1024}, std::pair{ExportHeight, 768}}) {
        box->setRange(1, fractal::kLargestSide);
        box->setValue(value);
        box->setSuffix(tr(" pixel"));
    }
    exportForm->addRow(LabelFor(ExportWidth, tr("&Larghezza:"), tr("Larghezza dell'immagine")),
                       ExportWidth);
    exportForm->addRow(LabelFor(ExportHeight, tr("&Altezza:"), tr("Altezza dell'immagine")),
                       ExportHeight);
    SaveImage = new QPushButton(tr("Salva imma&gine..."));
    SaveImage->setAccessibleName(tr("Salva immagine"));
    SaveImage->setToolTip(tr("Salva la vista attuale come immagine PNG della dimensione scelta"));
    exportForm->addRow(SaveImage);

    Status = new QLabel;
    Status->setWordWrap(true);

    auto* sidePanel = new QWidget;
    auto* side = new QVBoxLayout(sidePanel);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(fractalGroup);
    side->addWidget(colorGroup);
    side->addWidget(exportGroup);
    side->addWidget(Status);
    side->addStretch(1);
    // The controls scroll, rather than the window growing taller than a small
    // screen, when the fonts are large; their width stays whole.
    auto* sideScroll = new QScrollArea;
    sideScroll->setObjectName(QStringLiteral("ControlliAnteprima"));
    sideScroll->setWidget(sidePanel);
    sideScroll->setWidgetResizable(true);
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setFocusPolicy(Qt::NoFocus); // the tab goes to the controls, which scroll into view
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideScroll->setMinimumWidth(sidePanel->sizeHint().width()
                                + sideScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* content = new QWidget;
    auto* layout = new QHBoxLayout(content);
    layout->addWidget(Canvas, 1);
    layout->addWidget(sideScroll);
    setCentralWidget(content);

    connect(Canvas, &FractalCanvas::zoomRequested, this, &FractalPreview::zoomAt);
    connect(Canvas, &FractalCanvas::panRequested, this, &FractalPreview::panBy);
    connect(Canvas, &FractalCanvas::centreRequested, this, &FractalPreview::centreAt);
    connect(Canvas, &FractalCanvas::pointPicked, this, &FractalPreview::pickJuliaConstant);
    connect(Canvas, &FractalCanvas::resized, this, &FractalPreview::requestRender);
    connect(FractalChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        const bool julia = index == 1;
        JuliaReal->setEnabled(julia);
        JuliaImaginary->setEnabled(julia);
        view_ = InitialView(julia ? FractalKind::Julia : FractalKind::Mandelbrot);
        requestRender();
    });
    for (QDoubleSpinBox* box : {JuliaReal, JuliaImaginary})
        connect(box, &QDoubleSpinBox::valueChanged, this, &FractalPreview::requestRender);
    connect(Iterations, &QSpinBox::valueChanged, this, &FractalPreview::requestRender);
    // toggled, not clicked: assistive technology flips the box without a click.
    connect(Smooth, &QCheckBox::toggled, this, &FractalPreview::recolor);
    connect(Offset, &QSpinBox::valueChanged, this, &FractalPreview::recolor);
    connect(ResetView, &QPushButton::clicked, this, [this] { setView(InitialView(request().fractal.kind)); });
    connect(SaveImage, &QPushButton::clicked, this, &FractalPreview::saveImage);

    connect(Canvas, &FractalCanvas::pointerMoved, this, &FractalPreview::pointAt);
    connect(Canvas, &FractalCanvas::pointerLeft, this, [this] {
        pointer_.reset();
        statusBar()->clearMessage();
        if (std::exchange(pointedEntry_, 0) != 0)
            emit entryPointed(0);
    });
    connect(Canvas, &FractalCanvas::entryClicked, this, [this](QPointF position) {
        if (const std::optional<int> entry = entryAt(position))
            emit entrySelected(*entry);
    });
    connect(Canvas, &FractalCanvas::entryDoubleClicked, this, [this](QPointF position) {
        if (const std::optional<int> entry = entryAt(position))
            emit entryEditRequested(*entry);
    });
    connect(Canvas, &FractalCanvas::entryMenuRequested, this, [this](QPointF position, QPoint globalPosition) {
        if (QMenu* menu = entryMenu(position))
            menu->popup(globalPosition);
    });
    // A user's own rotation is where the cycle goes on from.
    connect(Offset, &QSpinBox::valueChanged, this, &FractalPreview::anchorCycle);
    buildCycleBar();
    buildVisionBar();
}

void FractalPreview::buildCycleBar()
{
    clock_ = [] { return std::chrono::steady_clock::now(); };
    CycleBar = new QToolBar(tr("Ciclo dei colori"), this);
    CycleBar->setObjectName(QStringLiteral("CicloDeiColori"));
    CycleBar->setMovable(false);
    Cycling = new QCheckBox(tr("&Ciclo dei colori"));
    Cycling->setAccessibleName(tr("Ciclo dei colori"));
    Cycling->setToolTip(tr("Fa ruotare la mappa nell'anteprima; la barra spaziatrice lo avvia e lo ferma"));
    CycleSpeed = new QSpinBox;
    CycleSpeed->setRange(animation::kSlowestCycle, animation::kFastestCycle);
    CycleSpeed->setValue(32);
    CycleSpeed->setSuffix(tr(" voci al secondo"));
    CycleDirection = new QComboBox;
    CycleDirection->addItems({tr("Avanti"), tr("Indietro")});
    CycleDirection->setToolTip(tr("Avanti: ogni colore scende verso le iterazioni più basse"));
    SaveAnimation = new QPushButton(tr("Salva anima&zione GIF..."));
    SaveAnimation->setAccessibleName(tr("Salva animazione GIF"));
    SaveAnimation->setToolTip(tr("Salva un ciclo completo dei colori come GIF animato che si ripete"));
    CycleBar->addWidget(Cycling);
    CycleBar->addSeparator();
    CycleBar->addWidget(LabelFor(CycleSpeed, tr("V&elocità:"), tr("Velocità del ciclo")));
    CycleBar->addWidget(CycleSpeed);
    CycleBar->addWidget(LabelFor(CycleDirection, tr("&Direzione:"), tr("Direzione del ciclo")));
    CycleBar->addWidget(CycleDirection);
    CycleBar->addSeparator();
    CycleBar->addWidget(SaveAnimation);
    addToolBar(Qt::TopToolBarArea, CycleBar);

    cycleTimer_ = new QTimer(this);
    cycleTimer_->setTimerType(Qt::PreciseTimer);
    connect(cycleTimer_, &QTimer::timeout, this, &FractalPreview::cycleTick);
    connect(Cycling, &QCheckBox::toggled, this, &FractalPreview::startOrStopCycle);
    // A new speed or direction goes on from where the rotation stands.
    connect(CycleSpeed, &QSpinBox::valueChanged, this, &FractalPreview::anchorCycle);
    connect(CycleDirection, &QComboBox::currentIndexChanged, this, &FractalPreview::anchorCycle);
    connect(SaveAnimation, &QPushButton::clicked, this, &FractalPreview::saveAnimation);
}

void FractalPreview::buildVisionBar()
{
    VisionChoice = new QComboBox;
    // In the order of analysis::ColourVision.
    VisionChoice->addItems({tr("Normale"), tr("Scala di grigi"), tr("Protanopia"), tr("Deuteranopia"), tr("Tritanopia")});
    VisionChoice->setToolTip(tr("Mostra la mappa come la vede chi ha un difetto della visione dei colori"));
    VisionSeverity = new QSpinBox;
    VisionSeverity->setRange(0, 100);
    VisionSeverity->setValue(100);
    VisionSeverity->setSuffix(tr(" %"));
    VisionSeverity->setEnabled(false);
    VisionSeverity->setToolTip(tr("100 %: il difetto pieno; valori minori, un difetto più lieve"));
    // On the right of the status line: a row of its own would not fit a
    // small screen, and the cycle's row has no room left.
    VisionBar = new QWidget;
    auto* row = new QHBoxLayout(VisionBar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(LabelFor(VisionChoice, tr("Vista si&mulata:"), tr("Vista simulata")));
    row->addWidget(VisionChoice);
    row->addWidget(LabelFor(VisionSeverity, tr("I&ntensità:"), tr("Intensità del difetto")));
    row->addWidget(VisionSeverity);
    statusBar()->addPermanentWidget(VisionBar);
    viewedMap_ = map_;
    connect(VisionChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Greyscale and the normal view have no degrees.
        VisionSeverity->setEnabled(index >= static_cast<int>(analysis::ColourVision::Protanopia));
        simulateView();
        recolor();
    });
    connect(VisionSeverity, &QSpinBox::valueChanged, this, [this] {
        simulateView();
        recolor();
    });
}

void FractalPreview::simulateView()
{
    const auto vision = static_cast<analysis::ColourVision>(VisionChoice->currentIndex());
    viewedMap_ = vision == analysis::ColourVision::Normal
        ? map_
        : analysis::SimulateMap(map_, vision, VisionSeverity->value() / 100.0);
}

void FractalPreview::setClock(Clock clock)
{
    clock_ = std::move(clock);
    anchorCycle();
}

animation::ColourCycle FractalPreview::cycle() const
{
    return {static_cast<double>(CycleSpeed->value()),
            CycleDirection->currentIndex() == 1 ? animation::CycleDirection::Backward
                                                : animation::CycleDirection::Forward};
}

void FractalPreview::anchorCycle()
{
    // Within the entry the rotation shows, the cycle keeps its fraction.
    const double now = animation::CycleOffset(anchorPosition_) == Offset->value() ? anchorPosition_ : Offset->value();
    anchorPosition_ = now;
    anchorTime_ = clock_();
}

void FractalPreview::startOrStopCycle(bool on)
{
    if (!on) {
        cycleTimer_->stop();
        return;
    }
    anchorPosition_ = Offset->value();
    anchorTime_ = clock_();
    // One tick a frame of the screen the window stands on.
    const double rate = std::clamp(platform_.mainWindowScreen().refreshRate, 24.0, 240.0);
    cycleTimer_->start(static_cast<int>(std::lround(1000.0 / rate)));
}

void FractalPreview::cycleTick()
{
    const std::chrono::steady_clock::time_point now = clock_();
    const double seconds = std::chrono::duration<double>(now - anchorTime_).count();
    const double position = animation::CyclePositionAfter(anchorPosition_, seconds, cycle());
    // Re-anchored every frame: a change of speed never jumps.
    anchorPosition_ = position;
    anchorTime_ = now;
    const int offset = animation::CycleOffset(position);
    if (offset == Offset->value())
        return;
    {
        const QSignalBlocker quiet(Offset);
        Offset->setValue(offset);
    }
    recolor();
}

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

QMenu* FractalPreview::entryMenu(QPointF position)
{
    const std::optional<int> entry = entryAt(position);
    if (!entry)
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(tr("Voce %1").arg(*entry));
    const int chosen = *entry;
    menu->addAction(tr("&Scegli la voce %1").arg(chosen), this, [this, chosen] { emit entrySelected(chosen); });
    menu->addAction(tr("&Modifica il colore chiave più vicino..."), this,
                    [this, chosen] { emit entryEditRequested(chosen); });
    return menu;
}

std::optional<int> FractalPreview::entryAt(QPointF position) const
{
    if (!counts_)
        return std::nullopt;
    const auto pixel = fractal::PixelUnderPoint(counts_->size, canvasSize(), position.x(), position.y());
    if (!pixel)
        return std::nullopt;
    const auto pointed = fractal::EntryUnderPixel(*counts_, coloring(), pixel->first, pixel->second);
    if (!pointed)
        return std::nullopt;
    return pointed->entry;
}

QString FractalPreview::entryTextAt(QPointF position) const
{
    if (!counts_)
        return {};
    const auto pixel = fractal::PixelUnderPoint(counts_->size, canvasSize(), position.x(), position.y());
    if (!pixel)
        return {};
    const auto pointed = fractal::EntryUnderPixel(*counts_, coloring(), pixel->first, pixel->second);
    if (!pointed)
        return {};
    if (pointed->inside())
        return tr("Voce %1 · interno").arg(pointed->entry);
    return tr("Voce %1 · iterazione %2").arg(pointed->entry).arg(pointed->count);
}

void FractalPreview::pointAt(QPointF position)
{
    pointer_ = position;
    statusBar()->showMessage(entryTextAt(position));
    const int entry = entryAt(position).value_or(0);
    if (entry != pointedEntry_) {
        pointedEntry_ = entry;
        emit entryPointed(entry);
    }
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

fractal::ImageSize FractalPreview::canvasSize() const
{
    return {std::max(1, Canvas->width()), std::max(1, Canvas->height())};
}

fractal::IterationRequest FractalPreview::request() const
{
    fractal::IterationRequest request;
    request.view = view_;
    request.size = canvasSize();
    request.fractal.kind = FractalChoice->currentIndex() == 1 ? FractalKind::Julia : FractalKind::Mandelbrot;
    request.fractal.juliaConstant = {JuliaReal->value(), JuliaImaginary->value()};
    request.fractal.iterations = static_cast<std::uint32_t>(Iterations->value());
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
    simulateView();
    recolor();
}

fractal::Coloring FractalPreview::coloring() const { return {Smooth->isChecked(), Offset->value()}; }

void FractalPreview::recolor()
{
    if (!counts_)
        return;
    ++recolorings_;
    if (Smooth->isChecked()) {
        // Blending per pixel is too slow for every frame of a cycle; the
        // prepared blends give the very same pixels.
        if (!smoothFrames_.ready())
            smoothFrames_.prepare(*counts_);
        QImage image(counts_->size.width, counts_->size.height, QImage::Format_RGB32);
        smoothFrames_.colour(viewedMap_, Offset->value(), PixelsOf(image));
        Canvas->setImage(image);
    } else {
        Canvas->setImage(ToImage(*counts_, viewedMap_, coloring()));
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
    return analysis::UsageHistogram(*counts_, coloring());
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

void FractalPreview::zoomAt(QPointF position, double factor)
{
    setView(fractal::ZoomedAt(view_, canvasSize(), position.x(), position.y(), factor));
}

void FractalPreview::panBy(QPointF by) { setView(fractal::Panned(view_, canvasSize(), by.x(), by.y())); }

void FractalPreview::centreAt(QPointF position)
{
    setView(fractal::CentredAt(view_, canvasSize(), position.x(), position.y()));
}

void FractalPreview::pickJuliaConstant(QPointF position)
{
    if (FractalChoice->currentIndex() != 0)
        return; // the constant is a point of the Mandelbrot set's plane
    const fractal::Complex c = fractal::PointAtPosition(view_, canvasSize(), position.x(), position.y());
    for (auto [box, value] : {std::pair{JuliaReal, c.re}, std::pair{JuliaImaginary, c.im}}) {
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
    FractalChoice->setCurrentIndex(1); // shows the Julia set of the constant
}

void FractalPreview::saveImage()
{
    const Platform::DialogOwner over(platform_, this);
    const std::optional<QString> path
        = platform_.saveFileName({{tr("Immagini PNG (*.png)"), QStringLiteral("*.png")}});
    if (!path)
        return;
    const std::optional<fractal::EscapeImage> counts = iterateForExport({ExportWidth->value(), ExportHeight->value()});
    if (!counts)
        return;
    platform_.showBusy(true);
    const QImage image = ToImage(*counts, map_, {Smooth->isChecked(), Offset->value()});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    const bool encoded = writer.write(image);
    platform_.showBusy(false);
    const QString cannotSave = tr("Non è possibile salvare l'immagine %1").arg(*path);
    if (!encoded) {
        platform_.messageBox(Failure(cannotSave + QLatin1Char('\n') + writer.errorString()));
        return;
    }
    const FileOutcome written
        = FileSystem::writeAtomically(*path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written.ok)
        platform_.messageBox(Failure(cannotSave + QLatin1Char('\n') + written.reason));
}

std::optional<fractal::EscapeImage> FractalPreview::iterateForExport(fractal::ImageSize size)
{
    fractal::IterationRequest wanted = request();
    wanted.size = size;
    // A large image at many iterations can take minutes: the user sees how
    // far it has gone and can stop it, and then nothing is written.
    fractal::EscapeImage counts;
    const QString label = tr("Calcolo dell'immagine di %1 × %2 pixel in corso...")
                              .arg(wanted.size.width)
                              .arg(wanted.size.height);
    const bool iterated = platform_.runWithProgress(
        label, wanted.size.height, [&](const std::atomic<bool>& cancel, std::atomic<int>& rowsTaken) {
            return fractal::IterateFastInto(wanted, counts, {fractal::BestKernel(), 0, &cancel, &rowsTaken});
        });
    if (!iterated)
        return std::nullopt;
    return counts;
}

void FractalPreview::saveAnimation()
{
    const Platform::DialogOwner over(platform_, this);
    const std::optional<CycleGifSettings> chosen = dialogs_.askCycleGif(gifSettings_, Smooth->isChecked());
    if (!chosen)
        return;
    gifSettings_ = *chosen;
    const std::optional<QString> path = platform_.saveFileName({{tr("Animazioni GIF (*.gif)"), QStringLiteral("*.gif")}});
    if (!path)
        return;
    const std::optional<fractal::EscapeImage> counts = iterateForExport({chosen->width, chosen->height});
    if (!counts)
        return;
    // The map's own colours, from the rotation shown now: the simulated view
    // is a way of looking, not a part of the map.
    const animation::CycleGifOptions options{chosen->frames, chosen->delayCentiseconds, Offset->value(),
                                             cycle().direction};
    animation::GifBytes gif;
    const bool encoded = platform_.runWithProgress(
        tr("Composizione dell'animazione GIF in corso..."), options.frames,
        [&](const std::atomic<bool>& cancel, std::atomic<int>& framesDone) {
            gif = animation::EncodeCycleGif(*counts, map_, options, [&](int done) {
                framesDone = done;
                return !cancel;
            });
            return gif.failure.empty();
        });
    if (!encoded && gif.failure == "interrotto")
        return; // stopped on "Annulla": nothing is written
    const QString cannotSave = tr("Non è possibile salvare l'animazione %1").arg(*path);
    if (!encoded) {
        platform_.messageBox(Failure(cannotSave + QLatin1Char('\n') + i18n::TranslatedCoreMessage(gif.failure)));
        return;
    }
    const FileOutcome written = FileSystem::writeAtomically(
        *path, std::string_view(reinterpret_cast<const char*>(gif.bytes.data()), gif.bytes.size()));
    if (!written.ok)
        platform_.messageBox(Failure(cannotSave + QLatin1Char('\n') + written.reason));
}

} // namespace sfumatrix
