/*
 * A Qt window showing the current map as the analysis measures it: six per-entry plots, five
 * strips of the map as seen normally, in grey and with three colour deficiencies, a summary line
 * and a status line for the hovered entry. showMap stores the map in map_, feeds the plots and
 * strips and calls analyse, which runs AnalyzeMap at the threshold into analysis_ and fills the
 * series, marks and texts. Severity changes rerun only the strip simulations; showUsage adds the
 * usage histogram. Drawing on the L, C or h plot emits trial maps built from the map at the start
 * of the stroke, and one edit when it ends.
 */
#include "analysis_window.h"

#include "colour_vision.h"
#include "entry_plot.h"
#include "map_strip.h"
#include "platform.h"
#include "window_place.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolTip>

#include <utility>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace sfumatrix {

namespace {

using analysis::ColourVision;

// The settings key under which PlaceWindow and RememberPlace keep the window's geometry.
const QString kPlaceKey = QStringLiteral("AnalisiMappa/geometria");

// Decimals written as the spin boxes write them, in the program's language.
QString number(double value, char format, int precision) { return QLocale().toString(value, format, precision); }

// In the same order as the strips and label arrays they are indexed with.
constexpr ColourVision kDeficiencies[] = {ColourVision::Protanopia, ColourVision::Deuteranopia,
                                          ColourVision::Tritanopia};

// A pointer to member lets one helper pull out L, C, h or the step.
std::array<double, kMapEntries> ValuesOf(const analysis::MapAnalysis& a, double analysis::EntryMeasure::*field)
{
    std::array<double, kMapEntries> values{};
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = a.entries[k].*field;
    return values;
}

std::array<double, kMapEntries> ChannelOf(const MapTableType& map, std::int16_t MapEntry::*channel)
{
    std::array<double, kMapEntries> values{};
    for (int k = 1; k <= kMapEntries; ++k)
        values[static_cast<std::size_t>(k - 1)] = std::clamp<int>(map(k).*channel, 0, 255);
    return values;
}

} // namespace

AnalysisWindow::AnalysisWindow(const PaletteState& state, Platform& platform, QWidget* parent)
    : QMainWindow(parent), state_(state), platform_(platform)
{
    setObjectName(QStringLiteral("AnalisiMappa"));
    setWindowTitle(tr("Analisi della mappa"));
    setAccessibleName(tr("Analisi della mappa"));
    // Closing only hides the window, so its state and place survive until showAnalysis shows it
    // again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // Scrolls rather than growing past a small screen when the fonts are large.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Kept out of the focus chain so Tab reaches the controls.
    scroll->setFocusPolicy(Qt::NoFocus); // the tab goes to the controls, which scroll into view
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("AnalisiMappaContenuto"));
    auto* layout = new QVBoxLayout(content);
    // Stretch 1: extra height goes to the plots.
    layout->addWidget(buildPlots(), 1);
    layout->addWidget(buildStrips());

    // Parented to the window first; adding it to the layout moves it into the scrolled content.
    Summary = new QLabel(this);
    Summary->setAccessibleName(tr("Riepilogo dell'analisi"));
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Summary);
    Status = new QLabel(tr("Passare con il puntatore su un grafico per leggere i valori di una voce."), this);
    Status->setAccessibleName(tr("Valori della voce sotto il puntatore"));
    Status->setAccessibleDescription(Status->text());
    // The height of the one-line hint is kept, so shorter later texts don't shrink the row.
    Status->setMinimumHeight(Status->sizeHint().height());
    // A long line of values is cut rather than widening the window past a small screen.
    Status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(Status);
    scroll->setWidget(content);
    setCentralWidget(scroll);

    // analysed_ is still false here, so followPalette always shows the palette's map; the
    // threshold spin box it reads already exists.
    followPalette();
}

