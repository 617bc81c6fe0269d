#pragma once

// How a writer stores the map in as few linear pieces as its format's own reader gives back exactly.

#include "positioned_keys.h"

#include <functional>
#include <span>
#include <vector>

namespace sfumatrix::formats {

// A stretch of map entries a writer stores as one linear piece: from the
// colour of entry `first` to that of entry `last`. A flat run (always one
// entry long) holds entry first's colour up to `last` and steps there.
struct LinearRun {
    int first = 1;
    int last = 256;
    bool flat = false;
    friend bool operator==(const LinearRun&, const LinearRun&) = default;
};

// Whether the format's own reader, given a piece from entry first to entry
// last, gives back every entry from first to last - 1 exactly.
using RunReproduces = std::function<bool(int first, int last)>;

// The map's entries 1..256 split into runs, breaking at every key position
// and, between keys, as seldom as the reader allows: each run is the
// longest from its start, up to the next key, that `reproduces` accepts;
// where not even a one-entry run is accepted it is flat. Needs a valid
// positioned list; throws std::invalid_argument otherwise.
std::vector<LinearRun> SplitIntoLinearRuns(std::span<const PositionedKey> keys, const RunReproduces& reproduces);

} // namespace sfumatrix::formats
