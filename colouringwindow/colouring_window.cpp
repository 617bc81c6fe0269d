// The colouring panel: its controls, how they show the shared model and how
// each change reaches it.
#include "colouring_window.h"

#include "colouring_state.h"
#include "custom_colouring.h"
#include "escape_count.h"
#include "platform.h"
#include "window_place.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace sfumatrix {

namespace {

// The settings key under which the panel's place on screen is kept between sessions.
const QString kPlaceKey = QStringLiteral("Colorazione/posizione");

// The slider of the iterations per step is logarithmic: 200 steps a tenfold,
// from 1/100 at its start to 1000 at its end, 1 at 400.
constexpr int kDensitySteps = 1000;
constexpr int kDensityOne = 400;
constexpr double kDensityPerDecade = 200.0;

// Slider 400 gives 1, 600 gives 10, 0 gives 1/100 and 1000 gives 1000.
double DensityAt(int slider) { return std::pow(10.0, (slider - kDensityOne) / kDensityPerDecade); }

// The inverse of DensityAt, clamped to the slider's range: the spin box's 0.001 would be -200 and
// lands at 0, and 100000 would be 1400 and lands at 1000.
int SliderAt(double density)
{
    const double v = kDensityOne + kDensityPerDecade * std::log10(density);
    return static_cast<int>(std::lround(std::clamp(v, 0.0, double{kDensitySteps})));
}

// A preset shown whatever the rotation; the .map programs' rule with or
// without the preview's "Colori sfumati".
ColouringWindow::PresetChoice PresetOf(colouring::Model model)
{
    // Zeroing the offset lets a rotated preset still count as that preset.
    model.offset = 0.0;
    if (model == colouring::MapsPreset() || model == colouring::MapsSmoothPreset())
        return ColouringWindow::mapsPreset;
    if (model == colouring::KfPreset())
        return ColouringWindow::kfPreset;
    return ColouringWindow::customPreset;
}

// The buddy makes the caption's & shortcut move focus to its control.
QLabel* Label(QWidget* buddy, const QString& caption)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The controls are filled before they are connected, so showing the first model triggers no edits;
// afterwards every change of the shared model, from any window, is shown here.
ColouringWindow::ColouringWindow(ColouringState& colouring, Platform& platform, QWidget* parent)
    : QMainWindow(parent),
      colouring_(colouring),
      platform_(platform)
{
    setWindowTitle(tr("Colorazione"));
    setAccessibleName(tr("Colorazione"));
    buildControls();
    showModel();
    connectControls();
    connect(&colouring_, &ColouringState::changed, this, &ColouringWindow::showModel);
}

void ColouringWindow::buildControls()
{
    Preset = new QComboBox;
    // Item order must match mapsPreset, kfPreset and customPreset, because PresetOf's value is set
    // as the index.
    Preset->addItems({tr("Programmi .map"), tr("Kalles Fraktaler"), tr("Personalizzata")});
    Preset->setAccessibleName(tr("Impostazioni"));
    Preset->setToolTip(tr("Programmi .map: come i programmi che leggono le mappe, una voce per iterazione. "
                          "Kalles Fraktaler: le sue regole, la sua tabella di 1024 colori e la retinatura. "
                          "Personalizzata: le impostazioni scelte l'ultima volta, anche in una sessione passata."));

    Radius = new QDoubleSpinBox;
    Radius->setRange(fractal::kLeastEscapeRadius, fractal::kGreatestEscapeRadius);
    Radius->setDecimals(2);
    Radius->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    Radius->setKeyboardTracking(false); // a new radius iterates again: only the number typed in full
    Radius->setAccessibleName(tr("Raggio di fuga"));
    Radius->setToolTip(tr("Un punto è fuggito quando la sua distanza dall'origine supera questo raggio. Con un "
                          "raggio grande il conteggio continuo non fa salti; cambiarlo ricalcola l'immagine."));

    CountChoice = new QComboBox;
    CountChoice->addItems({tr("Intero"), tr("Continuo")});
    CountChoice->setAccessibleName(tr("Conteggio"));
    CountChoice->setToolTip(tr("Intero: l'iterazione in cui il punto fugge. Continuo: con la frazione che dice "
                               "quanto oltre il raggio è arrivato, senza bande a gradini."));

    TransferChoice = new QComboBox;
    // The index is cast to and from Transfer, so these items must stay in the enum's declaration
    // order.
    TransferChoice->addItems({tr("Lineare"), tr("Radice quadrata"), tr("Radice cubica"), tr("Radice quarta"),
                              tr("Logaritmo"), tr("Logaritmo del logaritmo"), tr("Arcotangente"),
                              tr("Allungata sull'immagine"), tr("Istogramma dell'immagine")});
    TransferChoice->setAccessibleName(tr("Trasferimento"));
    TransferChoice->setToolTip(tr("Come il conteggio diventa una posizione nella tabella dei colori. Le radici e i "
                                  "logaritmi comprimono le iterazioni alte; \"Allungata\" distende i conteggi "
                                  "dell'immagine su un giro della tabella, \"Istogramma\" dà a ogni colore una "
                                  "parte uguale dei pixel."));

    DensitySlider = new QSlider(Qt::Horizontal);
    DensitySlider->setRange(0, kDensitySteps);
    // A page step is 50 slider steps, a quarter of a tenfold.
    DensitySlider->setPageStep(static_cast<int>(kDensityPerDecade / 4));
    DensitySlider->setAccessibleName(tr("Iterazioni per passo"));
    DensitySlider->setToolTip(tr("Quante iterazioni fanno un passo della tabella: di più allargano le bande, di "
                                 "meno le stringono"));
    Density = new QDoubleSpinBox;
    Density->setRange(0.001, 100000.0);
    Density->setDecimals(3);
    Density->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    Density->setAccessibleName(tr("Iterazioni per passo, valore esatto"));
    Density->setToolTip(DensitySlider->toolTip());

    OffsetSlider = new QSlider(Qt::Horizontal);
    OffsetSlider->setAccessibleName(tr("Rotazione colori"));
    OffsetSlider->setToolTip(tr("Ruota la tabella: in voci della mappa, o in 1024esimi di giro con la tabella di "
                                "Kalles Fraktaler"));
    Offset = new QSpinBox;
    // Wrapping lets the rotation pass from the last step of the cycle back to 0.
    Offset->setWrapping(true);
    Offset->setAccessibleName(tr("Rotazione colori, valore esatto"));
    Offset->setToolTip(OffsetSlider->toolTip());

    TableChoice = new QComboBox;
    // Index 0 is read as the map table and 1 as KF's in both showModel and modelFromControls.
    TableChoice->addItems({tr("Mappa (256 voci)"), tr("Kalles Fraktaler (1024 voci)")});
    TableChoice->setAccessibleName(tr("Tabella"));
    TableChoice->setToolTip(tr("Mappa: le 256 voci come sono. Kalles Fraktaler: 1024 colori sfumati fra le voci "
                               "della mappa, o fra i colori di un file .kfr"));

    Blend = new QCheckBox(tr("S&fuma tra voci vicine"));
    Blend->setAccessibleName(tr("Sfuma tra voci vicine"));
    Blend->setToolTip(tr("Mescola ogni colore con il successivo secondo la frazione della posizione"));
    Dither = new QCheckBox(tr("Reti&natura ordinata"));
    Dither->setAccessibleName(tr("Retinatura ordinata"));
    Dither->setToolTip(tr("Il lieve disturbo regolare con cui Kalles Fraktaler porta i colori a 8 bit; solo con "
                          "la sua tabella"));
    OwnInterior = new QCheckBox(tr("Colore proprio per l'int&erno"));
    OwnInterior->setAccessibleName(tr("Colore proprio per l'interno"));
    OwnInterior->setToolTip(tr("I punti che non fuggono mai hanno questo colore invece della prima voce della "
                               "tabella"));
    InteriorSwatch = new QLabel;
    InteriorSwatch->setFixedSize(40, 20);
    InteriorSwatch->setFrameShape(QFrame::Box);
    InteriorSwatch->setAccessibleName(tr("Colore dell'interno"));
    InteriorColour = new QPushButton(tr("Scegli il co&lore..."));
    InteriorColour->setAccessibleName(tr("Scegli il colore dell'interno"));
    InteriorColour->setToolTip(tr("Sceglie il colore dei punti che non fuggono mai"));

    auto* content = new QWidget;
    auto* form = new QFormLayout(content);
    form->addRow(Label(Preset, tr("&Impostazioni:")), Preset);
    form->addRow(Label(Radius, tr("&Raggio di fuga:")), Radius);
    form->addRow(Label(CountChoice, tr("&Conteggio:")), CountChoice);
    form->addRow(Label(TransferChoice, tr("&Trasferimento:")), TransferChoice);
    // The slider takes all spare width (stretch 1) and the spin box keeps its own size.
    const auto pair = [](QWidget* slider, QWidget* box) {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(slider, 1);
        layout->addWidget(box);
        return row;
    };
    form->addRow(Label(DensitySlider, tr("Iterazioni per &passo:")), pair(DensitySlider, Density));
    form->addRow(Label(OffsetSlider, tr("R&otazione colori:")), pair(OffsetSlider, Offset));
    form->addRow(Label(TableChoice, tr("T&abella:")), TableChoice);
    form->addRow(Blend);
    form->addRow(Dither);
    auto* interior = new QWidget;
    auto* interiorRow = new QHBoxLayout(interior);
    interiorRow->setContentsMargins(0, 0, 0, 0);
    interiorRow->addWidget(OwnInterior);
    interiorRow->addWidget(InteriorSwatch);
    interiorRow->addWidget(InteriorColour);
    interiorRow->addStretch(1);
    form->addRow(interior);
    // The content scrolls on a screen too small for it, as the other windows'.
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(scroll);
}

void ColouringWindow::connectControls()
{
    // activated fires only on the user's choice, and even for the item already shown, so
    // reselecting a preset re-applies it while showModel's setCurrentIndex applies nothing.
    connect(Preset, &QComboBox::activated, this, &ColouringWindow::choosePreset);
    for (QComboBox* box : {CountChoice, TransferChoice, TableChoice})
        connect(box, &QComboBox::currentIndexChanged, this, &ColouringWindow::edited);
    connect(Radius, &QDoubleSpinBox::valueChanged, this, &ColouringWindow::edited);
    // The sliders follow the pointer: every position on the way recolours.
    connect(DensitySlider, &QSlider::valueChanged, this, [this](int v) {
        // showModel moves the slider to follow the spin box; that move must not feed back as an
        // edit.
        if (showing_)
            return;
        // Blocking the spin box's signal keeps it from calling edited a second time for the same
        // slider move.
        const QSignalBlocker quiet(Density);
        Density->setValue(DensityAt(v));
        edited();
    });
    // A typed density reaches the model here; the slider follows through the showModel that edited
    // calls.
    connect(Density, &QDoubleSpinBox::valueChanged, this, &ColouringWindow::edited);
    connect(OffsetSlider, &QSlider::valueChanged, this, [this](int v) {
        if (showing_)
            return;
        const QSignalBlocker quiet(Offset);
        Offset->setValue(v);
        edited();
    });
    connect(Offset, &QSpinBox::valueChanged, this, &ColouringWindow::edited);
    // toggled, not clicked: assistive technology flips a box without a click.
    for (QCheckBox* box : {Blend, Dither, OwnInterior})
        connect(box, &QCheckBox::toggled, this, &ColouringWindow::edited);
    connect(InteriorColour, &QPushButton::clicked, this, &ColouringWindow::chooseInterior);
}

void ColouringWindow::showModel()
{
    const colouring::Model& m = colouring_.model();
    // Every setter below may emit a signal into edited; showing_ makes those calls return until
    // the controls match the model again.
    showing_ = true;
    Preset->setCurrentIndex(PresetOf(m));
    // A box being typed in keeps its text while it holds the model's value.
    if (Radius->value() != m.radius)
        Radius->setValue(m.radius);
    CountChoice->setCurrentIndex(m.count == colouring::Count::whole ? 0 : 1);
    // Relies on the TransferChoice items following the Transfer enum's order.
    TransferChoice->setCurrentIndex(static_cast<int>(m.transfer));
    if (Density->value() != m.iterationsPerUnit)
        Density->setValue(m.iterationsPerUnit);
    DensitySlider->setValue(SliderAt(m.iterationsPerUnit));
    const int cycle = static_cast<int>(colouring::CycleOf(m.table));
    // The rotation's range is one cycle of the current table, 0..cycle-1, so it changes when the
    // table changes.
    OffsetSlider->setRange(0, cycle - 1);
    OffsetSlider->setPageStep(cycle / 16);
    Offset->setRange(0, cycle - 1);
    // The offset is rounded and wrapped into one cycle: with a cycle of 1024, -3 shows as 1021 and
    // 1030 as 6.
    const double turned = std::fmod(std::round(m.offset), static_cast<double>(cycle));
    if (const int shown = static_cast<int>(turned < 0 ? turned + cycle : turned); Offset->value() != shown)
        Offset->setValue(shown);
    // The slider is set from the spin box, so both show the same wrapped value.
    OffsetSlider->setValue(Offset->value());
    TableChoice->setCurrentIndex(m.table == colouring::Table::map ? 0 : 1);
    Blend->setChecked(m.blend);
    Dither->setChecked(m.dither);
    // Dither is only editable with KF's table, yet its state is kept and shown with the map table
    // as well.
    Dither->setEnabled(m.table == colouring::Table::kf);
    OwnInterior->setChecked(m.interiorOwnColour);
    // The interior is shown as six zero-padded hex digits: 0x00FF00 gives "#00ff00".
    InteriorSwatch->setStyleSheet(
        QStringLiteral("background-color: #%1").arg(static_cast<uint>(m.interior), 6, 16, QLatin1Char('0')));
    InteriorSwatch->setAccessibleDescription(tr("Rosso %1, verde %2, blu %3")
                                                 .arg(m.interior >> 16 & 0xFF)
                                                 .arg(m.interior >> 8 & 0xFF)
                                                 .arg(m.interior & 0xFF));
    showing_ = false;
}

// Starting from the held model keeps fields with no control here, such as phaseStrength and the
// interior colour, as they were.
colouring::Model ColouringWindow::modelFromControls() const
{
    const colouring::Model& was = colouring_.model();
    colouring::Model m = was;
    m.radius = Radius->value();
    m.count = CountChoice->currentIndex() == 0 ? colouring::Count::whole : colouring::Count::continuous;
    m.transfer = static_cast<colouring::Transfer>(TransferChoice->currentIndex());
    m.iterationsPerUnit = Density->value();
    m.table = TableChoice->currentIndex() == 0 ? colouring::Table::map : colouring::Table::kf;
    // Changing the table rescales the offset by the ratio of the two cycles, so the same fraction
    // of a turn is kept.
    if (m.table != was.table) {
        // The same turn of the cycle in the other table's steps.
        m.offset = was.offset * colouring::CycleOf(m.table) / colouring::CycleOf(was.table);
    } else if (Offset->value() != static_cast<int>(std::lround(std::fmod(was.offset, colouring::CycleOf(m.table))))) {
        m.offset = Offset->value();
    }
    m.blend = Blend->isChecked();
    m.dither = Dither->isChecked();
    m.interiorOwnColour = OwnInterior->isChecked();
    return m;
}

void ColouringWindow::edited()
{
    // Signals fired while showModel fills the controls arrive here and must not rebuild the model.
    if (showing_)
        return;
    const colouring::Model m = modelFromControls();
    // Neither preset: the user's own, kept for the next session.
    if (PresetOf(m) == customPreset)
        SaveCustomColouring(m);
    colouring_.setModel(m);
    // setModel emits changed only for a different model, so this call also resynchronises the
    // controls when nothing changed.
    showModel(); // the preset's name, and a slider moved by its spin box
}

void ColouringWindow::choosePreset(int index)
{
    switch (index) {
    case mapsPreset: colouring_.setModel(colouring::MapsPreset()); break;
    case kfPreset: colouring_.setModel(colouring::KfPreset()); break;
    default:
        // With no saved custom colouring, the model is left as it is and showModel puts the box
        // back on the preset it matches.
        if (const std::optional<colouring::Model> saved = SavedCustomColouring())
            colouring_.setModel(*saved);
        break;
    }
    showModel();
}

void ColouringWindow::chooseInterior()
{
    const Platform::DialogOwner over(platform_, this);
    // No value means the picker was cancelled, and nothing changes.
    const std::optional<std::uint32_t> bgr = platform_.pickColor();
    if (!bgr)
        return;
    // Built from the controls, so values shown but not yet in the model are kept along with the
    // new colour.
    colouring::Model m = modelFromControls();
    // The picker answers 0x00BBGGRR.
    m.interior = colouring::MakeRgb(static_cast<int>(*bgr & 0xFF), static_cast<int>(*bgr >> 8 & 0xFF),
                                    static_cast<int>(*bgr >> 16 & 0xFF));
    m.interiorOwnColour = true;
    // Saved unconditionally, since a chosen interior colour makes the model a custom one.
    SaveCustomColouring(m);
    colouring_.setModel(m);
    showModel();
}

void ColouringWindow::showPanel()
{
    // The place is computed only on the first showing; later showings keep wherever the window was
    // left.
    if (!placed_) {
        placed_ = true;
        PlaceWindow(*this, platform_.mainWindowScreen(), QSize(520, 420), kPlaceKey);
    }
    show();
    raise();
    activateWindow();
}

void ColouringWindow::closeEvent(QCloseEvent* event)
{
    // The place is remembered on every close, so the next session's PlaceWindow with the same key
    // can restore it.
    RememberPlace(*this, kPlaceKey);
    QWidget::closeEvent(event);
}

void ColouringWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the window, as in every dialog, when no control took it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    // Any other key, or Esc with a modifier, goes on to the window's usual handling.
    QMainWindow::keyPressEvent(event);
}

} // namespace sfumatrix
