// GIMP gradients with every blend and colour model come in as keys with
// kinds and go back out as a file GIMP's rules read the same; OKLab segments
// go out as the fewest linear pieces that give their entries back.

#include "format_registry.h"
#include "gimp_gradient.h"
#include "gimp_gradient_writer.h"
#include "gradient_segments.h"
#include "positioned_keys.h"
#include "segment_kinds.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace sfumatrix::formats {
namespace {

std::string Number(double x)
{
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, x).ptr;
    return std::string(text, end);
}

// Fifteen segments of 17 entries each: blend i % 6, model i % 3, so every
// blend and every model is there; colours and middles vary along.
std::string EveryKindFile()
{
    std::string text = "GIMP Gradient\nName: tutti\n15\n";
    const auto colour = [](int i) {
        return Number(((i * 53) % 256) / 255.0) + ' ' + Number(((i * 101 + 7) % 256) / 255.0) + ' '
            + Number(((i * 29 + 200) % 256) / 255.0) + " 1";
    };
    for (int i = 0; i < 15; ++i) {
        const double left = i / 15.0;
        const double right = (i + 1) / 15.0;
        const double middle = i == 0 ? (left + right) / 2 : left + (0.15 + 0.05 * i) * (right - left);
        text += Number(left) + ' ' + Number(middle) + ' ' + Number(right) + ' ' + colour(i) + ' ' + colour(i + 1)
            + ' ' + std::to_string(i % 6) + ' ' + std::to_string(i % 3) + (i == 7 ? " 0 0" : "") + '\n';
    }
    return text;
}

TEST(GimpGradientKinds, EveryBlendAndModelImportsAsKindsAndExportsTheSameGradient)
{
    const std::string file = EveryKindFile();
    const GradientReadResult parsed = ParseGimpGradient(file);
    ASSERT_FALSE(parsed.failure) << parsed.failure->reason;
    const GradientsResult read = ReadGimpGradient(file);
    ASSERT_FALSE(read.failure);
    const NamedGradient& gradient = read.gradients.front();
    ASSERT_EQ(gradient.keys.size(), 16u);
    for (int i = 0; i < 15; ++i) {
        const PositionedKey& key = gradient.keys[static_cast<std::size_t>(i)];
        EXPECT_EQ(key.position, 1 + 17 * i);
        EXPECT_EQ(static_cast<int>(key.kind.blend), i % 6);
        EXPECT_EQ(static_cast<int>(key.kind.space), i % 3 == 0 ? 0 : i % 3 + 1); // rgb, hsv-ccw, hsv-cw
        EXPECT_NEAR(key.kind.midpoint, i == 0 ? 0.5 : 0.15 + 0.05 * i, 1e-12);
        EXPECT_EQ(key.R, (i * 53) % 256);
    }
    EXPECT_EQ(gradient.keys.back().position, 256);
    EXPECT_EQ(gradient.synthesisTolerance, 0);
    EXPECT_EQ(gradient.map, GeneratePositionedMap(gradient.keys).map);
    // The generation follows GIMP's own reading of the file, within a channel's rounding.
    const MapTableType sampled = SampleGradient(parsed.segments);
    for (int e = 1; e <= 256; ++e) {
        EXPECT_LE(std::abs(gradient.map.at(e).R - sampled.at(e).R), 1) << e;
        EXPECT_LE(std::abs(gradient.map.at(e).G - sampled.at(e).G), 1) << e;
        EXPECT_LE(std::abs(gradient.map.at(e).B - sampled.at(e).B), 1) << e;
    }

    // Written back: the same segments, read the same by GIMP's rules, and the same keys again.
    const std::string written = GimpGradientText(gradient.keys, "tutti");
    const GradientReadResult again = ParseGimpGradient(written);
    ASSERT_FALSE(again.failure) << again.failure->reason;
    ASSERT_EQ(again.segments.size(), parsed.segments.size());
    for (std::size_t i = 0; i < parsed.segments.size(); ++i) {
        EXPECT_EQ(again.segments[i].blend, parsed.segments[i].blend) << i;
        EXPECT_EQ(again.segments[i].colouring, parsed.segments[i].colouring) << i;
        EXPECT_NEAR(again.segments[i].middle, parsed.segments[i].middle, 1e-12) << i;
        EXPECT_NEAR(again.segments[i].right, parsed.segments[i].right, 1e-12) << i;
    }
    EXPECT_EQ(SampleGradient(again.segments), sampled);
    const GradientsResult reread = ReadGimpGradient(written);
    ASSERT_FALSE(reread.failure);
    EXPECT_EQ(reread.gradients.front().map, gradient.map);
}

