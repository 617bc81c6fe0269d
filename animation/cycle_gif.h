#pragma once

// A colour cycle saved as an animated GIF, from the preview and the batch tool.

#include "colour_cycle.h"
#include "escape_image.h"
#include "palette_state.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace sfumatrix::animation {

inline constexpr int kShortestFrameDelay = 1;    // centiseconds
inline constexpr int kLongestFrameDelay = 6000;  // a minute
inline constexpr int kFewestCycleFrames = 1;
inline constexpr int kMostCycleFrames = kMapEntries; // one frame per entry

struct CycleGifOptions {
    int frames = kMostCycleFrames; // spread evenly over one full cycle
    int delayCentiseconds = 4;
    int startOffset = 0; // the rotation of the first frame
    CycleDirection direction = CycleDirection::Forward;
};

struct GifBytes {
    std::vector<std::uint8_t> bytes;
    std::string failure; // empty on success; short Italian reason otherwise
    bool cancelled = false; // stopped by `progress`: the failure only says so
};

// One full colour cycle of the escape image as an animated GIF that loops
// for ever. Every frame holds the same pixels, each the index its escape
// count takes (n mod 256, 0 inside), and a colour table of its own: the map
// rotated by that frame's offset (FrameOffset), so frame k shows exactly
// ColorImage's plain colours at that rotation. Smooth colouring blends
// between entries and has no index: the GIF always shows plain entries.
// `progress`, when given, is told each frame as it is done; returning false
// stops the work, and then nothing is returned but the failure "interrotto",
// with `cancelled` set.
GifBytes EncodeCycleGif(const fractal::EscapeImage& image, const MapTableType& map, const CycleGifOptions& options,
                        const std::function<bool(int framesDone)>& progress = {});

// The same GIF, handed to `sink` piece by piece as it is made, so that no
// more than a frame's worth is ever held; `sink` returns false when it could
// not take a piece. Returns the failure, empty on success; what reached the
// sink before a failure is incomplete.
std::string WriteCycleGif(const fractal::EscapeImage& image, const MapTableType& map, const CycleGifOptions& options,
                          const std::function<bool(std::span<const std::uint8_t>)>& sink,
                          const std::function<bool(int framesDone)>& progress = {});

} // namespace sfumatrix::animation
