// The Modifica menu: undo and redo over every step that changes the palette,
// reversing the key list and rotating the map.

#include "main_window_tools.h"

#include "command_wiring.h"
#include "dialogs.h"
#include "key_list_editing.h"
#include "map_rotation.h"
#include "platform.h"
#include "tool_host.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace sfumatrix {

void MainWindowTools::buildEditMenu(QAction* beforeMenu)
{
    QMainWindow& window = host_.mainWindow();
    // The menu belongs to the main window and goes into its menu bar before beforeMenu. Undo and
    // redo pass NoStep, so they do not record steps themselves.
    editMenu = new QMenu(tr("M&odifica"), &window);
    editMenu->setObjectName(QStringLiteral("Modifica"));
    window.menuBar()->insertMenu(beforeMenu, editMenu);
    undoAction = addCommand(host_, editMenu, tr("&Annulla"), this, &MainWindowTools::undo, Recording::NoStep);
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = addCommand(host_, editMenu, tr("&Ripeti"), this, &MainWindowTools::redo, Recording::NoStep);
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    editMenu->addSeparator();
    invertOrderAction = addCommand(host_, editMenu, tr("&Inverti l'ordine dei colori"),
                                   this, &MainWindowTools::invertOrder);
    rotateMapAction = addCommand(host_, editMenu, tr("R&uota la mappa..."), this, &MainWindowTools::rotateMap);
    // Must follow the creation of undoAction and redoAction, which it dereferences; it touches no
    // action created afterwards.
    updateUndoActions();
    adjustColoursAction = addCommand(host_, editMenu, tr("Regola i &colori..."),
                                     this, &MainWindowTools::adjustColours);
    adjustColoursAction->setObjectName(QStringLiteral("Regola_colori"));
    equaliseAction = addCommand(host_, editMenu, tr("Uni&forma..."), this, &MainWindowTools::equaliseMap);
    equaliseAction->setObjectName(QStringLiteral("Uniforma"));
}

void MainWindowTools::updateUndoActions()
{
    const std::optional<std::string> toUndo = host_.stepToUndo();
    const std::optional<std::string> toRedo = host_.stepToRedo();
    undoAction->setEnabled(toUndo.has_value());
    // The step name is appended to the label, for example "&Annulla rotazione della mappa". With
    // nothing to undo, the plain label stays and the action is disabled.
    undoAction->setText(toUndo ? tr("&Annulla ") + QString::fromStdString(*toUndo) : tr("&Annulla"));
    redoAction->setEnabled(toRedo.has_value());
    redoAction->setText(toRedo ? tr("&Ripeti ") + QString::fromStdString(*toRedo) : tr("&Ripeti"));
}

void MainWindowTools::undo()
{
    host_.undoStep();
    updateUndoActions();
}

void MainWindowTools::redo()
{
    host_.redoStep();
    updateUndoActions();
}

void MainWindowTools::invertOrder()
{
    // With fewer than two keys, reversing changes nothing, so the method returns before a step is
    // named.
    if (state_.keyCount() < 2)
        return;
    host_.nameStep(tr("inversione dell'ordine dei colori"));
    ReverseKeys(state_);
    host_.showEditedKeyList();
}

void MainWindowTools::rotateMap()
{
    if (host_.refuseWithoutMap(tr("ruotare la mappa")))
        return;
    // The dialog proposes 1 and accepts 1 to 255.
    const std::optional<int> shift = dialogs_.askNumber(
        {tr("Ruota la mappa"),
         tr("Di quante voci spostare in avanti i colori della mappa (da 1 a 255)?\n"
                        "I colori che escono dal fondo rientrano dall'inizio."),
         1, 1, 255});
    if (!shift)
        return;
    // The step is named first, then the map is brought up to date and rotated. A tolerance of 0
    // rebuilds keys that reproduce the rotated map exactly.
    host_.nameStep(tr("rotazione della mappa"));
    host_.bringMapUpToDate();
    state_.MapTable = RotateMap(state_.MapTable, *shift);
    host_.applyExactSynthesis(0);
}

} // namespace sfumatrix
