// The preview's side panel: the fractal, its colours and the PNG export's size, and what each control does.
#include "fractal_preview.h"

#include "buddy_label.h"
#include "colour_cycling.h"
#include "fractal_canvas.h"
#include "option_text.h"
#include "simulated_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace sfumatrix {

namespace {

using fractal::FractalKind;

// Where each fractal opens and "Vista iniziale" goes back to.
fractal::View InitialView(FractalKind kind)
{
    // Only Julia opens on a view of its own, centred on 0 with width 3.5; Mandelbrot and the sine
    // ramp both open on the default View.
    if (kind == FractalKind::Julia)
        return fractal::View{{0.0, 0.0}, 3.5};
    return fractal::View{};
}

} // namespace

// The order matters here. The three groups create the control pointers that besideCanvas lays out
// and that connectControls connects, so they must come first. ColourCycling is made only after
// Offset exists, because it is given a reference to it.
void FractalPreview::buildControls()
{
    Canvas = new FractalCanvas;
    Canvas->setAccessibleName(tr("Immagine del frattale"));
    Canvas->setAccessibleDescription(tr(
        "Rotella: ingrandisce o riduce. Trascinare: sposta. Doppio clic: centra. Ctrl+clic sull'insieme di "
        "Mandelbrot: sceglie la costante di Julia. Tasti + e -: ingrandisce e riduce; frecce: sposta."));
    Canvas->setToolTip(Canvas->accessibleDescription());
    QWidget* fractalGroup = buildFractalGroup();
    QWidget* colorGroup = buildColourGroup();
    QWidget* exportGroup = buildExportGroup();
    Status = new QLabel;
    Status->setWordWrap(true);
    // Status sits below the three groups in the scrolling side panel, and the canvas takes the
    // rest of the window.
    setCentralWidget(besideCanvas({fractalGroup, colorGroup, exportGroup, Status}));
    connectControls();
    connectPointing();

    // A row of its own above the picture: colour cycling; the simulated view
    // on the right of the status line.
    cycling_ = std::make_unique<ColourCycling>(*this, *Offset, platform_, [this] { colourControlsChanged(); });
    // The public pointers are copies of the widgets ColourCycling owns. keyPressEvent toggles
    // Cycling on Space, and closeEvent unchecks it, so these pointers must be set before any key
    // or close arrives.
    CycleBar = cycling_->bar;
    Cycling = cycling_->toggle;
    CycleSpeed = cycling_->speed;
    CycleDirection = cycling_->direction;
    SaveAnimation = cycling_->saveAnimation;
    connect(SaveAnimation, &QPushButton::clicked, this, &FractalPreview::saveAnimation);
    // The simulated view is given map_ and calls recolor when its choice changes. recolor and
    // viewedMap colour from simulatedView_->viewed().
    simulatedView_ = std::make_unique<SimulatedView>(*statusBar(), map_, [this] { recolor(); });
    VisionBar = simulatedView_->bar;
    VisionChoice = simulatedView_->choice;
    VisionSeverity = simulatedView_->severity;
}

QWidget* FractalPreview::buildFractalGroup()
{
    FractalChoice = new QComboBox;
    // The item order Mandelbrot 0, Julia 1, sine ramp 2 is the order of kByChoice in request() and
    // of the `index == 1` test in connectControls. Inserting or reordering items changes which
    // fractal each index iterates.
    FractalChoice->addItems({QStringLiteral("Mandelbrot"), QStringLiteral("Julia")});
    // Not a fractal: the map's own test picture, for flat spots and false bands.
    FractalChoice->addItem(tr("Rampa sinusoidale di prova"));
    JuliaReal = new QDoubleSpinBox;
    JuliaImaginary = new QDoubleSpinBox;
    // Both boxes start from the Fractal default's constant and stay disabled until Julia is
    // chosen. request() still sends their values for every fractal.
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
    // The range starts at 1, so the cast to std::uint32_t in request() never sees a negative or
    // zero limit.
    Iterations->setRange(1, static_cast<int>(fractal::kMostIterations));
    Iterations->setValue(static_cast<int>(fractal::Fractal{}.iterations));
    Iterations->setSingleStep(64);
    fractalForm->addRow(LabelFor(Iterations, tr("I&terazioni:"), tr("Iterazioni")),
                        Iterations);
    ResetView = new QPushButton(tr("&Vista iniziale"));
    ResetView->setAccessibleName(tr("Vista iniziale"));
    ResetView->setToolTip(tr("Torna alla vista di partenza del frattale"));
    fractalForm->addRow(ResetView);
    return fractalGroup;
}

QWidget* FractalPreview::buildColourGroup()
{
    auto* colorGroup = new QGroupBox(tr("Colori"));
    auto* colorForm = new QFormLayout(colorGroup);
    Smooth = new QCheckBox(tr("Colori &sfumati"));
    Smooth->setAccessibleName(tr("Colori sfumati"));
    Smooth->setToolTip(tr("Sfuma tra colori vicini della mappa invece di passare a salti"));
    colorForm->addRow(Smooth);
    // Range 0..255 holds only until followColouring sets the maximum to the model table's cycle
    // minus one. For example, a 1024-step table gives a maximum of 1023 and 1024 / kMapEntries = 4
    // steps per entry.
    Offset = new QSpinBox;
    Offset->setRange(0, 255);
    // Wrapping lets stepping past the last rotation return to 0, as a full cycle does.
    Offset->setWrapping(true);
    Offset->setToolTip(tr("Ruota la mappa solo nell'anteprima, come il ciclo dei colori"));
    colorForm->addRow(LabelFor(Offset, tr("R&otazione colori:"), tr("Rotazione colori")),
                      Offset);
    return colorGroup;
}

