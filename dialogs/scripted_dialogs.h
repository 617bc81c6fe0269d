// The dialogs answered from queues, for tests, with every question recorded.
#pragma once

#include "dialogs.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace sfumatrix {

// A stand-in for the dialogs in tests: every dialog is answered from a queue
// and every question is recorded, so a test can assert what was asked.
class ScriptedDialogs : public Dialogs {
public:
    // Answers, consumed in order. A dialog with no answer left is a test
    // fault and throws.
    std::deque<std::optional<int>> numbers;
    std::deque<std::optional<std::vector<int>>> keyPositions;
    std::deque<std::optional<CycleGifSettings>> cycleGifs; // the GIF dialog's answers; nullopt: Cancel
    std::deque<std::optional<int>> gradientChoices; // the place in the file; nullopt: Cancel
    // A palette window's answer: its map is shown once through the trial,
    // then chosen with OK, or dropped with Annulla.
    struct PaletteAnswer {
        MapTableType map;
        bool accepted = true;
    };
    std::deque<PaletteAnswer> randomPalettes;
    std::deque<PaletteAnswer> adjustedPalettes;
    std::deque<PaletteAnswer> imagePalettes;
    std::deque<PaletteAnswer> equalisedPalettes;

    // What the program asked for.
    std::vector<NumberRequest> numberRequests;
    std::vector<std::vector<KeyPositionRow>> keyPositionRequests;
    struct CycleGifRequest {
        CycleGifSettings initial;
        bool smooth = false;
    };
    std::vector<CycleGifRequest> cycleGifRequests;
    struct GradientRequest {
        QString fileName;
        std::vector<GradientChoice> gradients;
    };
    std::vector<GradientRequest> gradientRequests;
    int randomPaletteRequests = 0;
    std::vector<MapTableType> adjustRequests; // the map each "Regola i colori" opened on
    int imagePaletteRequests = 0;
    struct EqualiseRequest {
        MapTableType current;
        std::optional<analysis::EntryUse> use;
    };
    std::vector<EqualiseRequest> equaliseRequests; // what each "Uniforma" opened on
    // Runs while a palette window is "open", after its trial was shown and
    // before it answers; the trial is at hand to show more maps.
    std::function<void(const TrialMap&)> whilePaletteWindowOpen;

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
    std::optional<MapTableType> answerPalette(std::deque<PaletteAnswer>& answers, const TrialMap& trial);
};

} // namespace sfumatrix
