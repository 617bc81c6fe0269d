// Positioned key colours from the Strumenti menu: the exact synthesis of the
// current map, the way back to even spacing, the positions dialog, and the
// synthesis of every map loaded.

#include "main_window_tools.h"

#include "color_value.h"
#include "command_wiring.h"
#include "dialogs.h"
#include "platform.h"
#include "positioned_keys.h"
#include "tool_host.h"

#include <QAction>
#include <QMenu>

namespace sfumatrix {

namespace {

// The settings key for the synthesis-on-load flag; the flag reads as false when the setting is
// missing.
const QString kSynthesisOnLoadSetting = QStringLiteral("strumenti/sintesiEsattaAlCaricamento");

} // namespace

void MainWindowTools::buildKeyPositionTools()
{
    exactSynthesisAction = addCommand(host_, toolsMenu, tr("Sintesi &esatta dei colori chiave..."),
                                      this, &MainWindowTools::exactSynthesis);
    evenPositionsAction = addCommand(host_, toolsMenu, tr("Posizioni &uniformi"),
                                     this, &MainWindowTools::evenPositions);
    keyPositionsAction = addCommand(host_, toolsMenu, tr("Posizioni dei colori c&hiave..."),
                                    this, &MainWindowTools::keyPositions);
    // A plain checkable action rather than an addCommand. Its checked state is restored from the
    // settings and written back on each toggle.
    synthesisOnLoadAction = toolsMenu->addAction(tr("Sintesi esatta al &caricamento"));
    synthesisOnLoadAction->setCheckable(true);
    synthesisOnLoadAction->setChecked(platform_.readFlag(kSynthesisOnLoadSetting, false));
    connectCommand(host_, synthesisOnLoadAction, this, &MainWindowTools::toggleSynthesisOnLoad);
    toolsMenu->addSeparator();
    updateToolActions();
}

void MainWindowTools::updateToolActions()
{
    // These two commands act only on a positioned key list. This method runs after the menu is
    // built and again whenever the key markers are shown.
    evenPositionsAction->setEnabled(state_.positioned());
    keyPositionsAction->setEnabled(state_.positioned());
}

void MainWindowTools::exactSynthesis()
{
    if (host_.refuseWithoutMap(tr("eseguire la sintesi esatta dei colori chiave")))
        return;
    // The dialog proposes the last accepted tolerance and allows 0 to 16. fitTolerance_ changes
    // only after the user accepts.
    const std::optional<int> tolerance = dialogs_.askNumber(
        {tr("Sintesi esatta dei colori chiave"),
         tr("Scarto massimo ammesso per canale (0 = mappa identica):"), fitTolerance_, 0, 16});
    if (!tolerance)
        return;
    host_.nameStep(tr("sintesi esatta dei colori chiave"));
    fitTolerance_ = *tolerance;
    // The map is brought up to date before synthesis, so the keys reproduce the map as it is now.
    host_.bringMapUpToDate();
    host_.applyExactSynthesis(*tolerance);
    // With a tolerance of 3 the message reads "con uno scarto massimo di 3 per canale". The key
    // count is read after synthesis, so it is the new count.
    const QString how = *tolerance == 0
        ? tr("identica voce per voce")
        : tr("con uno scarto massimo di %1 per canale").arg(*tolerance);
    platform_.messageBox(Information(
        tr("La mappa è riprodotta da %1 colori chiave posizionati, %2.").arg(state_.keyCount()).arg(how),
        tr("Sintesi esatta dei colori chiave")));
}

void MainWindowTools::evenPositions()
{
    // Guards against calls while the command is disabled, for example through a shortcut.
    if (!state_.positioned())
        return;
    if (platform_.messageBox(Confirmation(tr(
            "Si desidera veramente distribuire i colori chiave a distanze uniformi? La mappa verrà rigenerata.")))
        != MsgButton::Yes)
        return;
    host_.nameStep(tr("posizioni uniformi"));
    MakeEvenlySpaced(state_);
    host_.refreshKeyList();
    // The key list is refreshed in every case, but the map is regenerated only when the state can
    // generate one.
    if (state_.canGenerate())
        host_.regenerateAndDraw();
}

void MainWindowTools::keyPositions()
{
    if (!state_.positioned())
        return;
    std::vector<KeyPositionRow> rows;
    for (int key = 1; key <= state_.keyCount(); ++key) {
        const KeyColor& k = state_.KeyColors.at(key);
        // One row per key, from 1 up to keyCount, holding its colour and its current map entry.
        rows.push_back({ColorValue(k.R, k.G, k.B), state_.KeyPositions.at(key)});
    }
    const std::optional<std::vector<int>> entries = dialogs_.askKeyPositions(rows);
    if (!entries)
        return;
    // When SetKeyPositions returns false, the method leaves without naming a step or redrawing.
    if (!SetKeyPositions(state_, *entries))
        return;
    host_.nameStep(tr("spostamento dei colori chiave"));
    host_.refreshKeyList();
    host_.regenerateAndDraw();
}

void MainWindowTools::toggleSynthesisOnLoad()
{
    platform_.writeFlag(kSynthesisOnLoadSetting, synthesisOnLoadAction->isChecked());
}

// Reads the action's checked state, not the settings, though the two are kept equal by
// toggleSynthesisOnLoad.
bool MainWindowTools::synthesisOnLoad() const { return synthesisOnLoadAction->isChecked(); }

} // namespace sfumatrix
