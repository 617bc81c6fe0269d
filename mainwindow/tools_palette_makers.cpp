// The windows that make or reshape a whole map: a random map and a map from
// a picture in Strumenti, the colour adjustment in Modifica. Each shows its
// maps on trial while open; the one chosen becomes one step.

#include "main_window_tools.h"

#include "command_wiring.h"
#include "dialogs.h"
#include "exr_window.h"
#include "fractal_preview.h"
#include "platform.h"
#include "tool_host.h"

#include <QAction>

#include <algorithm>
#include <QMenu>

namespace sfumatrix {

void MainWindowTools::buildDesignTools()
{
    toolsMenu->addSeparator();
    randomMapAction = addCommand(host_, toolsMenu, tr("Mappa ca&suale..."), this, &MainWindowTools::makeRandomMap);
    randomMapAction->setObjectName(QStringLiteral("Mappa_casuale"));
    imageMapAction = addCommand(host_, toolsMenu, tr("Mappa da un'i&mmagine..."),
                                this, &MainWindowTools::makeMapFromImage);
    imageMapAction->setObjectName(QStringLiteral("Mappa_immagine"));
}

void MainWindowTools::makeRandomMap()
{
    askWithTrial([this](const Dialogs::TrialMap& trial) { return dialogs_.askRandomPalette(trial); },
                 tr("mappa casuale"));
}

void MainWindowTools::makeMapFromImage()
{
    askWithTrial([this](const Dialogs::TrialMap& trial) { return dialogs_.askImagePalette(trial); },
                 tr("mappa da un'immagine"));
}

void MainWindowTools::adjustColours()
{
    if (host_.refuseWithoutMap(tr("regolare i colori")))
        return;
    // The map of the keys as they are now; the palette itself changes only on OK.
    const MapTableType current = host_.currentMap();
    askWithTrial([&](const Dialogs::TrialMap& trial) { return dialogs_.askAdjustedPalette(current, trial); },
                 tr("regolazione dei colori"));
}

void MainWindowTools::equaliseMap()
{
    if (host_.refuseWithoutMap(tr("uniformare la mappa")))
        return;
    const MapTableType current = host_.currentMap();
    // The use the preview's picture gives, else an opened EXR picture's.
    std::optional<EntryUsage> pixels;
    if (preview_ && preview_->escapeImage())
        pixels = preview_->usage();
    else if (exr_ && exr_->isVisible())
        pixels = exr_->usage();
    std::optional<analysis::EntryUse> use;
    if (pixels) {
        use.emplace();
        std::copy(pixels->begin(), pixels->end(), use->begin());
    }
    askWithTrial([&](const Dialogs::TrialMap& trial) { return dialogs_.askEqualisedPalette(current, use, trial); },
                 tr("uniformazione della mappa"));
}

void MainWindowTools::askWithTrial(const std::function<std::optional<MapTableType>(const ShowTrial&)>& ask,
                                   const QString& stepName)
{
    struct EndsTrial {
        ToolHost& window;
        ~EndsTrial() { window.endTrial(); }
    } ending{host_};
    const std::optional<MapTableType> chosen = ask([this](const MapTableType& map) { host_.showTrial(map); });
    if (chosen)
        host_.applyMap(*chosen, stepName);
}

} // namespace sfumatrix
