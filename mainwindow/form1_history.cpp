// The Modifica menu: undo and redo over every step that changes the palette,
// reversing the key list and rotating the map.

#include "form1.h"

#include "dialogs.h"
#include "key_list_editing.h"
#include "listing_text.h"
#include "map_rotation.h"
#include "panel_3d.h"
#include "picture_box.h"
#include "platform.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace sfumatrix {

// Undo and redo pass false to runCommand, while the two editing actions below take its default
// second argument.
void Form1::buildEditMenu()
{
    Annulla = Modifica->addAction(tr("&Annulla"), this,
                                  [this] { runCommand([this] { Annulla_Click(); }, false); });
    Annulla->setShortcut(QKeySequence::Undo);
    Ripeti = Modifica->addAction(tr("&Ripeti"), this,
                                 [this] { runCommand([this] { Ripeti_Click(); }, false); });
    // Redo answers to both Ctrl+Y and Ctrl+Shift+Z; undo takes the platform's standard key
    // sequence.
    Ripeti->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Modifica->addSeparator();
    Inverti = Modifica->addAction(tr("&Inverti l'ordine dei colori"), this,
                                  [this] { runCommand([this] { Inverti_Click(); }); });
    Ruota = Modifica->addAction(tr("R&uota la mappa..."), this,
                                [this] { runCommand([this] { Ruota_Click(); }); });
    // Called once here so that both actions start with the right enabled state and text before any
    // step exists.
    updateUndoActions();
}

void Form1::nameStep(const QString& name)
{
    // Only the first name given within a step is kept. Ruota_Click names the step "rotazione della
    // mappa" and may then reach Command2_Click through bringMapUpToDate; the later "generazione
    // della mappa" is ignored, so the step keeps its rotation name.
    if (stepName_.isEmpty())
        stepName_ = name;
}

void Form1::updateUndoActions()
{
    Annulla->setEnabled(history_.canUndo());
    // The step's name follows the menu text after a space, for example "&Annulla rotazione della
    // mappa"; with nothing to undo the bare text comes back.
    Annulla->setText(history_.canUndo()
                         ? tr("&Annulla ") + QString::fromStdString(history_.undoName())
                         : tr("&Annulla"));
    Ripeti->setEnabled(history_.canRedo());
    Ripeti->setText(history_.canRedo()
                        ? tr("&Ripeti ") + QString::fromStdString(history_.redoName())
                        : tr("&Ripeti"));
}

Form1::Snapshot Form1::snapshot() const
{
    // Everything the window shows that a step can change: the palette state, which listing is
    // shown, the loaded path, the colour bar, the count panel's caption, the window title and
    // whether loading is enabled.
    Snapshot taken{state_, listing_, loadedPath_, barMap_, SSPanel1->caption(), windowTitle(), Carica->isEnabled()};
    // Auto-refresh is the user's setting, which undo leaves as it is: it is
    // no part of what a step changes.
    taken.state.AutoRefresh = kFalse;
    return taken;
}

void Form1::restore(Snapshot snapshot)
{
    // Auto-refresh is the user's setting, not part of the palette: it stays.
    snapshot.state.AutoRefresh = state_.AutoRefresh;
    // The state goes in first, because showKeyCells and KeyListLines read state_.
    state_ = snapshot.state;
    showKeyCells();
    SSPanel1->setCaption(snapshot.panel);
    // The listing text is rebuilt from the restored map table rather than stored, with the map
    // part chosen by the snapshot's listing kind.
    std::vector<std::string> lines = KeyListLines(state_);
    if (snapshot.listing == Listing::GeneratedMap) {
        const auto listing = GeneratedMapListing(state_.MapTable);
        lines.insert(lines.end(), listing.begin(), listing.end());
    } else if (snapshot.listing == Listing::LoadedMap) {
        const auto listing = LoadedMapListing(state_.MapTable, snapshot.loadedPath);
        lines.insert(lines.end(), listing.begin(), listing.end());
    }
    showLines(lines);
    listing_ = snapshot.listing;
    loadedPath_ = snapshot.loadedPath;
    // An empty bar in the snapshot means the bar was blank at that point.
    if (snapshot.bar)
        drawMap(*snapshot.bar);
    else
        blankColorBar();
    // The markers follow the restored positions; showKeyMarkers also refreshes the tool actions.
    showKeyMarkers();
    setWindowTitle(snapshot.caption);
    setLoadEnabled(snapshot.loadEnabled);
}

void Form1::Annulla_Click()
{
    // The current snapshot goes with the request; the window is restored only when a snapshot
    // comes back, and the actions are updated either way.
    if (std::optional<Snapshot> before = history_.undo(snapshot()))
        restore(std::move(*before));
    updateUndoActions();
}

void Form1::Ripeti_Click()
{
    if (std::optional<Snapshot> after = history_.redo(snapshot()))
        restore(std::move(*after));
    updateUndoActions();
}

void Form1::Inverti_Click()
{
    // With fewer than two keys there is nothing to reverse, and the return comes before any step
    // is named.
    if (state_.keyCount() < 2)
        return;
    nameStep(tr("inversione dell'ordine dei colori"));
    ReverseKeys(state_);
    showEditedKeyList();
}

void Form1::Ruota_Click()
{
    if (refuseWithoutMap(tr("ruotare la mappa")))
        return;
    const std::optional<int> shift = dialogs_.askNumber(
        {tr("Ruota la mappa"),
         tr("Di quante voci spostare in avanti i colori della mappa (da 1 a 255)?\n"
                        "I colori che escono dal fondo rientrano dall'inizio."),
         1, 1, 255});
    if (!shift)
        return;
    nameStep(tr("rotazione della mappa"));
    // An edited key list first gets its own map, so the rotation acts on the colours the keys now
    // give.
    bringMapUpToDate();
    state_.MapTable = RotateMap(state_.MapTable, *shift);
    // With tolerance 0 the keys are fitted to the rotated map entry for entry, and the key list
    // and bar are replaced.
    applyExactSynthesis(0);
}

} // namespace sfumatrix
