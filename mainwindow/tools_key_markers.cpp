// The arrows beside the colour bar at a positioned list's keys, and the keys
// moved along the map by dragging them.

#include "main_window_tools.h"

#include "color_bar.h"
#include "command_wiring.h"
#include "key_markers.h"
#include "picture_box.h"
#include "positioned_keys.h"
#include "tool_host.h"

#include <algorithm>

namespace sfumatrix {

void MainWindowTools::buildKeyMarkers()
{
    PictureBox& bar = host_.colourBar();
    // In the frame's margin left of the bar, so the bar itself does not move.
    keyMarkers = new KeyMarkers(bar.parentWidget());
    keyMarkers->setGeometry(0, 48, 8, 337);
    keyMarkers->hide();
    connect(keyMarkers, &KeyMarkers::markerPressed, this, [this] { dragStarting_ = true; });
    connectCommand(host_, keyMarkers, &KeyMarkers::markerDragged, this, &MainWindowTools::dragKeyMarker);
}

void MainWindowTools::dragKeyMarker(int key, double y)
{
    const PictureBox& bar = host_.colourBar();
    const float inBar = static_cast<float>(y) - KeyMarkers::kReach - PictureBox::kBorder;
    moveKeyToward(key, EntryAtHeight(inBar, static_cast<float>(bar.height())));
    if (!dragStarting_)
        host_.continueLastStep();
    dragStarting_ = false;
}

void MainWindowTools::moveKeyToward(int key, int entry)
{
    const std::optional<EntryRange> range = MovableRange(state_, key);
    if (!range)
        return;
    const int target = std::clamp(entry, range->lowest, range->highest);
    if (target == state_.KeyPositions.at(key))
        return;
    host_.nameStep(tr("spostamento del colore %1").arg(key));
    MoveKey(state_, key, target);
    host_.refreshKeyList();
    host_.regenerateAndDraw();
}

void MainWindowTools::hideKeyMarkers() { keyMarkers->hide(); }

void MainWindowTools::showKeyMarkers()
{
    updateToolActions();
    const PictureBox& bar = host_.colourBar();
    // Inside the frame's border, and reaching beyond the bar's ends enough
    // for the first and the last arrow to be whole.
    const int left = bar.parentWidget()->contentsRect().left() + 1;
    keyMarkers->setGeometry(left, bar.y() - KeyMarkers::kReach, bar.x() - left - 1,
                            bar.height() + 2 * KeyMarkers::kReach);
    keyMarkers->setVisible(state_.positioned());
    if (!state_.positioned())
        return;
    // Heights in the bar's own drawing units, inside its border. The bar
    // clips its last few bands: their arrows point at the last row shown.
    const float outer = static_cast<float>(bar.height());
    const float lowest = outer - 2 * PictureBox::kBorder - 0.5f;
    std::vector<KeyMarkers::Marker> markers;
    for (int key = 1; key <= state_.keyCount(); ++key) {
        const float inBar = std::min(EntryMiddle(state_.KeyPositions.at(key), outer), lowest);
        markers.push_back({KeyMarkers::kReach + PictureBox::kBorder + inBar, MovableRange(state_, key).has_value(),
                           state_.KeyPositions.at(key)});
    }
    keyMarkers->setMarkers(std::move(markers));
}

} // namespace sfumatrix
