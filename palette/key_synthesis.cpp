/*
 * Finds a map's turning points by comparing each entry's per-channel step direction into the next
 * entry with the previous entry's direction; a change, or entry 1 or 256, makes a key. Every
 * entry's decision and both direction triples go into the trace, which TraceLine and TraceFileText
 * format as FILE.TXT text.
 */
#include "key_synthesis.h"

namespace sfumatrix {

namespace {

std::int16_t Direction(std::int16_t from, std::int16_t to)
{
    return from < to ? 1 : from == to ? 0 : -1;
}

Directions StepDirections(const MapEntry& from, const MapEntry& to)
{
    return {Direction(from.R, to.R), Direction(from.G, to.G), Direction(from.B, to.B)};
}

// Two characters: " 1", " 0" or "-1".
std::string DirectionText(std::int16_t direction)
{
    std::string text(1, direction < 0 ? '-' : ' ');
    // The magnitude is 0 or 1, so with the sign or space each direction takes two characters.
    text += std::to_string(direction < 0 ? -direction : direction);
    return text;
}

} // namespace

SynthesisResult SynthesizeKeyColors(const MapTableType& map)
{
    SynthesisResult result;
    Directions previous{0, 0, 0};
    Directions current{0, 0, 0};
    for (int i = 1; i <= kMapEntries; ++i) {
        const MapEntry& entry = map.at(i);
        // Entry 256 has no next entry, so current keeps entry 255's value and only the i == 256
        // rule makes it a key.
        if (i <= 255)
            current = StepDirections(entry, map.at(i + 1)); // entry 256 keeps entry 255's
        const bool breakpoint = i == 1 || i == 256 || current != previous;
        // For a map starting 0 0 0, 0 0 0, 5 0 0, entry 2 changes direction (red starts rising),
        // but it equals entry 1 and is not kept.
        const bool repeatsNeighbour = (i == 2 && entry == map.at(1))
            || (i == 255 && entry == map.at(256));
        const bool key = breakpoint && !repeatsNeighbour;
        if (key)
            result.keys[static_cast<std::size_t>(result.keyCount++)] = entry;
        result.trace[static_cast<std::size_t>(i - 1)] = TraceRecord{entry, previous, current, key};
        // The direction into this entry becomes the previous one for the next entry.
        previous = current;
    }
    return result;
}

std::string TraceLine(int entry, const TraceRecord& record)
{
    const MapEntry& e = record.entry;
    std::string line = std::to_string(entry) + ") " + std::to_string(e.R) + "-" + std::to_string(e.G)
        + "-" + std::to_string(e.B) + " >";
    for (std::size_t c = 0; c < 3; ++c) {
        if (c > 0)
            line += "  ";
        line += DirectionText(record.previous[c]) + " :" + DirectionText(record.current[c]);
    }
    line += ' ';
    if (record.key)
        line += "***";
    return line;
}

std::string TraceFileText(const SynthesisResult& synthesis)
{
    std::string text;
    text.reserve(kMapEntries * 40);
    for (int i = 1; i <= kMapEntries; ++i)
        text += TraceLine(i, synthesis.trace[static_cast<std::size_t>(i - 1)]) + "\r\n";
    return text;
}

} // namespace sfumatrix
