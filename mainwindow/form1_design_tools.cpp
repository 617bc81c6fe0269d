// The windows that make or reshape a whole map: a random map and a map from
// a picture in Strumenti, the colour adjustment in Modifica. Each shows its
// maps on trial while open; the one chosen becomes one step.

#include "form1.h"

#include "dialogs.h"
#include "map_generation.h"
#include "platform.h"

#include <QAction>
#include <QMenu>

namespace sfumatrix {

void Form1::buildDesignTools()
{
    Strumenti->addSeparator();
    Mappa_casuale = Strumenti->addAction(tr("Mappa ca&suale..."), this,
                                         [this] { runCommand([this] { Mappa_casuale_Click(); }); });
    Mappa_casuale->setObjectName(QStringLiteral("Mappa_casuale"));
    Mappa_immagine = Strumenti->addAction(tr("Mappa da un'i&mmagine..."), this,
                                          [this] { runCommand([this] { Mappa_immagine_Click(); }); });
    Mappa_immagine->setObjectName(QStringLiteral("Mappa_immagine"));
}

void Form1::buildAdjustAction()
{
    Regola_colori = Modifica->addAction(tr("Regola i &colori..."), this,
                                        [this] { runCommand([this] { Regola_colori_Click(); }); });
    Regola_colori->setObjectName(QStringLiteral("Regola_colori"));
}

void Form1::Mappa_casuale_Click()
{
    askWithTrial([this](const Dialogs::TrialMap& trial) { return dialogs_.askRandomPalette(trial); },
                 tr("mappa casuale"));
}

void Form1::Mappa_immagine_Click()
{
    askWithTrial([this](const Dialogs::TrialMap& trial) { return dialogs_.askImagePalette(trial); },
                 tr("mappa da un'immagine"));
}

void Form1::Regola_colori_Click()
{
    if (refuseWithoutMap(tr("regolare i colori")))
        return;
    // The map of the keys as they are now; the palette itself changes only on OK.
    const MapTableType current = currentMap();
    askWithTrial([&](const Dialogs::TrialMap& trial) { return dialogs_.askAdjustedPalette(current, trial); },
                 tr("regolazione dei colori"));
}

MapTableType Form1::currentMap() const
{
    if (listing_ != Listing::KeysOnly || !state_.canGenerate())
        return state_.MapTable;
    PaletteState generated = state_;
    GenerateMapInto(generated);
    return generated.MapTable;
}

} // namespace sfumatrix