QWidget* AnalysisWindow::buildPlots()
{
    auto* plots = new QWidget(this);
    auto* grid = new QGridLayout(plots);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    LightnessPlot = new EntryPlot(tr("Luminosità OKLab (L)"), tr("Grafico della luminosità OKLab"), plots);
    ChromaPlot = new EntryPlot(tr("Croma OKLab (C)"), tr("Grafico della croma OKLab"), plots);
    HuePlot = new EntryPlot(tr("Tinta OKLab (gradi)"), tr("Grafico della tinta OKLab"), plots);
    StepPlot = new EntryPlot(tr("Differenza dalla voce seguente (ΔE00)"),
                             tr("Grafico della differenza CIEDE2000 tra voci vicine"), plots);
    ChannelPlot = new EntryPlot(tr("Canali rosso, verde e blu"), tr("Grafico dei canali R, G e B"), plots);
    UsagePlot = new EntryPlot(tr("Pixel per voce nell'anteprima"), tr("Istogramma dell'uso delle voci"), plots);
    UsagePlot->setEmptyText(tr("Nessun dato: i pixel di ogni voce arrivano dall'anteprima frattale."));
    EntryPlot* const order[] = {LightnessPlot, ChromaPlot, HuePlot, StepPlot, ChannelPlot, UsagePlot};
    for (int i = 0; i < 6; ++i) {
        EntryPlot* plot = order[i];
        // Two columns: lightness and chroma on row 0, hue and steps on row 1, channels and usage
        // on row 2.
        grid->addWidget(plot, i / 2, i % 2);
        connectPlot(plot);
    }
    // Only the L, C and h curves can be drawn; the others just report hovers and clicks.
    connectDrawing(LightnessPlot, design::LchComponent::L, tr("curva della luminosità"));
    connectDrawing(ChromaPlot, design::LchComponent::C, tr("curva della croma"));
    connectDrawing(HuePlot, design::LchComponent::h, tr("curva della tinta"));
    return plots;
}

QWidget* AnalysisWindow::buildStrips()
{
    auto* box = new QGroupBox(tr("Come si vede la mappa"), this);
    auto* form = new QFormLayout;
    NormalStrip = new MapStrip(tr("La mappa"), box);
    GreyStrip = new MapStrip(tr("La mappa in scala di grigi"), box);
    ProtanStrip = new MapStrip(tr("La mappa vista con la protanopia"), box);
    DeutanStrip = new MapStrip(tr("La mappa vista con la deuteranopia"), box);
    TritanStrip = new MapStrip(tr("La mappa vista con la tritanopia"), box);
    form->addRow(tr("Mappa"), NormalStrip);
    form->addRow(tr("Scala di grigi"), GreyStrip);
    MapStrip* strips[] = {ProtanStrip, DeutanStrip, TritanStrip};
    for (std::size_t i = 0; i < 3; ++i) {
        deficiencyLabels_[i] = new QLabel(box);
        // As wide as its longest text, so that the strips stay put while the severity moves.
        deficiencyLabels_[i]->setMinimumWidth(
            deficiencyLabels_[i]->fontMetrics().horizontalAdvance(tr("Deuteranomalia %1 %").arg(100)) + 4);
        form->addRow(deficiencyLabels_[i], strips[i]);
    }

    auto* controls = new QHBoxLayout;
    SeveritySlider = new QSlider(Qt::Horizontal, box);
    // Slider and spin box share 0..100, starting at 100, the full deficiency.
    SeveritySlider->setRange(0, 100);
    SeveritySlider->setValue(100);
    SeveritySlider->setAccessibleName(tr("Gravità della deficienza"));
    Severity = new QSpinBox(box);
    Severity->setRange(0, 100);
    Severity->setValue(100);
    Severity->setSuffix(QStringLiteral(" %"));
    Severity->setAccessibleName(tr("Gravità della deficienza in per cento"));
    auto* severityLabel = new QLabel(tr("&Gravità:"), box);
    severityLabel->setBuddy(Severity);
    Threshold = new QDoubleSpinBox(box);
    Threshold->setRange(0.5, 100);
    Threshold->setSingleStep(0.5);
    Threshold->setDecimals(1);
    Threshold->setValue(analysis::kDefaultJumpThreshold);
    Threshold->setAccessibleName(tr("Soglia dei salti in ΔE00"));
    auto* thresholdLabel = new QLabel(tr("&Soglia dei salti (ΔE00):"), box);
    thresholdLabel->setBuddy(Threshold);
    controls->addWidget(severityLabel);
    controls->addWidget(SeveritySlider, 1);
    controls->addWidget(Severity);
    controls->addSpacing(24);
    controls->addWidget(thresholdLabel);
    controls->addWidget(Threshold);

    auto* column = new QVBoxLayout(box);
    column->addLayout(form);
    column->addLayout(controls);

    // The two are linked both ways; setValue with the value already held emits nothing, so the
    // echo stops after one round.
    connect(SeveritySlider, &QSlider::valueChanged, Severity, &QSpinBox::setValue);
    connect(Severity, &QSpinBox::valueChanged, SeveritySlider, &QSlider::setValue);
    // Only the spin box triggers the redraw, so each severity value is simulated once.
    connect(Severity, &QSpinBox::valueChanged, this, [this] { showStrips(); });
    // The threshold changes the analysis only; the simulated strips stay as they are.
    connect(Threshold, &QDoubleSpinBox::valueChanged, this, [this] { analyse(); });
    return box;
}

