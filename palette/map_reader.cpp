#include "map_reader.h"

namespace sfumatrix {

std::string MapReadFailure::reason() const
{
    switch (kind) {
    case Kind::ValueTooLarge:
        return "La riga " + std::to_string(lineNumber) + " contiene il valore "
            + (value >= kNumberCeiling ? std::string("troppo grande") : std::to_string(value))
            + ": i valori ammessi vanno da 0 a 32767.";
    case Kind::NotText:
        return "La riga " + std::to_string(lineNumber)
            + " contiene byte nulli: il file non è un file di testo (forse è binario o in formato "
              "UTF-16).";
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
    for (char c : bytes) {
        if (result_.failure)
            return false;
        if (c == '\r') {
            endLine();
            afterCR_ = true;
        } else if (c == '\n') {
            if (!afterCR_)
                endLine();
            afterCR_ = false;
        } else {
            afterCR_ = false;
            if (!lineOpen_) {
                lineOpen_ = true;
                ++lineNumber_;
            }
            if (c == '\0') {
                result_.failure = MapReadFailure{MapReadFailure::Kind::NotText, lineNumber_, 0};
                return false;
            }
            scanner_.add(c);
        }
    }
    return !result_.failure;
}

void MapReader::endLine()
{
    if (!lineOpen_)
        ++lineNumber_; // an empty line
    lineOpen_ = false;
    store(scanner_.finish());
}

void MapReader::store(const MapLineResult& line)
{
    if (line.outcome == MapLineOutcome::Unreadable) {
        if (onNotice_)
            onNotice_({line.outcome, lineNumber_});
        return; // the line fills no entry
    }
    if (line.outcome == MapLineOutcome::FewerThanThree && onNotice_)
        onNotice_({line.outcome, lineNumber_});
    // Fewer than three numbers leaves the preset 0 0 0: a black entry.
    for (std::int64_t v : line.values) {
        if (v > kMaxLoadedComponent) {
            result_.failure = MapReadFailure{MapReadFailure::Kind::ValueTooLarge, lineNumber_, v};
            return;
        }
    }
    result_.map.at(entryIndex_) = MapEntry{static_cast<std::int16_t>(line.values[0]),
                                           static_cast<std::int16_t>(line.values[1]),
                                           static_cast<std::int16_t>(line.values[2])};
    if (result_.usableLines < kMapEntries)
        ++result_.usableLines;
    if (entryIndex_ < kMapEntries)
        ++entryIndex_;
}

MapReadResult MapReader::finish()
{
    if (!result_.failure && lineOpen_)
        endLine(); // a last line without a line end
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
