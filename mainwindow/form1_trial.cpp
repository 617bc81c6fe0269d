// Trials: a map that a window proposes, shown on the colour bar and in the
// fractal preview without touching the palette, and the map once chosen.

#include "form1.h"

#include "fractal_preview.h"
#include "main_window_tools.h"
#include "picture_box.h"

namespace sfumatrix {

void Form1::showTrial(const MapTableType& map)
{
    FractalPreview* preview = tools_->previewWindow();
    if (!trial_) {
        trial_ = Trial{Picture2->accessibleDescription(), std::nullopt};
        if (preview)
            trial_->preview = preview->shownMap();
        // The arrows point at the palette's keys, not at the trial's.
        tools_->hideKeyMarkers();
    }
    paintBands(Picture2, map);
    Picture2->setAccessibleDescription(tr("Mostra una prova della mappa"));
    if (preview)
        preview->showMap(map);
}

void Form1::endTrial()
{
    if (!trial_)
        return;
    const Trial ended = std::move(*trial_);
    trial_.reset();
    if (barMap_)
        drawMap(*barMap_);
    else
        blankColorBar();
    Picture2->setAccessibleDescription(ended.barDescription);
    if (FractalPreview* preview = tools_->previewWindow()) {
        if (ended.preview)
            preview->showMap(*ended.preview);
        else
            preview->followPalette(); // opened during the trial
    }
}

void Form1::applyMap(const MapTableType& map, const QString& stepName)
{
    if (!commandRunning_) {
        runCommand([&] { applyMap(map, stepName); });
        return;
    }
    endTrial();
    nameStep(stepName);
    state_.MapTable = map;
    applyExactSynthesis(0);
}

} // namespace sfumatrix