QWidget* FractalPreview::buildExportGroup()
{
    auto* exportGroup = new QGroupBox(tr("Immagine PNG"));
    auto* exportForm = new QFormLayout(exportGroup);
    ExportWidth = new QSpinBox;
    ExportHeight = new QSpinBox;
    // The default export is 1024 × 768, and each side is limited to 1..kLargestSide.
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
    return exportGroup;
}

QWidget* FractalPreview::besideCanvas(std::initializer_list<QWidget*> controls)
{
    auto* sidePanel = new QWidget;
    auto* side = new QVBoxLayout(sidePanel);
    side->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        side->addWidget(control);
    // The stretch keeps the groups packed at the top when the panel is taller than they need.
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
    // The minimum width is the panel's own width plus a scroll bar's width. The vertical bar can
    // then appear without squeezing the controls, since horizontal scrolling is off.
    sideScroll->setMinimumWidth(sidePanel->sizeHint().width()
                                + sideScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* content = new QWidget;
    auto* layout = new QHBoxLayout(content);
    // A stretch factor of 1 gives the canvas all the extra width when the window grows; the side
    // panel keeps its width.
    layout->addWidget(Canvas, 1);
    layout->addWidget(sideScroll);
    return content;
}

void FractalPreview::connectControls()
{
    connect(Canvas, &FractalCanvas::zoomRequested, this, &FractalPreview::zoomAt);
    connect(Canvas, &FractalCanvas::panRequested, this, &FractalPreview::panBy);
    connect(Canvas, &FractalCanvas::centreRequested, this, &FractalPreview::centreAt);
    connect(Canvas, &FractalCanvas::pointPicked, this, &FractalPreview::pickJuliaConstant);
    // A resize changes canvasSize() and so the request. requestRender drops any request equal to
    // the one already submitted, so repeated resizes to the same size iterate only once.
    connect(Canvas, &FractalCanvas::resized, this, &FractalPreview::requestRender);
    // Changing the fractal resets the view to the new kind's initial view. The sine ramp (index 2)
    // counts as not Julia here, so it gets Mandelbrot's view, which is also the default View.
    connect(FractalChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        const bool julia = index == 1;
        JuliaReal->setEnabled(julia);
        JuliaImaginary->setEnabled(julia);
        view_ = InitialView(julia ? FractalKind::Julia : FractalKind::Mandelbrot);
        requestRender();
    });
    // Changing either Julia box builds a new request, because the constant is part of it.
    for (QDoubleSpinBox* box : {JuliaReal, JuliaImaginary})
        connect(box, &QDoubleSpinBox::valueChanged, this, &FractalPreview::requestRender);
    connect(Iterations, &QSpinBox::valueChanged, this, &FractalPreview::requestRender);
    // toggled, not clicked: assistive technology flips the box without a click.
    // Both are the shown model's, which recolours every window showing it.
    connect(Smooth, &QCheckBox::toggled, this, &FractalPreview::colourControlsChanged);
    // Offset also changes when the cycle turns it. colourControlsChanged ignores changes made
    // while followColouring is writing the model into the controls, so a model update is not sent
    // back as an edit.
    connect(Offset, &QSpinBox::valueChanged, this, &FractalPreview::colourControlsChanged);
    // Taking the kind from request() maps the sine ramp to the default view, the same as the
    // combo's handler does.
    connect(ResetView, &QPushButton::clicked, this, [this] { setView(InitialView(request().fractal.kind)); });
    connect(SaveImage, &QPushButton::clicked, this, &FractalPreview::saveImage);
}

void FractalPreview::connectPointing()
{
    connect(Canvas, &FractalCanvas::pointerMoved, this, &FractalPreview::pointAt);
    // Clearing pointer_ stops recolor from re-pointing at a stale place. std::exchange emits
    // entryPointed(0) only if an entry was pointed before, so repeated leaves stay silent.
    connect(Canvas, &FractalCanvas::pointerLeft, this, [this] {
        pointer_.reset();
        statusBar()->clearMessage();
        if (std::exchange(pointedEntry_, 0) != 0)
            emit entryPointed(0);
    });
    // A click where entryAt finds no entry emits nothing.
    connect(Canvas, &FractalCanvas::entryClicked, this, [this](QPointF position) {
        if (const std::optional<int> entry = entryAt(position))
            emit entrySelected(*entry);
    });
    connect(Canvas, &FractalCanvas::entryDoubleClicked, this, [this](QPointF position) {
        if (const std::optional<int> entry = entryAt(position))
            emit entryEditRequested(*entry);
    });
    // entryMenu returns nothing where no entry is shown, and then no menu pops up.
    connect(Canvas, &FractalCanvas::entryMenuRequested, this, [this](QPointF position, QPoint globalPosition) {
        if (QMenu* menu = entryMenu(position))
            menu->popup(globalPosition);
    });
}

} // namespace sfumatrix
