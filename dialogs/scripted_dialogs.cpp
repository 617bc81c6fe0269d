// The scripted dialogs: each answer taken from its queue, each question kept.
#include "scripted_dialogs.h"

namespace sfumatrix {

// The question is recorded before the queue is checked, so even a call that throws leaves it for
// the test to inspect.
std::optional<int> ScriptedDialogs::askNumber(const NumberRequest& request)
{
    numberRequests.push_back(request);
    if (numbers.empty())
        throw std::logic_error("number dialog shown with no scripted answer");
    // A queued answer may itself be nullopt, which stands for Cancel.
    const auto answer = numbers.front();
    numbers.pop_front();
    return answer;
}

std::optional<std::vector<int>> ScriptedDialogs::askKeyPositions(const std::vector<KeyPositionRow>& rows)
{
    keyPositionRequests.push_back(rows);
    if (keyPositions.empty())
        throw std::logic_error("key positions dialog shown with no scripted answer");
    const auto answer = keyPositions.front();
    keyPositions.pop_front();
    return answer;
}

std::optional<CycleGifSettings> ScriptedDialogs::askCycleGif(const CycleGifSettings& initial, bool smooth)
{
    cycleGifRequests.push_back({initial, smooth});
    if (cycleGifs.empty())
        throw std::logic_error("GIF dialog shown with no scripted answer");
    const auto answer = cycleGifs.front();
    cycleGifs.pop_front();
    return answer;
}

std::optional<int> ScriptedDialogs::chooseGradient(const QString& fileName,
                                                   const std::vector<GradientChoice>& gradients)
{
    gradientRequests.push_back({fileName, gradients});
    if (gradientChoices.empty())
        throw std::logic_error("gradient chooser shown with no scripted answer");
    const auto answer = gradientChoices.front();
    gradientChoices.pop_front();
    return answer;
}

// Shared by the four palette windows. The answer's map always goes through the trial, even when it
// is then dropped, as a real window shows maps before Annulla. The hook runs after that, and may
// show more maps before the answer returns.
std::optional<MapTableType> ScriptedDialogs::answerPalette(std::deque<PaletteAnswer>& answers, const TrialMap& trial)
{
    if (answers.empty())
        throw std::logic_error("palette window shown with no scripted answer");
    const PaletteAnswer answer = answers.front();
    answers.pop_front();
    trial(answer.map);
    if (whilePaletteWindowOpen)
        whilePaletteWindowOpen(trial);
    // Annulla gives nullopt even though the map was already shown.
    if (!answer.accepted)
        return std::nullopt;
    return answer.map;
}

std::optional<MapTableType> ScriptedDialogs::askRandomPalette(const TrialMap& trial)
{
    // The window takes no input besides the trial, so only the number of calls is kept.
    ++randomPaletteRequests;
    return answerPalette(randomPalettes, trial);
}

std::optional<MapTableType> ScriptedDialogs::askAdjustedPalette(const MapTableType& current, const TrialMap& trial)
{
    // The map the window opened on is kept for the test to compare.
    adjustRequests.push_back(current);
    return answerPalette(adjustedPalettes, trial);
}

std::optional<MapTableType> ScriptedDialogs::askEqualisedPalette(const MapTableType& current,
                                                                 const std::optional<analysis::EntryUse>& use,
                                                                 const TrialMap& trial)
{
    equaliseRequests.push_back({current, use});
    return answerPalette(equalisedPalettes, trial);
}

std::optional<MapTableType> ScriptedDialogs::askImagePalette(const TrialMap& trial)
{
    ++imagePaletteRequests;
    return answerPalette(imagePalettes, trial);
}

} // namespace sfumatrix
