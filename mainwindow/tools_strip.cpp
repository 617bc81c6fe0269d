// "Editor a striscia": its item in the Strumenti menu, the window it opens,
// and what the window asks done to the key list, each as one step.

#include "main_window_tools.h"

#include "command_wiring.h"
#include "key_list_editing.h"
#include "platform.h"
#include "positioned_keys.h"
#include "strip_moves.h"
#include "strip_window.h"
#include "tool_host.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

namespace sfumatrix {

namespace {

std::vector<int> EntriesOf(const std::vector<PositionedKey>& keys)
{
    std::vector<int> entries;
    for (const PositionedKey& k : keys)
        entries.push_back(k.position);
    return entries;
}

} // namespace

void MainWindowTools::buildStripActions()
{
    stripAction = addCommand(host_, toolsMenu, tr("E&ditor a striscia..."), this, &MainWindowTools::openStrip);
    stripAction->setObjectName(QStringLiteral("Editor_striscia"));
    stripAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
}

void MainWindowTools::openStrip()
{
    if (!strip_) {
        strip_ = new StripWindow(platform_);
        host_.whenPaletteChanged(strip_, [this] { showStripKeys(); });
        connect(strip_, &StripWindow::moveRequested, this, [this](const std::vector<int>& entries, bool continuing) {
            host_.runCommand([=, this] { moveStripKeys(entries, continuing); });
        });
        connect(strip_, &StripWindow::removeRequested, this, [this](const std::vector<int>& keys, bool continuing) {
            host_.runCommand([=, this] { removeStripKeys(keys, continuing); });
        });
        connectCommand(host_, strip_.data(), &StripWindow::colourRequested, this, &MainWindowTools::recolourStripKey);
        connectCommand(host_, strip_.data(), &StripWindow::insertRequested, this, &MainWindowTools::insertStripKey);
        connectCommand(host_, strip_.data(), &StripWindow::addRequested, this, &MainWindowTools::addStripKey);
        connectCommand(host_, strip_.data(), &StripWindow::undoRequested, this, &MainWindowTools::undo,
                       Recording::NoStep);
        connectCommand(host_, strip_.data(), &StripWindow::redoRequested, this, &MainWindowTools::redo,
                       Recording::NoStep);
    }
    showStripKeys();
    strip_->showStrip();
}

StripWindow* MainWindowTools::stripWindow() const { return strip_; }

void MainWindowTools::showStripKeys()
{
    if (!strip_)
        return;
    std::optional<MapTableType> map;
    if (host_.holdsMap() || state_.canGenerate())
        map = host_.currentMap();
    std::vector<PositionedKey> keys;
    if (state_.canGenerate())
        keys = GradientKeysOf(state_);
    strip_->showKeys(map, std::move(keys), !state_.positioned());
}

// The strip edits keys where they stand: an evenly spaced list is fixed at
// the entries the even spacing gave its keys, within the step that edits it.
void MainWindowTools::positionStripKeys()
{
    if (!state_.positioned())
        SetPositionedKeys(state_, GradientKeysOf(state_));
}

void MainWindowTools::moveStripKeys(const std::vector<int>& entries, bool continuing)
{
    if (!state_.canGenerate())
        return;
    std::vector<PositionedKey> keys = GradientKeysOf(state_);
    const std::vector<int> were = EntriesOf(keys);
    if (entries.size() != keys.size() || entries == were)
        return;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i].position = entries[i];
    if (!ArePositionsValid(keys))
        return;
    std::vector<int> moved;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (entries[i] != were[i])
            moved.push_back(static_cast<int>(i) + 1);
    host_.nameStep(moved.size() == 1 ? tr("spostamento del colore %1").arg(moved.front())
                                     : tr("spostamento dei colori chiave"));
    positionStripKeys();
    SetKeyPositions(state_, entries);
    // A drag is one step however long: each move after its first joins it.
    if (continuing)
        host_.continueLastStep();
    host_.refreshKeyList();
    host_.regenerateAndDraw();
}

void MainWindowTools::removeStripKeys(const std::vector<int>& keys, bool continuing)
{
    if (keys.empty() || !state_.canGenerate())
        return;
    if (state_.keyCount() - static_cast<int>(keys.size()) < 2) {
        platform_.messageBox(Refusal(tr("La mappa ha bisogno di almeno due colori chiave.")));
        return;
    }
    host_.nameStep(keys.size() == 1 ? tr("eliminazione del colore %1").arg(keys.front())
                                    : tr("eliminazione dei colori chiave"));
    // Dragged off after moving: the drag was the way to the removal, one step with it.
    if (continuing)
        host_.replaceLastStep();
    positionStripKeys();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        DeleteKey(state_, *key);
    strip_->selectKey(std::max(1, keys.front() - 1));
    host_.showEditedKeyList();
    host_.regenerateAndDraw();
}

void MainWindowTools::recolourStripKey(int key)
{
    if (key < 1 || key > state_.keyCount())
        return;
    host_.nameStep(tr("modifica del colore %1").arg(key));
    const std::optional<Rgb> picked = host_.pickKeyColor();
    if (!picked)
        return;
    ModifyKey(state_, key, *picked);
    host_.showKeyCells();
    host_.refreshKeyList();
    host_.regenerateAndDraw();
}

void MainWindowTools::insertStripKey(int key)
{
    if (!state_.canGenerate() || key < 1 || key >= state_.keyCount())
        return;
    const std::vector<int> entries = EntriesOf(GradientKeysOf(state_));
    const int entry = MidwayEntry(entries, key);
    if (entry == 0) {
        platform_.messageBox(Refusal(
            tr("Non c'è posto per un nuovo colore chiave tra le voci %1 e %2 della mappa.")
                .arg(entries[static_cast<std::size_t>(key - 1)])
                .arg(entries[static_cast<std::size_t>(key)])));
        return;
    }
    addStripKey(entry);
}

void MainWindowTools::addStripKey(int entry)
{
    if (!state_.canGenerate())
        return;
    const std::vector<int> entries = EntriesOf(GradientKeysOf(state_));
    if (std::find(entries.begin(), entries.end(), entry) != entries.end())
        return; // a key stands there already
    if (!state_.hasRoomForKey()) {
        platform_.messageBox(Refusal(tr("Non è possibile inserire più di 256 colori.")));
        return;
    }
    host_.nameStep(tr("aggiunta di un colore alla voce %1").arg(entry));
    // The colour the map has there, so the map changes as little as it can.
    const MapEntry colour = host_.currentMap()(entry);
    const int before = static_cast<int>(std::upper_bound(entries.begin(), entries.end(), entry) - entries.begin()) + 1;
    positionStripKeys();
    InsertKey(state_, before, Rgb{colour.R, colour.G, colour.B});
    MoveKey(state_, before, entry);
    strip_->selectKey(before);
    host_.showEditedKeyList();
    host_.regenerateAndDraw();
}

} // namespace sfumatrix
