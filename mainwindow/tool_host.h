// What the main window offers the tools added to it: commands and their steps, the map, trials.
#pragma once

#include "key_list_editing.h"
#include "palette_state.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QMainWindow;
class QObject;

namespace sfumatrix {

class PictureBox;

// The main window as its tools see it. They work on the palette state
// themselves and come here for what belongs to the window: running a
// command as a step of the history, the views that follow an edit, trials.
class ToolHost {
public:
    virtual ~ToolHost() = default;

    // Runs a command to its end; one that changes the palette or what the
    // window shows of it becomes a step of the history, named by nameStep.
    virtual void runCommand(const std::function<void()>& handler, bool recorded = true) = 0;
    virtual bool commandRunning() const = 0;
    // Names the step the running command performs, unless a command it runs
    // within has already named it (an edit regenerating the map stays an edit).
    virtual void nameStep(const QString& name) = 0;
    // The running step goes on from the last one: a key dragged, move after move.
    virtual void continueLastStep() = 0;
    // The running step takes the last one's place, from where that one began:
    // a key dragged off the strip is removed, and the drag becomes the removal.
    virtual void replaceLastStep() = 0;

    // The history: the step an undo would take back or a redo do again, if any.
    virtual std::optional<std::string> stepToUndo() const = 0;
    virtual std::optional<std::string> stepToRedo() const = 0;
    virtual void undoStep() = 0;
    virtual void redoStep() = 0;

    // The map the palette has now, generated from the key list when it changed since.
    virtual MapTableType currentMap() const = 0;
    // A map exists once generated or loaded.
    virtual bool holdsMap() const = 0;
    // A .map file may be loaded: after start-up or a reset, before any generation or load.
    virtual bool loadAllowed() const = 0;
    // Tools that reshape the map need one: refuses with a message naming
    // what could not be done (true) when there is neither a map made from
    // the key list nor keys enough to make one.
    virtual bool refuseWithoutMap(const QString& doing) = 0;
    // The map of the key list as it is now, generated when the list changed since.
    virtual void bringMapUpToDate() = 0;
    // The exact synthesis of the current map, then its generation.
    virtual void applyExactSynthesis(int tolerance) = 0;
    // Ends any trial and makes the map the palette: the key list becomes its
    // exact synthesis (positioned keys), generated and drawn, as one step of
    // the history named stepName (within the running command, if any).
    virtual void applyMap(const MapTableType& map, const QString& stepName) = 0;

    // A trial: a map some window proposes, shown on the colour bar and in
    // the fractal preview while the user decides, the palette and the
    // history untouched. Each call replaces the map shown; endTrial puts
    // back exactly what both showed before the first.
    virtual void showTrial(const MapTableType& map) = 0;
    virtual void endTrial() = 0;

    // The views after the key list changed.
    // An edit of the list: cells, count, list, and the bar when auto-refresh is on.
    virtual void showEditedKeyList() = 0;
    // The whole list replaced: its views, and the map generated from it.
    virtual void showReplacedKeyList() = 0;
    virtual void showKeyCells() = 0;
    virtual void refreshKeyList() = 0;
    virtual void regenerateAndDraw() = 0;
    // The colour dialog's answer for a key colour, if one was chosen.
    virtual std::optional<Rgb> pickKeyColor() = 0;

    // The window, for the tools' menus and shortcuts, and its colour bar.
    virtual QMainWindow& mainWindow() = 0;
    virtual PictureBox& colourBar() = 0;
    // follow runs at the end of every command, while receiver lives: the palette may have changed.
    virtual void whenPaletteChanged(QObject* receiver, const std::function<void()>& follow) = 0;
};

} // namespace sfumatrix
