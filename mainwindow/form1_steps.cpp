// Commands run one at a time, each that changes the palette recorded as a
// step of the history, and the history's moves back and forth.

#include "form1.h"

#include "listing_text.h"
#include "main_window_tools.h"
#include "panel_3d.h"

#include <QAction>
#include <QTimer>

namespace sfumatrix {

void Form1::runCommand(const std::function<void()>& handler, bool recorded)
{
    // Each command runs to its end before the next one starts: a click that
    // reaches a control while another command is at work (during its pass of
    // pending events) waits for it.
    if (commandRunning_) {
        QTimer::singleShot(0, this, [this, handler, recorded] { runCommand(handler, recorded); });
        return;
    }
    commandRunning_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{commandRunning_};
    const Snapshot before = snapshot();
    stepName_.clear();
    handler();
    if (recorded && !stepName_.isEmpty()
        && (replacesStep_ ? history_.replaceLast(stepName_.toStdString(), before, snapshot())
                          : history_.record(stepName_.toStdString(), before, snapshot(), continuesStep_)))
        tools_->updateUndoActions();
    continuesStep_ = false;
    replacesStep_ = false;
    emit paletteChanged();
}

void Form1::whenPaletteChanged(QObject* receiver, const std::function<void()>& follow)
{
    connect(this, &Form1::paletteChanged, receiver, follow);
}

void Form1::nameStep(const QString& name)
{
    if (stepName_.isEmpty())
        stepName_ = name;
}

std::optional<std::string> Form1::stepToUndo() const
{
    return history_.canUndo() ? std::optional(history_.undoName()) : std::nullopt;
}

std::optional<std::string> Form1::stepToRedo() const
{
    return history_.canRedo() ? std::optional(history_.redoName()) : std::nullopt;
}

void Form1::undoStep()
{
    if (std::optional<Snapshot> before = history_.undo(snapshot()))
        restore(std::move(*before));
}

void Form1::redoStep()
{
    if (std::optional<Snapshot> after = history_.redo(snapshot()))
        restore(std::move(*after));
}

Form1::Snapshot Form1::snapshot() const
{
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
    state_ = snapshot.state;
    showKeyCells();
    SSPanel1->setCaption(snapshot.panel);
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
    if (snapshot.bar)
        drawMap(*snapshot.bar);
    else
        blankColorBar();
    tools_->showKeyMarkers();
    setWindowTitle(snapshot.caption);
    setLoadEnabled(snapshot.loadEnabled);
}

} // namespace sfumatrix
