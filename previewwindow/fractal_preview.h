// The fractal preview window: the view, its controls and pointing at the map's entries.
#pragma once

#include "colour_cycling.h"
#include "coloring.h"
#include "colouring_state.h"
#include "dialogs.h"
#include "palette_state.h"
#include "usage_histogram.h"
#include "platform.h"
#include "pointing.h"
#include "render_queue.h"
#include "simulated_view.h"
#include "smooth_frames.h"
#include "view.h"

#include <QMainWindow>

#include <array>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolBar;

namespace sfumatrix {

// Pixels of the picture per map entry, entry k at [k - 1].
using EntryUsage = std::array<std::uint32_t, kMapEntries>;

class FractalCanvas;

// "Anteprima frattale": the current map on the Mandelbrot or a Julia set.
// Modeless and resizable; remembers where it stood. A change of the map only
// recolours the escape counts it already has; a change of view, size,
// fractal or iteration limit iterates again on a thread of its own, a coarse
// pass first, a newer request cancelling an older one. A main window of its
// own, so that a screen reader announces it as a window with its title.
class FractalPreview : public QMainWindow {
    Q_OBJECT
public:
    FractalPreview(const PaletteState& state, Platform& platform, Dialogs& dialogs, QWidget* parent = nullptr);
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
    // A row of its own above the picture: colour cycling; the simulated view
    // on the right of the status line.
    QToolBar* CycleBar = nullptr;
    QCheckBox* Cycling = nullptr; // Space toggles it too
    QSpinBox* CycleSpeed = nullptr;
    QComboBox* CycleDirection = nullptr;
    QPushButton* SaveAnimation = nullptr;
    QWidget* VisionBar = nullptr;
    QComboBox* VisionChoice = nullptr;
    QSpinBox* VisionSeverity = nullptr;

    // The map changed somewhere: recolour if it differs from the one shown.
    void followPalette();
    // Shows another map than the palette's (a trial) until followPalette.
    void showMap(const MapTableType& map);
    const MapTableType& shownMap() const { return map_; }

    // The menu of the entry at a place of the picture: the same as Alt+click
    // and Alt+double-click, for desktops whose window manager takes Alt+click
    // for itself. Nothing where no entry is shown. Deleted when it closes.
    QMenu* entryMenu(QPointF position);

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

    // The colouring shown: the window's own until it is given the one the
    // other windows share, whose changes it then follows. "Colori sfumati"
    // and "Rotazione colori" show that model and change it; nothing else
    // holds the colouring.
    void useColouring(ColouringState& colouring);
    ColouringState& colouringState() const { return *colouring_; }
    // The escape counts shown, once an image has arrived.
    const fractal::EscapeImage* escapeImage() const { return counts_ ? &*counts_ : nullptr; }
    // Pixels of the picture each entry colours now; all 0 before an image.
    EntryUsage usage() const;
    // The map as the chosen view shows it: the map itself when "Normale".
    const MapTableType& viewedMap() const { return simulatedView_->viewed(); }

    // Colour cycling reads the time here; tests put a clock of their own.
    using Clock = ColourCycling::Clock;
    void setClock(Clock clock);
    // One frame of the cycle: the rotation the clock says now.
    void cycleTick();

    // The status line's text for the entry under a point of the picture;
    // empty off the picture or before an image.
    QString entryTextAt(QPointF position) const;

signals:
    // The entry (1..256) under the pointer, 0 when the pointer left the picture.
    void entryPointed(int entry);
    // Alt+click: the entry taken; Alt+double-click: its key to be edited.
    void entrySelected(int entry);
    void entryEditRequested(int entry);
    // A new image arrived or the colouring changed: the entries' usage now.
    // Counted only while something listens.
    void usageChanged(const sfumatrix::EntryUsage& usage);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The window (fractal_preview.cpp) and its controls (preview_controls.cpp).
    void buildControls();
    QWidget* buildFractalGroup();
    QWidget* buildColourGroup();
    QWidget* buildExportGroup();
    QWidget* besideCanvas(std::initializer_list<QWidget*> controls);
    void connectControls();
    void connectPointing();
    void fitInto(const ScreenMetrics& screen);
    void requestRender();
    void receive(fractal::RenderQueue::Pass pass);
    void recolor();
    // The model changed: the controls show it, the counts are recoloured,
    // and iterated again only for another escape radius.
    void followColouring();
    // "Colori sfumati" or "Rotazione colori" changed by the user or the cycle.
    void colourControlsChanged();
    // The kept counts as the colouring's core reads them.
    colouring::Counts keptCounts() const;
    // The per-image data of the kept counts for the stretched and histogram
    // transfers, measured once per image and count.
    const colouring::ImageData& keptImageData() const;
    void showStatus();
    // Zoom, pan and pointing at the picture (preview_pointing.cpp).
    void zoomAt(QPointF position, double factor);
    void panBy(QPointF by);
    void centreAt(QPointF position);
    void pickJuliaConstant(QPointF position);
    void pointAt(QPointF position);
    std::optional<int> entryAt(QPointF position) const;
    // The entry pixel (x, y) is painted with under the model, and its count.
    std::optional<fractal::PointedEntry> pointedAt(int x, int y) const;
    fractal::ImageSize canvasSize() const;
    // The PNG image and the animated GIF (preview_export.cpp).
    void saveImage();
    void saveAnimation();
    std::optional<fractal::EscapeImage> iterateForExport(fractal::ImageSize size);

    const PaletteState& state_;
    Platform& platform_;
    Dialogs& dialogs_;
    fractal::View view_;
    MapTableType map_;
    std::optional<fractal::IterationRequest> submitted_;
    std::uint64_t ticket_ = 0;
    std::optional<fractal::EscapeImage> counts_;
    bool shownFull_ = false;
    int recolorings_ = 0;
    bool geometryRestored_ = false;
    std::unique_ptr<fractal::RenderQueue> queue_;
    animation::SmoothFrames smoothFrames_;
    std::unique_ptr<ColourCycling> cycling_;
    std::unique_ptr<SimulatedView> simulatedView_;
    std::optional<QPointF> pointer_;
    int pointedEntry_ = 0;
    CycleGifSettings gifSettings_;
    ColouringState ownColouring_;
    ColouringState* colouring_ = &ownColouring_;
    QMetaObject::Connection colouringFollowed_;
    bool showingColouring_ = false; // the controls being set from the model
    // keptImageData's measure, and what it was measured for.
    mutable colouring::ImageData imageData_;
    mutable std::optional<colouring::Model> imageDataModel_;
    std::uint64_t countsReceived_ = 0;
    mutable std::uint64_t imageDataCounts_ = 0;
};

} // namespace sfumatrix
