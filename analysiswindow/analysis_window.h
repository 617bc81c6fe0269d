#pragma once

#include "map_analysis.h"
#include "curve_edit.h"
#include "palette_state.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QSlider;
class QSpinBox;

namespace sfumatrix {

class EntryPlot;
class MapStrip;
class Platform;

// "Analisi della mappa": the current map as the eye measures it, entry by
// entry (OKLab lightness, chroma and hue, the CIEDE2000 step to the next
// entry with its jumps, the R, G and B channels), as seen in greyscale and
// with three colour-vision deficiencies, and how much of the preview's image
// each entry colours. Modeless; follows every change of the palette. A main
// window of its own, so that a screen reader announces it as a window with
// its title; its content scrolls on a screen too small for it. Esc closes it.
class AnalysisWindow : public QMainWindow {
    Q_OBJECT
public:
    AnalysisWindow(const PaletteState& state, Platform& platform, QWidget* parent = nullptr);

    // Shows the window and brings it to the front; the first time where it
    // stood last, within the main window's screen.
    void showAnalysis();

    // Controls.
    EntryPlot* LightnessPlot = nullptr;
    EntryPlot* ChromaPlot = nullptr;
    EntryPlot* HuePlot = nullptr;
    EntryPlot* StepPlot = nullptr;
    EntryPlot* ChannelPlot = nullptr;
    EntryPlot* UsagePlot = nullptr;
    MapStrip* NormalStrip = nullptr;
    MapStrip* GreyStrip = nullptr;
    MapStrip* ProtanStrip = nullptr;
    MapStrip* DeutanStrip = nullptr;
    MapStrip* TritanStrip = nullptr;
    QDoubleSpinBox* Threshold = nullptr;
    QSlider* SeveritySlider = nullptr;
    QSpinBox* Severity = nullptr;
    QLabel* Summary = nullptr;
    QLabel* Status = nullptr;

    const MapTableType& shownMap() const { return map_; }

public slots:
    // The palette may have changed: analyse its map again if it differs.
    void followPalette();
    void showMap(const MapTableType& map);
    // Pixels per entry of the preview's image, entry k at [k - 1].
    void showUsage(std::array<std::uint32_t, 256> counts);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // A plot was clicked over this entry (1..256).
    void entryChosen(int entry);
    // The L, C or h curve is being drawn: the map it gives, to try.
    void curveTrial(const MapTableType& map);
    // A drawing of a curve ended: its map, as one step of that name.
    void curveEdited(const MapTableType& map, const QString& stepName);

private:
    QWidget* buildPlots();
    QWidget* buildStrips();
    void connectPlot(EntryPlot* plot);
    void connectDrawing(EntryPlot* plot, design::LchComponent component, const QString& stepName);
    void analyse();
    void showSteps();
    void showStrips();
    void describeStrips();
    void describe(int entry);
    QString summaryText(const analysis::MapAnalysis& analysis) const;

    const PaletteState& state_;
    Platform& platform_;
    bool placed_ = false;
    MapTableType map_{};
    analysis::MapAnalysis analysis_;
    std::optional<std::array<std::uint32_t, 256>> usage_;
    std::array<QLabel*, 3> deficiencyLabels_{};
    bool analysed_ = false;
    // While a curve is drawn: the map it started from and the one drawn.
    std::optional<MapTableType> drawnFrom_;
    std::optional<MapTableType> drawn_;
};

} // namespace sfumatrix
