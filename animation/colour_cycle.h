#pragma once

#include <cstdint>

namespace sfumatrix::animation {

// Colour cycling turns the map's rotation on with time. The rotation is a
// fractional position in entries; what the picture shows is its whole part.
enum class CycleDirection { Forward, Backward };

inline constexpr int kSlowestCycle = 1;   // entries per second
inline constexpr int kFastestCycle = 256;

struct ColourCycle {
    double entriesPerSecond = 32; // kept within kSlowestCycle..kFastestCycle
    CycleDirection direction = CycleDirection::Forward;
};

// Where the rotation stands `elapsedSeconds` after it stood at `start`,
// within [0, 256): time-based, so a late frame catches up instead of
// slowing the cycle down. Forward raises the rotation.
double CyclePositionAfter(double start, double elapsedSeconds, const ColourCycle& cycle);

// The rotation a position shows: its whole part, 0..255.
int CycleOffset(double position);

// The rotation of frame `frame` (from 0) of `frames` spread evenly over one
// full cycle of 256 entries, starting at `start`: what an animation saved to
// a file shows, frame by frame.
int FrameOffset(int start, int frame, int frames, CycleDirection direction);

} // namespace sfumatrix::animation
