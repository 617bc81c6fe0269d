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
            if (!reproduces(first, first + 1)) {
                runs.push_back({first, first + 1, true});
                ++first;
                continue;
            }
            int last = first + 1;
            while (last < end && reproduces(first, last + 1))
                ++last;
            runs.push_back({first, last, false});
            first = last;
        }
    }
    return runs;
}

} // namespace sfumatrix::formats