TEST(GimpGradientKinds, SegmentsThatAreNoKeysAreSampledAsBefore)
{
    const std::string ends = " 0 0 0 1 1 1 1 1 2 1\n";
    for (const std::string& file : {
             // a linear RGB gradient: sampled, as it always was
             std::string("GIMP Gradient\n1\n0 0.5 1 0 0 0 1 1 1 1 1 0 0\n"),
             // an end between entries
             "GIMP Gradient\n2\n0 0.1 0.3001" + ends + "0.3001 0.5 1 1 1 1 1 0 0 0 1 0 0\n",
             // a colour between whole components
             std::string("GIMP Gradient\n1\n0 0.3 1 0.5 0 0 1 1 1 1 1 1 2\n"),
             // a jump of colour where two segments meet
             "GIMP Gradient\n2\n0 0.1 0.2" + ends + "0.2 0.5 1 0 0 0 1 0 0 0 1 0 0\n",
         }) {
        const GradientReadResult parsed = ParseGimpGradient(file);
        ASSERT_FALSE(parsed.failure) << file << parsed.failure->reason;
        const GradientsResult read = ReadGimpGradient(file);
        EXPECT_TRUE(read.gradients.front().keys.empty()) << file;
        EXPECT_EQ(read.gradients.front().map, SampleGradient(parsed.segments)) << file;
        EXPECT_EQ(read.gradients.front().synthesisTolerance, 1);
    }
}

TEST(GimpGradientKinds, OkLabGoesOutAsTheFewestLinearPiecesThatGiveItsEntriesBack)
{
    const std::vector<PositionedKey> keys{{0, 0, 255, 1, {SegmentSpace::OkLab, SegmentBlend::Linear, 0.5}},
                                          {255, 255, 0, 120, {SegmentSpace::HsvCcw, SegmentBlend::Sine, 0.4}},
                                          {255, 0, 0, 256}};
    const MapTableType map = GeneratePositionedMap(keys).map;
    const GradientReadResult parsed = ParseGimpGradient(GimpGradientText(keys, "ok"));
    ASSERT_FALSE(parsed.failure);
    const MapTableType sampled = SampleGradient(parsed.segments);
    for (int e = 1; e <= 120; ++e)
        EXPECT_EQ(sampled.at(e), map.at(e)) << e;
    const std::size_t pieces = parsed.segments.size() - 1;
    EXPECT_GT(pieces, 1u); // blue to yellow through OKLab is no straight line in RGB
    EXPECT_LT(pieces, 119u); // fewer than one piece per entry
    // Fewest: no piece could reach past its end, none could start before its start.
    for (std::size_t i = 0; i + 1 < pieces; ++i) {
        GradientSegment longer = parsed.segments[i];
        const GradientSegment& next = parsed.segments[i + 1];
        longer.right = next.right;
        longer.middle = (longer.left + longer.right) / 2;
        longer.rightColour = next.rightColour;
        const int from = static_cast<int>(std::lround(longer.left * 255)) + 1;
        const int to = static_cast<int>(std::lround(longer.right * 255)) + 1;
        bool allGiven = true;
        for (int e = from + 1; e < to; ++e) {
            const GradientColour c = GradientColourAt(std::span<const GradientSegment>(&longer, 1), (e - 1) / 255.0);
            allGiven = allGiven && std::floor(c.r * 255 + 0.5) == map.at(e).R && std::floor(c.g * 255 + 0.5) == map.at(e).G
                && std::floor(c.b * 255 + 0.5) == map.at(e).B;
        }
        EXPECT_FALSE(allGiven) << "pieces " << i << " and " << i + 1 << " could be one";
    }
    EXPECT_EQ(parsed.segments.back().blend, GradientSegment::Blend::Sine);
    EXPECT_EQ(parsed.segments.back().colouring, GradientSegment::Colouring::HsvCounterClockwise);

    // Formats that cannot hold kinds say so and are given keys that make the same map.
    const FileFormat& svg = *FormatNamed("svg");
    EXPECT_TRUE(KindsNotHeld(svg, keys));
    EXPECT_FALSE(KindsNotHeld(*FormatNamed("ggr"), keys));
    EXPECT_EQ(WrittenBytes(svg, map, keys, "ok"), WrittenBytes(svg, map, FitKeyColors(map, 0), "ok"));
}

} // namespace
} // namespace sfumatrix::formats
