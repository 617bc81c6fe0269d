// Trials: a map that a window proposes, shown on the colour bar and in the
// fractal preview without touching the palette, and the map once chosen.

#include "form1.h"

#include "fractal_preview.h"
#include "key_markers.h"
#include "picture_box.h"

namespace sfumatrix {

void Form1::showTrial(const MapTableType& map)
{
    if (!trial_) {
        trial_ = Trial{Picture2->accessibleDescription(), std::nullopt};
        if (preview_)
            trial_->preview = preview_->shownMap();
        // The arrows point at the palette's keys, not at the trial's.
        Marcatori->hide();
    }
    paintBands(Picture2, map);
    Picture2->setAccessibleDescription(tr("Mostra una prova della mappa"));
    if (preview_)
        preview_->showMap(map);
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
    if (preview_) {
        if (ended.preview)
            preview_->showMap(*ended.preview);
        else
            preview_->followPalette(); // opened during the trial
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

void Form1::askWithTrial(const std::function<std::optional<MapTableType>(const ShowTrial&)>& ask,
                         const QString& stepName)
{
    struct EndsTrial {
        Form1& window;
        ~EndsTrial() { window.endTrial(); }
    } ending{*this};
    const std::optional<MapTableType> chosen = ask([this](const MapTableType& map) { showTrial(map); });
    if (chosen)
        applyMap(*chosen, stepName);
}

} // namespace sfumatrix
