/*
 * Feeds byte chunks through a MapLineSplitter whose per-line callback is store, which writes each
 * usable line into the next map entry. Store records a value above 32767 as the failure and stops
 * the splitter. After each feed and at finish, noteFailure turns the splitter's stop on a control
 * byte into a failure, unless store already recorded one. finish ends a last line that has no line
 * end and returns the result; ReadMapText runs this whole sequence on one buffer.
 */
#include "map_reader.h"

#include "core_text.h"

namespace sfumatrix {

namespace {

const i18n::CorePattern kMapValue{
    "palette", QT_TRANSLATE_NOOP("palette", "La riga %1 contiene il valore %2: i valori ammessi vanno da 0 a 32767.")};
const i18n::CorePattern kTooLargeValue{"palette", QT_TRANSLATE_NOOP("palette", "troppo grande")};

} // namespace

std::string MapReadFailure::reason() const
{
    switch (kind) {
    case Kind::ValueTooLarge:
        return kMapValue(
            {std::to_string(lineNumber), value >= kNumberCeiling ? kTooLargeValue({}) : std::to_string(value)});
    case Kind::NotText:
        return NotTextReason(lineNumber);
    }
    return {};
}

MapReader::MapReader(const MapTableType& initial, MapLineNoticeHandler onNotice)
    : onNotice_(std::move(onNotice))
{
    result_.map = initial;
}

bool MapReader::feed(std::string_view bytes)
{
    lines_.feed(bytes, [this](std::int64_t n, const MapLineResult& line) { return store(n, line); });
    return !noteFailure();
}

bool MapReader::store(std::int64_t lineNumber, const MapLineResult& line)
{
    if (line.outcome == MapLineOutcome::Unreadable) {
        if (onNotice_)
            onNotice_({line.outcome, lineNumber});
        return true; // the line fills no entry
    }
    if (line.outcome == MapLineOutcome::FewerThanThree && onNotice_)
        onNotice_({line.outcome, lineNumber});
    // Fewer than three numbers leaves the preset 0 0 0: a black entry.
    for (std::int64_t v : line.values) {
        // Any one of the three values above 32767 refuses the file, and this line's entry is left
        // as it was.
        if (v > kMaxLoadedComponent) {
            result_.failure = MapReadFailure{MapReadFailure::Kind::ValueTooLarge, lineNumber, v};
            return false;
        }
    }
    result_.map.at(entryIndex_) = MapEntry{static_cast<std::int16_t>(line.values[0]),
                                           static_cast<std::int16_t>(line.values[1]),
                                           static_cast<std::int16_t>(line.values[2])};
    // Both counters stop at 256: entryIndex_ then stays on 256, so every usable line past the
    // 256th overwrites entry 256, and usableLines reports 256.
    if (result_.usableLines < kMapEntries)
        ++result_.usableLines;
    if (entryIndex_ < kMapEntries)
        ++entryIndex_;
    return true;
}

bool MapReader::noteFailure()
{
    // A failure that store recorded is kept; the control-byte stop only fills an empty slot.
    if (!result_.failure && lines_.notTextLine())
        result_.failure = MapReadFailure{MapReadFailure::Kind::NotText, *lines_.notTextLine(), 0};
    return result_.failure.has_value();
}

MapReadResult MapReader::finish()
{
    lines_.finish([this](std::int64_t n, const MapLineResult& line) { return store(n, line); });
    noteFailure();
    return result_;
}

MapReadResult ReadMapText(std::string_view text, const MapTableType& initial,
                          const MapLineNoticeHandler& onNotice)
{
    MapReader reader(initial, onNotice);
    reader.feed(text);
    return reader.finish();
}

} // namespace sfumatrix
