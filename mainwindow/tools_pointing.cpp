// The fractal preview points at the map: the key segment holding the entry
// taken there is framed on the colour bar, and Alt+double-click edits the
// colour of the segment's nearer key as one step of the history.

#include "main_window_tools.h"

#include "entry_marks.h"
#include "fractal_preview.h"
#include "key_list_editing.h"
#include "key_segments.h"
#include "picture_box.h"
#include "platform.h"
#include "positioned_keys.h"
#include "tool_host.h"

#include <vector>

namespace sfumatrix {

namespace {

// Where each key of the list stands on the map: a positioned list's own
// entries, or where the even spacing puts them. None for a list too short.
std::vector<int> KeyEntries(const PaletteState& state)
{
    std::vector<int> entries;
    if (!state.canGenerate())
        return entries;
    for (const PositionedKey& key : GradientKeysOf(state))
        entries.push_back(key.position);
    return entries;
}

} // namespace

// Made when something first points at the map: the preview or the
// analysis window.
EntryMarks* MainWindowTools::entryMarks()
{
    if (!pointedEntry) {
        pointedEntry = new EntryMarks(&host_.colourBar());
        host_.whenPaletteChanged(this, [this] { showSelectedSegment(); });
    }
    return pointedEntry;
}

void MainWindowTools::selectEntry(int entry)
{
    selectedEntry_ = entry;
    entryMarks();
    showSelectedSegment();
}

void MainWindowTools::showSelectedSegment()
{
    if (!pointedEntry)
        return;
    const std::optional<KeySegment> segment = SegmentContaining(KeyEntries(state_), selectedEntry_);
    pointedEntry->setSelection(segment ? std::optional(std::pair{segment->firstEntry, segment->lastEntry})
                                       : std::nullopt);
}

void MainWindowTools::editKeyAtEntry(int entry)
{
    selectEntry(entry);
    const std::optional<KeySegment> segment = SegmentContaining(KeyEntries(state_), entry);
    if (!segment) {
        const Platform::DialogOwner over(platform_, previewWindow());
        platform_.messageBox(Refusal(tr("Per modificare un colore chiave dall'anteprima servono almeno 2 colori "
                                        "chiave.")));
        return;
    }
    const int key = NearerKey(*segment, entry);
    host_.nameStep(tr("modifica del colore chiave %1").arg(key));
    std::optional<Rgb> picked;
    {
        const Platform::DialogOwner over(platform_, previewWindow());
        picked = host_.pickKeyColor();
    }
    if (!picked)
        return;
    ModifyKey(state_, key, *picked);
    host_.showKeyCells();
    host_.refreshKeyList();
    // Shown at once, in the bar and (through paletteChanged) in the preview.
    host_.regenerateAndDraw();
}

} // namespace sfumatrix
