// Steps on the whole map that the tools share: the map as it is now, the
// refusal without one, and a new key list synthesized from it.

#include "form1.h"

#include "map_generation.h"
#include "picture_box.h"
#include "platform.h"
#include "positioned_keys.h"

#include <QAction>

namespace sfumatrix {

MapTableType Form1::currentMap() const
{
    if (listing_ != Listing::KeysOnly || !state_.canGenerate())
        return state_.MapTable;
    PaletteState generated = state_;
    GenerateMapInto(generated);
    return generated.MapTable;
}

bool Form1::holdsMap() const { return state_.MapGenerated == kTrue || listing_ == Listing::LoadedMap; }

bool Form1::loadAllowed() const { return Carica->isEnabled(); }

bool Form1::refuseWithoutMap(const QString& doing)
{
    if (listing_ != Listing::KeysOnly || state_.canGenerate())
        return false;
    platform_.messageBox(Refusal(
        tr("Non è possibile %1 se non vengono selezionati almeno 2 colori o caricato un file *.map.")
            .arg(doing)));
    return true;
}

void Form1::bringMapUpToDate()
{
    // A key list edited since its map was made would lose its new keys to a
    // tool that works on the old map: the map those keys generate comes first.
    if (listing_ == Listing::KeysOnly && state_.canGenerate())
        regenerateAndDraw();
}

void Form1::applyExactSynthesis(int tolerance)
{
    const std::vector<PositionedKey> keys = FitKeyColors(state_.MapTable, tolerance);
    SetPositionedKeys(state_, keys);
    showReplacedKeyList();
}

void Form1::showReplacedKeyList()
{
    showKeyCells();
    writeCountPanel(state_.keyCount());
    regenerateAndDraw();
}

void Form1::regenerateAndDraw()
{
    Command2_Click();
    DrawColorBar(Picture2);
}

} // namespace sfumatrix
