/*
 * Writes positioned keys as GIMP gradient text. Each pair of adjacent keys becomes one segment
 * line placed at (entry − 1)/255 and carrying the first key's blend, colour model and midpoint.
 * GIMP has no OKLab, so OKLab segments are first filled entry by entry. FewestLinearBreaks then
 * splits them into the fewest linear RGB pieces whose reading, checked by PieceFits, rounds back
 * to every entry. Places and colours are printed as the shortest fixed decimals that read back
 * exactly, so KeysOfSegments can turn them back into whole entries.
 */
#include "gimp_gradient_writer.h"

#include "eight_bit.h"
#include "gradient_segments.h"
#include "segment_kinds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>
#include <stdexcept>

namespace sfumatrix::formats {

namespace {

// The shortest plain decimal that reads back as the same double.
std::string Decimal(double value)
{
    // Fixed format with no precision gives the fewest digits that read back as the same double. 64
    // characters are enough for values near 0..1; a longer result throws rather than being cut
    // short.
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc())
        throw std::logic_error("a gradient number does not fit its buffer");
    return std::string(text, end);
}

// Entry 1 gives place 0, entry 256 gives place 1 and entry 52 gives place 0.2.
double PlaceOf(int entry) { return (entry - 1) / 255.0; }

std::string ColourOf(const MapEntry& key)
{
    std::string text;
    for (std::int16_t c : {key.R, key.G, key.B})
        text += Decimal(EightBit(c) / 255.0) + ' ';
    // Alpha is always written as 1.
    return text + '1'; // opaque
}

std::string ColourOf(const PositionedKey& key) { return ColourOf(MapEntry{key.R, key.G, key.B}); }

GradientColour UnitColour(const MapEntry& e) { return {EightBit(e.R) / 255.0, EightBit(e.G) / 255.0, EightBit(e.B) / 255.0}; }

// A linear RGB segment from entry p to entry q as the file gives it.
GradientSegment LinearPiece(int p, int q, const MapEntry& from, const MapEntry& to)
{
    GradientSegment segment;
    segment.left = PlaceOf(p);
    segment.right = PlaceOf(q);
    segment.middle = (segment.left + segment.right) / 2.0;
    segment.leftColour = UnitColour(from);
    segment.rightColour = UnitColour(to);
    return segment;
}

// Whether GIMP's reading of the linear piece from entry p to q gives back
// every entry strictly between them; entries[k] is entry first + k.
bool PieceFits(std::span<const MapEntry> entries, int first, int p, int q)
{
    // `at` turns an entry number into its index in the span, which starts at entry `first`.
    const auto at = [&](int entry) { return entries[static_cast<std::size_t>(entry - first)]; };
    const GradientSegment piece = LinearPiece(p, q, at(p), at(q));
    for (int k = p + 1; k < q; ++k) {
        const GradientColour c = GradientColourAt(std::span<const GradientSegment>(&piece, 1), PlaceOf(k));
        // Each channel of the reading becomes a byte by rounding half up and clamping to 0..255,
        // and is compared with the wanted entry's EightBit value.
        const auto byte = [](double v) { return static_cast<int>(std::clamp(std::floor(v * 255.0 + 0.5), 0.0, 255.0)); };
        const MapEntry want = at(k);
        if (byte(c.r) != EightBit(want.R) || byte(c.g) != EightBit(want.G) || byte(c.b) != EightBit(want.B))
            return false;
    }
    return true;
}

// The entries from entry `first` to `last` (both keys included) as the
// fewest linear pieces whose reading gives each entry back: their breaks.
std::vector<int> FewestLinearBreaks(std::span<const MapEntry> entries, int first, int last)
{
    // fewest[k] is the least number of pieces covering entries first..first+k, and previous[k] is
    // where its last piece starts. The starting guess is a one-step piece from q − 1, which has no
    // inner entries and so always fits; each earlier p is then tried.
    const auto count = static_cast<std::size_t>(last - first + 1);
    std::vector<int> fewest(count, 0);
    std::vector<int> previous(count, first);
    for (int q = first + 1; q <= last; ++q) {
        const auto at = static_cast<std::size_t>(q - first);
        fewest[at] = fewest[at - 1] + 1;
        previous[at] = q - 1;
        for (int p = first; p < q - 1; ++p) {
            const auto from = static_cast<std::size_t>(p - first);
            // The count test runs first, so PieceFits is only called when it could save a piece.
            // Because the comparison is strict, among equal counts the smallest p found stays.
            if (fewest[from] + 1 < fewest[at] && PieceFits(entries, first, p, q)) {
                fewest[at] = fewest[from] + 1;
                previous[at] = p;
            }
        }
    }
    // Walks `previous` back from last to first and then reverses the list. For example, 13 then 10
    // becomes {10, 13}, a single piece from entry 10 to entry 13.
    std::vector<int> breaks{last};
    while (breaks.back() != first)
        breaks.push_back(previous[static_cast<std::size_t>(breaks.back() - first)]);
    return {breaks.rbegin(), breaks.rend()};
}

std::string SegmentLine(double left, double middle, double right, const std::string& leftColour,
                        const std::string& rightColour, int blend, int model)
{
    return Decimal(left) + ' ' + Decimal(middle) + ' ' + Decimal(right) + ' ' + leftColour + ' ' + rightColour + ' '
        + std::to_string(blend) + ' ' + std::to_string(model) + '\n';
}

int ModelOf(SegmentSpace space)
{
    // RGB gives 0. OKLab segments are split into linear pieces before this could be reached.
    return space == SegmentSpace::HsvCcw ? 1 : space == SegmentSpace::HsvCw ? 2 : 0;
}

} // namespace

