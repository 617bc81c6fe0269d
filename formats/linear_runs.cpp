#include "linear_runs.h"

#include <stdexcept>

namespace sfumatrix::formats {

std::vector<LinearRun> SplitIntoLinearRuns(std::span<const PositionedKey> keys, const RunReproduces& reproduces)
{
    if (!ArePositionsValid(keys))
        throw std::invalid_argument("linear runs need a valid positioned key list");
    std::vector<LinearRun> runs;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const int end = keys[i + 1].position;
        int first = keys[i].position;
        while (first < end) {
            // Rounding makes a shorter run fail where a longer one holds,
            // so the search comes down from the farthest end.
            int last = end;
            while (last > first && !reproduces(first, last))
                --last;
            if (last == first) {
                runs.push_back({first, first + 1, true});
                ++first;
                continue;
            }
            runs.push_back({first, last, false});
            first = last;
        }
    }
    return runs;
}

} // namespace sfumatrix::formats