// The L, C and h curves can be drawn with the pointer, or stepped by the
// arrows: the map follows live, and each drawing is one step.
void AnalysisWindow::connectDrawing(EntryPlot* plot, design::LchComponent component, const QString& stepName)
{
    plot->setDrawable(true);
    plot->setFocusPolicy(Qt::StrongFocus);
    connect(plot, &EntryPlot::curveDrawn, this, [this, component](const std::vector<std::pair<int, double>>& values) {
        // The base map is taken at the stroke's first value; later values apply to that base, not
        // to the last trial, so they don't compound.
        if (!drawnFrom_)
            drawnFrom_ = map_;
        drawn_ = design::WithLchValues(*drawnFrom_, component, values);
        // Each trial is emitted whole so the map follows the pointer live.
        emit curveTrial(*drawn_);
    });
    connect(plot, &EntryPlot::curveFinished, this, [this, stepName] {
        // Taking and clearing drawn_ together means a stroke that drew nothing emits no edit and
        // the next stroke starts fresh.
        const std::optional<MapTableType> drawn = std::exchange(drawn_, std::nullopt);
        drawnFrom_.reset();
        if (drawn)
            emit curveEdited(*drawn, stepName);
    });
}

void AnalysisWindow::connectPlot(EntryPlot* plot)
{
    // A screen reader reads the plot's values under the pointer in its description.
    const QString hint = tr("Passare con il puntatore su un grafico per leggere i valori di una voce.");
    plot->setAccessibleDescription(hint);
    connect(plot, &EntryPlot::entryHovered, this, [this, plot, hint](int entry) {
        describe(entry);
        // Entries count from 1; 0 or less means the pointer left the plot, so the hint and a
        // hidden tooltip return.
        if (entry > 0) {
            plot->setAccessibleDescription(Status->text());
            QToolTip::showText(plot->mapToGlobal(plot->pointOf(entry)), Status->text(), plot);
        } else {
            plot->setAccessibleDescription(hint);
            QToolTip::hideText();
        }
    });
    // A click is passed on as the window's entryChosen signal.
    connect(plot, &EntryPlot::entryClicked, this, &AnalysisWindow::entryChosen);
}

void AnalysisWindow::showAnalysis()
{
    // Placed only on the first show; later shows keep whatever geometry the user left.
    if (!placed_) {
        placed_ = true;
        PlaceWindow(*this, platform_.mainWindowScreen(), QSize(1000, 820), kPlaceKey);
    }
    show();
    raise();
    activateWindow();
}

void AnalysisWindow::closeEvent(QCloseEvent* event)
{
    // The place is saved at every close, which also runs for Esc.
    RememberPlace(*this, kPlaceKey);
    QWidget::closeEvent(event);
}

void AnalysisWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the window, as in every dialog, when no control took it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void AnalysisWindow::followPalette()
{
    // Skips recomputing when the same map was already analysed; the first call always shows.
    if (!analysed_ || state_.MapTable != map_)
        showMap(state_.MapTable);
}

