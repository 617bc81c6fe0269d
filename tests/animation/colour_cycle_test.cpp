// Colour cycling in time: position by speed and direction, the rotation shown, frame spacing.

#include "colour_cycle.h"

#include <gtest/gtest.h>

namespace sfumatrix::animation {
namespace {

using enum CycleDirection;

TEST(ColourCycle, PositionFollowsTimeSpeedAndDirection)
{
    struct Case {
        double start;
        double seconds;
        ColourCycle cycle;
        double position;
    };
    const Case cases[] = {
        {0, 0, {32, Forward}, 0},
        {0, 1, {32, Forward}, 32},
        {10, 0.5, {32, Forward}, 26},
        {10, 0.5, {32, Backward}, 250},     // wraps below 0
        {250, 1, {10, Forward}, 4},         // wraps past 255
        {0, 1.0 / 60, {60, Forward}, 1},    // one entry a frame at 60 Hz
        {3.5, 2, {256, Forward}, 3.5},      // two whole turns
        {0, 1, {1000, Forward}, 0},         // the speed stops at 256
        {0, 2, {0, Forward}, 2},            // and never falls below 1
        {5, -3, {32, Forward}, 5},          // a clock going back does not move it
        {-1, 0, {32, Forward}, 255},        // a start outside the map's turn is wrapped
        {0, 86400.25, {100, Forward}, 25},  // a day on: 8640025 mod 256
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CyclePositionAfter(c.start, c.seconds, c.cycle), c.position, 1e-6)
            << c.start << " after " << c.seconds << " s at " << c.cycle.entriesPerSecond;
}

TEST(ColourCycle, OffsetIsTheWholePartOfThePosition)
{
    const std::pair<double, int> cases[] = {{0, 0}, {0.999, 0}, {1, 1}, {137.5, 137}, {255.999, 255}, {256, 0},
                                            {-0.25, 255}};
    for (auto [position, offset] : cases)
        EXPECT_EQ(CycleOffset(position), offset) << position;
}

TEST(ColourCycle, FramesSpreadEvenlyOverOneTurn)
{
    struct Case {
        int start, frame, frames;
        CycleDirection direction;
        int offset;
    };
    const Case cases[] = {
        {0, 0, 256, Forward, 0},   {0, 255, 256, Forward, 255}, {0, 1, 64, Forward, 4},
        {0, 3, 3, Forward, 0},     {0, 1, 3, Forward, 85},      {0, 2, 3, Forward, 170},
        {200, 1, 4, Forward, 8},   {0, 1, 4, Backward, 192},    {10, 0, 1, Backward, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameOffset(c.start, c.frame, c.frames, c.direction), c.offset)
            << c.start << " " << c.frame << "/" << c.frames;
}

} // namespace
} // namespace sfumatrix::animation
