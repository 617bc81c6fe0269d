#pragma once

#include "coloring.h"
#include "palette_state.h"
#include "render_queue.h"
#include "view.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace sfumatrix {

class FractalCanvas;
class Platform;
struct ScreenMetrics;

// "Anteprima frattale": the current map on the Mandelbrot or a Julia set.
// Modeless and resizable; remembers where it stood. A change of the map only
// recolours the escape counts it already has; a change of view, size,
// fractal or iteration limit iterates again on a thread of its own, a coarse
// pass first, a newer request cancelling an older one. A main window of its
// own, so that a screen reader announces it as a window with its title.
class FractalPreview : public QMainWindow {
    Q_OBJECT
public:
    FractalPreview(const PaletteState& state, Platform& platform, QWidget* parent = nullptr);
    ~FractalPreview() override;

    // Shows the window on the main window's screen, within its available
    // area, and brings it to the front.
    void showPreview();

    // Controls.
    FractalCanvas* Canvas = nullptr;
    QComboBox* FractalChoice = nullptr;
    QDoubleSpinBox* JuliaReal = nullptr;
    QDoubleSpinBox* JuliaImaginary = nullptr;
    QSpinBox* Iterations = nullptr;
    QCheckBox* Smooth = nullptr;
    QSpinBox* Offset = nullptr;
    QPushButton* ResetView = nullptr;
    QSpinBox* ExportWidth = nullptr;
    QSpinBox* ExportHeight = nullptr;
    QPushButton* SaveImage = nullptr;
    QLabel* Status = nullptr;

    // The map changed somewhere: recolour if it differs from the one shown.
    void followPalette();
    // Shows another map than the palette's (a trial) until followPalette.
    void showMap(const MapTableType& map);
    const MapTableType& shownMap() const { return map_; }

    fractal::View view() const { return view_; }
    void setView(const fractal::View& view);
    // What the next render iterates.
    fractal::IterationRequest request() const;
    // True while the full image of the current request has not arrived.
    bool rendering() const { return !shownFull_; }
    // Iteration passes started since the window was made.
    int iterationPasses() const;
    // Recolourings since the window was made.
    int recolorings() const { return recolorings_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void fitInto(const ScreenMetrics& screen);
    void requestRender();
    void receive(fractal::RenderQueue::Pass pass);
    void recolor();
    void showStatus();
    void zoomAt(QPointF position, double factor);
    void panBy(QPointF by);
    void centreAt(QPointF position);
    void pickJuliaConstant(QPointF position);
    void saveImage();
    fractal::ImageSize canvasSize() const;

    const PaletteState& state_;
    Platform& platform_;
    fractal::View view_;
    MapTableType map_;
    std::optional<fractal::IterationRequest> submitted_;
    std::uint64_t ticket_ = 0;
    std::optional<fractal::EscapeImage> counts_;
    bool shownFull_ = false;
    int recolorings_ = 0;
    bool geometryRestored_ = false;
    std::unique_ptr<fractal::RenderQueue> queue_;
};

} // namespace sfumatrix
