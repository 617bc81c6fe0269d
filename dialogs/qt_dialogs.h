// The real dialogs: Qt's number dialog and the program's own modal windows.
#pragma once

#include "dialogs.h"

namespace sfumatrix {

class QtPlatform;

// Opens each dialog over the window the platform names for dialogs; the
// picture's file dialog and its refusals go through the platform too.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QtPlatform& platform)
        : platform_(platform)
    {
    }

    std::optional<int> askNumber(const NumberRequest& request) override;
    std::optional<std::vector<int>> askKeyPositions(const std::vector<KeyPositionRow>& rows) override;
    std::optional<int> chooseGradient(const QString& fileName, const std::vector<GradientChoice>& gradients) override;
    std::optional<MapTableType> askRandomPalette(const TrialMap& trial) override;
    std::optional<MapTableType> askAdjustedPalette(const MapTableType& current, const TrialMap& trial) override;
    std::optional<MapTableType> askImagePalette(const TrialMap& trial) override;
    std::optional<MapTableType> askEqualisedPalette(const MapTableType& current,
                                                    const std::optional<analysis::EntryUse>& use,
                                                    const TrialMap& trial) override;
    std::optional<CycleGifSettings> askCycleGif(const CycleGifSettings& initial, bool smooth) override;

private:
    QtPlatform& platform_;
};

} // namespace sfumatrix