std::string GimpGradientText(std::span<const PositionedKey> keys, std::string_view name)
{
    // An invalid list throws instead of giving a partial file.
    if (!ArePositionsValid(keys))
        throw std::invalid_argument("a gradient needs a valid positioned key list");
    // The Name line is written even for an empty name, which the parser reads back as empty.
    std::string text = "GIMP Gradient\nName: ";
    for (char c : name)
        text += (c == '\n' || c == '\r') ? ' ' : c; // a name is one line
    // Segment lines are collected separately because the count comes before them in the file but
    // is known only after the OKLab segments are split.
    std::string lines;
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const PositionedKey& from = keys[i];
        const PositionedKey& to = keys[i + 1];
        const double left = PlaceOf(from.position);
        const double right = PlaceOf(to.position);
        const SegmentKind& kind = from.kind;
        if (kind.space == SegmentSpace::OkLab) {
            // GIMP has no OKLab: the segment's entries as the fewest linear pieces that give them back.
            std::vector<MapEntry> entries(static_cast<std::size_t>(to.position - from.position + 1));
            // The fill covers every entry except the last, which is then set to the end key's
            // colour so the final piece ends exactly on that key.
            FillKindSegment(std::span<MapEntry>(entries.data(), entries.size() - 1), MapEntry{from.R, from.G, from.B},
                            MapEntry{to.R, to.G, to.B}, kind);
            entries.back() = MapEntry{to.R, to.G, to.B};
            const std::vector<int> breaks = FewestLinearBreaks(entries, from.position, to.position);
            for (std::size_t b = 0; b + 1 < breaks.size(); ++b) {
                const GradientSegment piece
                    = LinearPiece(breaks[b], breaks[b + 1], entries[static_cast<std::size_t>(breaks[b] - from.position)],
                                  entries[static_cast<std::size_t>(breaks[b + 1] - from.position)]);
                // Pieces are written as linear RGB: blend 0, model 0, with a halfway middle.
                lines += SegmentLine(piece.left, piece.middle, piece.right,
                                     ColourOf(entries[static_cast<std::size_t>(breaks[b] - from.position)]),
                                     ColourOf(entries[static_cast<std::size_t>(breaks[b + 1] - from.position)]), 0, 0);
                ++count;
            }
            continue;
        }
        // A default kind writes the exact halfway middle; otherwise the midpoint is scaled into
        // the span, so left 0.2, right 0.6 and midpoint 0.25 give 0.3.
        const double middle = kind.isDefault() ? (left + right) / 2.0 : left + kind.midpoint * (right - left);
        lines += SegmentLine(left, middle, right, ColourOf(from), ColourOf(to), static_cast<int>(kind.blend),
                             ModelOf(kind.space));
        ++count;
    }
    return text + '\n' + std::to_string(count) + '\n' + lines;
}

} // namespace sfumatrix::formats
