#include "colour_cycle.h"

#include "palette_state.h"

#include <algorithm>
#include <cmath>

namespace sfumatrix::animation {

namespace {

double Wrapped(double position)
{
    const double wrapped = std::fmod(position, double{kMapEntries});
    // fmod keeps the sign; a tiny negative can round up to exactly 256.
    const double positive = wrapped < 0 ? wrapped + kMapEntries : wrapped;
    return positive >= kMapEntries ? 0.0 : positive;
}

int Sign(CycleDirection direction) { return direction == CycleDirection::Forward ? 1 : -1; }

} // namespace

double CyclePositionAfter(double start, double elapsedSeconds, const ColourCycle& cycle)
{
    const double speed = std::clamp(cycle.entriesPerSecond, double{kSlowestCycle}, double{kFastestCycle});
    // Whole turns first: a cycle left running for days keeps its fraction.
    const double entries = std::fmod(speed * std::max(0.0, elapsedSeconds), double{kMapEntries});
    return Wrapped(Wrapped(start) + Sign(cycle.direction) * entries);
}

int CycleOffset(double position) { return static_cast<int>(std::floor(Wrapped(position))) % kMapEntries; }

int FrameOffset(int start, int frame, int frames, CycleDirection direction)
{
    const int step = static_cast<int>(static_cast<long long>(frame) * kMapEntries / std::max(1, frames));
    const int turned = start + Sign(direction) * step;
    return ((turned % kMapEntries) + kMapEntries) % kMapEntries;
}

} // namespace sfumatrix::animation
