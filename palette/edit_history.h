#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace sfumatrix {

// Undo and redo over whole snapshots: what the palette looked like before
// each step (its state is a few kilobytes, so copies are cheaper than
// inverse operations, and always exact). A step carries the name the menu
// shows ("eliminazione della cella 3"). The oldest steps go beyond the
// limit; a new step clears the steps that could be redone.
template <typename Snapshot>
class EditHistory {
public:
    static constexpr std::size_t kDefaultLimit = 1000;

    explicit EditHistory(std::size_t limit = kDefaultLimit) : limit_(limit) {}

    // A command ran: `before` and `after` are what undo and redo would put
    // back. A command that changed nothing of that is no step, so an undo
    // never takes back nothing; it returns false and leaves the redo steps.
    // A step that continues the last one (a key dragged along the map, move
    // after move) merges into it when it carries the same name: one undo
    // takes the whole of it back.
    bool record(std::string name, Snapshot before, const Snapshot& after, bool continuesLast = false)
    {
        if (before == after)
            return false;
        if (continuesLast && canUndo() && undoName() == name) {
            redo_.clear();
            return true;
        }
        undo_.push_back(Step{std::move(name), std::move(before)});
        if (undo_.size() > limit_)
            undo_.pop_front();
        redo_.clear();
        return true;
    }

    // A command ran that takes the last step's place, from what that step
    // started from (a drag that ends in a removal is the removal alone): the
    // step is renamed and ends at `after`, or goes when it ends where it
    // began. Returns whether the history changed; with no step before, it
    // records `before` to `after` as a step of its own.
    bool replaceLast(std::string name, Snapshot before, const Snapshot& after)
    {
        if (!canUndo())
            return record(std::move(name), std::move(before), after);
        Step last = std::move(undo_.back());
        undo_.pop_back();
        redo_.clear();
        if (!(last.snapshot == after))
            undo_.push_back(Step{std::move(name), std::move(last.snapshot)});
        return true;
    }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The name of the step an undo or a redo would take back or do again.
    const std::string& undoName() const { return undo_.back().name; }
    const std::string& redoName() const { return redo_.back().name; }
    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }

    // Takes the last step back: returns what to restore, given what is now.
    std::optional<Snapshot> undo(Snapshot current) { return move(undo_, redo_, std::move(current)); }
    // Does the step taken back last again.
    std::optional<Snapshot> redo(Snapshot current) { return move(redo_, undo_, std::move(current)); }

    void clear()
    {
        undo_.clear();
        redo_.clear();
    }

private:
    struct Step {
        std::string name;
        Snapshot snapshot;
    };

    static std::optional<Snapshot> move(std::deque<Step>& from, std::deque<Step>& to, Snapshot current)
    {
        if (from.empty())
            return std::nullopt;
        Step step = std::move(from.back());
        from.pop_back();
        to.push_back(Step{step.name, std::move(current)});
        return std::move(step.snapshot);
    }

    std::size_t limit_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
};

} // namespace sfumatrix
