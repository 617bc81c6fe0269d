// The modal dialogs the windows ask their questions through, and what they answer.
#pragma once

#include "equalisation.h"
#include "gradient_choice.h"
#include "palette_state.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sfumatrix {

// A whole number asked for in a small modal dialog.
struct NumberRequest {
    QString title;
    QString label;
    int value = 0;
    int minimum = 0;
    int maximum = 0;
};

// One key colour of a positioned list, as the positions dialog shows it.
struct KeyPositionRow {
    std::uint32_t color = 0; // 0x00BBGGRR
    int entry = 1;
};

// What an animated GIF of the colour cycle holds: its size, its frames
// (spread over one full cycle of 256 entries) and each frame's delay.
struct CycleGifSettings {
    int width = 1024;
    int height = 768;
    int frames = 64;
    int delayCentiseconds = 4;
    friend bool operator==(const CycleGifSettings&, const CycleGifSettings&) = default;
};

// The program's own modal dialogs, one method each. They open over the window
// a Platform::DialogOwner names, else over the main window. The real
// implementation opens Qt dialogs; tests answer through a scripted one.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Modal; the number chosen within the request's range, or nothing on Cancel.
    virtual std::optional<int> askNumber(const NumberRequest& request) = 0;

    // Modal table of the keys of a positioned list with an entry each, the
    // first and the last fixed at 1 and 256, every entry kept strictly
    // between its neighbours; the chosen entries, or nothing on Cancel.
    virtual std::optional<std::vector<int>> askKeyPositions(const std::vector<KeyPositionRow>& rows) = 0;

    // Modal list of the gradients of the file `fileName` holds, each with its
    // colours; the place in the file (from 0) of the one chosen, or nothing
    // on Cancel.
    virtual std::optional<int> chooseGradient(const QString& fileName, const std::vector<GradientChoice>& gradients)
        = 0;

    // The windows that make or reshape a whole map. Each calls `trial` with
    // every new map it makes, so the main window can show it while the user
    // chooses; the map chosen on OK, or nothing on Annulla.
    using TrialMap = std::function<void(const MapTableType&)>;
    virtual std::optional<MapTableType> askRandomPalette(const TrialMap& trial) = 0;
    virtual std::optional<MapTableType> askAdjustedPalette(const MapTableType& current, const TrialMap& trial) = 0;
    virtual std::optional<MapTableType> askImagePalette(const TrialMap& trial) = 0;
    // "Uniforma": `use` is the preview's pixels per entry, when it has a picture.
    virtual std::optional<MapTableType> askEqualisedPalette(const MapTableType& current,
                                                            const std::optional<analysis::EntryUse>& use,
                                                            const TrialMap& trial) = 0;

    // Modal choice of the animated GIF's settings, opening on `initial`;
    // `smooth` tells that the preview blends colours, which a GIF cannot.
    virtual std::optional<CycleGifSettings> askCycleGif(const CycleGifSettings& initial, bool smooth) = 0;
};

} // namespace sfumatrix
