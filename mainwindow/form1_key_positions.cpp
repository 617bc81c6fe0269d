// Positioned key colours in the window: the exact synthesis of the current
// map, the way back to even spacing, and moving keys along the map with the
// markers beside the colour bar or the positions dialog.

#include "form1.h"

#include "color_bar.h"
#include "dialogs.h"
#include "key_markers.h"
#include "panel_3d.h"
#include "picture_box.h"
#include "platform.h"
#include "positioned_keys.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>

#include <algorithm>

namespace sfumatrix {

namespace {

const QString kSynthesisOnLoadSetting = QStringLiteral("strumenti/sintesiEsattaAlCaricamento");

} // namespace

void Form1::buildKeyPositionTools()
{
    Sintesi_esatta = Strumenti->addAction(tr("Sintesi &esatta dei colori chiave..."), this,
                                          [this] { runCommand([this] { Sintesi_esatta_Click(); }); });
    Posizioni_uniformi = Strumenti->addAction(tr("Posizioni &uniformi"), this,
                                              [this] { runCommand([this] { Posizioni_uniformi_Click(); }); });
    Posizioni_chiave = Strumenti->addAction(tr("Posizioni dei colori c&hiave..."), this,
                                            [this] { runCommand([this] { Posizioni_chiave_Click(); }); });
    Sintesi_al_caricamento = Strumenti->addAction(tr("Sintesi esatta al &caricamento"));
    Sintesi_al_caricamento->setCheckable(true);
    Sintesi_al_caricamento->setChecked(platform_.readFlag(kSynthesisOnLoadSetting, false));
    connect(Sintesi_al_caricamento, &QAction::triggered, this,
            [this] { runCommand([this] { Sintesi_al_caricamento_Click(); }); });
    Strumenti->addSeparator();
    updateToolActions();
}

void Form1::updateToolActions()
{
    Posizioni_uniformi->setEnabled(state_.positioned());
    Posizioni_chiave->setEnabled(state_.positioned());
}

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

void Form1::Sintesi_esatta_Click()
{
    if (refuseWithoutMap(tr("eseguire la sintesi esatta dei colori chiave")))
        return;
    const std::optional<int> tolerance = dialogs_.askNumber(
        {tr("Sintesi esatta dei colori chiave"),
         tr("Scarto massimo ammesso per canale (0 = mappa identica):"), fitTolerance_, 0, 16});
    if (!tolerance)
        return;
    nameStep(tr("sintesi esatta dei colori chiave"));
    fitTolerance_ = *tolerance;
    bringMapUpToDate();
    applyExactSynthesis(*tolerance);
    const QString how = *tolerance == 0
        ? tr("identica voce per voce")
        : tr("con uno scarto massimo di %1 per canale").arg(*tolerance);
    platform_.messageBox(Information(
        tr("La mappa è riprodotta da %1 colori chiave posizionati, %2.").arg(state_.keyCount()).arg(how),
        tr("Sintesi esatta dei colori chiave")));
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

void Form1::Posizioni_uniformi_Click()
{
    if (!state_.positioned())
        return;
    if (platform_.messageBox(Confirmation(tr(
            "Si desidera veramente distribuire i colori chiave a distanze uniformi? La mappa verrà rigenerata.")))
        != MsgButton::Yes)
        return;
    nameStep(tr("posizioni uniformi"));
    MakeEvenlySpaced(state_);
    RefreshKeyList();
    if (state_.canGenerate())
        regenerateAndDraw();
}

void Form1::Posizioni_chiave_Click()
{
    if (!state_.positioned())
        return;
    std::vector<KeyPositionRow> rows;
    for (int key = 1; key <= state_.keyCount(); ++key)
        rows.push_back({keyColorValue(key), state_.KeyPositions.at(key)});
    const std::optional<std::vector<int>> entries = dialogs_.askKeyPositions(rows);
    if (!entries)
        return;
    if (!SetKeyPositions(state_, *entries))
        return;
    nameStep(tr("spostamento dei colori chiave"));
    RefreshKeyList();
    regenerateAndDraw();
}

void Form1::Sintesi_al_caricamento_Click()
{
    platform_.writeFlag(kSynthesisOnLoadSetting, Sintesi_al_caricamento->isChecked());
}

void Form1::moveKeyToward(int key, int entry)
{
    const std::optional<EntryRange> range = MovableRange(state_, key);
    if (!range)
        return;
    const int target = std::clamp(entry, range->lowest, range->highest);
    if (target == state_.KeyPositions.at(key))
        return;
    nameStep(tr("spostamento del colore %1").arg(key));
    MoveKey(state_, key, target);
    RefreshKeyList();
    regenerateAndDraw();
}

void Form1::showKeyMarkers()
{
    updateToolActions();
    // Inside the frame's border, and reaching beyond the bar's ends enough
    // for the first and the last arrow to be whole.
    const int left = Frame1->contentsRect().left() + 1;
    Marcatori->setGeometry(left, Picture2->y() - KeyMarkers::kReach, Picture2->x() - left - 1,
                           Picture2->height() + 2 * KeyMarkers::kReach);
    Marcatori->setVisible(state_.positioned());
    if (!state_.positioned())
        return;
    // Heights in the bar's own drawing units, inside its border. The bar
    // clips its last few bands: their arrows point at the last row shown.
    const float outer = static_cast<float>(Picture2->height());
    const float lowest = outer - 2 * PictureBox::kBorder - 0.5f;
    std::vector<KeyMarkers::Marker> markers;
    for (int key = 1; key <= state_.keyCount(); ++key) {
        const float inBar = std::min(EntryMiddle(state_.KeyPositions.at(key), outer), lowest);
        markers.push_back({KeyMarkers::kReach + PictureBox::kBorder + inBar, MovableRange(state_, key).has_value(),
                           state_.KeyPositions.at(key)});
    }
    Marcatori->setMarkers(std::move(markers));
}

} // namespace sfumatrix