void AnalysisWindow::showMap(const MapTableType& map)
{
    map_ = map;
    for (EntryPlot* plot : {LightnessPlot, ChromaPlot, HuePlot, StepPlot, ChannelPlot, UsagePlot})
        plot->setMap(map_);
    NormalStrip->setMap(map_);
    // The grey strip doesn't depend on severity, so it is simulated only when the map changes.
    GreyStrip->setMap(analysis::SimulateMap(map_, ColourVision::Greyscale, 1.0));
    showStrips();
    analyse();
}

void AnalysisWindow::analyse()
{
    analysis_ = analysis::AnalyzeMap(map_, Threshold->value());
    // From here showStrips may describe the strips, which it skips before the first analysis.
    analysed_ = true;
    using Style = EntryPlot::Style;
    const QColor ink = palette().color(QPalette::WindowText);
    LightnessPlot->setSeries({{ValuesOf(analysis_, &analysis::EntryMeasure::L), ink, Style::Line}}, 0, 1);
    const auto chroma = ValuesOf(analysis_, &analysis::EntryMeasure::C);
    ChromaPlot->setSeries({{chroma, ink, Style::Line}}, 0,
                          std::max(0.32, *std::max_element(chroma.begin(), chroma.end())));
    // Dots rather than a line, so a hue passing 360 back to 0 draws no line across the plot.
    HuePlot->setSeries({{ValuesOf(analysis_, &analysis::EntryMeasure::h), QColor(), Style::Dots}}, 0, 360);
    ChannelPlot->setSeries({{ChannelOf(map_, &MapEntry::R), QColor(210, 30, 30), Style::Line},
                            {ChannelOf(map_, &MapEntry::G), QColor(20, 150, 40), Style::Line},
                            {ChannelOf(map_, &MapEntry::B), QColor(30, 70, 210), Style::Line}},
                           0, 255);
    showSteps();
    Summary->setText(summaryText(analysis_));
    Summary->setAccessibleDescription(Summary->text());
    describeStrips();
}

void AnalysisWindow::showSteps()
{
    const auto steps = ValuesOf(analysis_, &analysis::EntryMeasure::step);
    // The scale follows the ordinary steps: one or two huge ones (often the
    // wrap) would flatten every other bar; they reach the top and carry their value.
    std::array<double, kMapEntries> sorted = steps;
    // Sorted descending, sorted[3] is the fourth-largest step; with it 3 and threshold 5 the top
    // is max(4.8, 10, 2) = 10.
    std::nth_element(sorted.begin(), sorted.begin() + 3, sorted.end(), std::greater<>());
    const double top = std::max({sorted[3] * 1.6, Threshold->value() * 2.0, 2.0});
    StepPlot->setSeries({{steps, QColor(90, 110, 140), EntryPlot::Style::Bars}}, 0, top);
    StepPlot->setThreshold(Threshold->value());
    std::vector<int> jumps;
    for (const analysis::Step& s : analysis_.jumps)
        jumps.push_back(s.entry);
    std::vector<int> largest;
    for (const analysis::Step& s : analysis_.largest)
        if (s.deltaE > 0)
            largest.push_back(s.entry);
    StepPlot->setMarks(std::move(jumps), std::move(largest));

    // The usage plot keeps its empty text until showUsage supplies counts.
    if (usage_) {
        std::array<double, kMapEntries> counts{};
        std::copy(usage_->begin(), usage_->end(), counts.begin());
        UsagePlot->setSeries({{counts, QColor(), EntryPlot::Style::Bars}}, 0,
                             std::max(1.0, *std::max_element(counts.begin(), counts.end())));
    }
}

void AnalysisWindow::showStrips()
{
    const int percent = Severity->value();
    const double severity = percent / 100.0;
    MapStrip* strips[] = {ProtanStrip, DeutanStrip, TritanStrip};
    const QString full[] = {tr("Protanopia"), tr("Deuteranopia"), tr("Tritanopia")};
    const QString partial[] = {tr("Protanomalia %1 %"), tr("Deuteranomalia %1 %"), tr("Tritanomalia %1 %")};
    const QString fullName[] = {tr("La mappa vista con la protanopia"), tr("La mappa vista con la deuteranopia"),
                                tr("La mappa vista con la tritanopia")};
    const QString partialName[] = {tr("La mappa vista con la protanomalia al %1 %"),
                                   tr("La mappa vista con la deuteranomalia al %1 %"),
                                   tr("La mappa vista con la tritanomalia al %1 %")};
    for (std::size_t i = 0; i < 3; ++i) {
        strips[i]->setMap(analysis::SimulateMap(map_, kDeficiencies[i], severity));
        // At 100 % the name of the full deficiency, otherwise the anomaly with its percent.
        deficiencyLabels_[i]->setText(percent == 100 ? full[i] : partial[i].arg(percent));
        strips[i]->setAccessibleName(percent == 100 ? fullName[i] : partialName[i].arg(percent));
    }
    // analyse describes the strips itself, so during showMap this avoids measuring them twice.
    if (analysed_)
        describeStrips();
}

void AnalysisWindow::describeStrips()
{
    // What a sighted user reads off each strip, its steps and its lightness,
    // measured as the summary measures the map.
    for (MapStrip* strip : {NormalStrip, GreyStrip, ProtanStrip, DeutanStrip, TritanStrip})
        if (strip->map())
            strip->setAccessibleDescription(summaryText(analysis::AnalyzeMap(*strip->map(), Threshold->value())));
}

void AnalysisWindow::showUsage(std::array<std::uint32_t, 256> counts)
{
    // Only the step and usage plots depend on this, and showSteps redraws both.
    usage_ = counts;
    showSteps();
}

QString AnalysisWindow::summaryText(const analysis::MapAnalysis& analysis) const
{
    // AnalyzeMap always lists three largest steps, so the first exists.
    const analysis::Step& largest = analysis.largest.front();
    QString trend;
    switch (analysis.lightness) {
    case analysis::LightnessTrend::Increasing:
        trend = tr("la luminosità cresce dalla prima all'ultima voce");
        break;
    case analysis::LightnessTrend::Decreasing:
        trend = tr("la luminosità scende dalla prima all'ultima voce");
        break;
    case analysis::LightnessTrend::Constant:
        trend = tr("la luminosità è la stessa in tutta la mappa");
        break;
    case analysis::LightnessTrend::NotMonotonic:
        trend = tr("la luminosità sale e scende");
        break;
    }
    return tr("Salto massimo %1 dalla voce %2 alla %3; dalla 256 alla 1: %4; salti oltre %5: %6; %7.")
        .arg(number(largest.deltaE, 'f', 2))
        .arg(largest.entry)
        .arg(largest.entry % kMapEntries + 1)
        .arg(number(analysis.wrap.deltaE, 'f', 2))
        .arg(number(Threshold->value(), 'g', 3))
        .arg(analysis.jumps.size())
        .arg(trend);
}

void AnalysisWindow::describe(int entry)
{
    // With no entry under the pointer the status keeps its last text.
    if (entry <= 0)
        return;
    const analysis::EntryMeasure& m = analysis_.entries[static_cast<std::size_t>(entry - 1)];
    const MapEntry& e = map_(entry);
    // Components shown clamped to 0..255, as they were measured.
    QString text = tr("Voce %1: R %2, G %3, B %4; L %5, C %6, tinta %7°; ΔE00 alla voce %8: %9")
                       .arg(entry)
                       .arg(std::clamp<int>(e.R, 0, 255))
                       .arg(std::clamp<int>(e.G, 0, 255))
                       .arg(std::clamp<int>(e.B, 0, 255))
                       .arg(number(m.L, 'f', 4))
                       .arg(number(m.C, 'f', 4))
                       .arg(number(m.h, 'f', 1))
                       .arg(entry % kMapEntries + 1)
                       .arg(number(m.step, 'f', 2));
    // The pixel count appears only once usage has arrived.
    if (usage_)
        text += tr("; pixel: %1").arg((*usage_)[static_cast<std::size_t>(entry - 1)]);
    Status->setText(text);
    Status->setAccessibleDescription(text);
}

} // namespace sfumatrix
