#pragma once

// Loading a .map file into the map table, and what the user is told about
// lines that do not read.

#include "map_line_parser.h"
#include "map_line_splitter.h"
#include "palette_state.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sfumatrix {

// Largest component a loaded file may hold (a 16-bit signed word).
inline constexpr std::int64_t kMaxLoadedComponent = 32767;

// A line the reader tells the user about and goes on: fewer than three
// numbers (the entry becomes 0 0 0), or numbers that do not read (skipped).
struct MapLineNotice {
    MapLineOutcome outcome;
    std::int64_t lineNumber;
};
using MapLineNoticeHandler = std::function<void(const MapLineNotice&)>;

// Why a file cannot be loaded at all.
struct MapReadFailure {
    enum class Kind { ValueTooLarge, NotText };
    Kind kind;
    std::int64_t lineNumber = 0;
    std::int64_t value = 0;
    // Short Italian reason for the user, naming the line where it applies.
    std::string reason() const;
};

struct MapReadResult {
    MapTableType map;
    // Usable lines read (each filled an entry), at most 256 counted.
    int usableLines = 0;
    std::optional<MapReadFailure> failure;
};

// Streams a .map file into a map, a chunk of bytes at a time, in constant
// memory whatever the length of the file or of a line. Lines end with CR LF,
// LF or CR alone; a last line without a line end counts. Usable lines fill
// the entries from 1 on; after the 256th, each further one replaces entry
// 256. Entries the file does not reach keep their values from `initial`.
class MapReader {
public:
    MapReader(const MapTableType& initial, MapLineNoticeHandler onNotice);

    // False once the file has failed: stop feeding.
    bool feed(std::string_view bytes);
    MapReadResult finish();

private:
    bool store(std::int64_t lineNumber, const MapLineResult& line);
    bool noteFailure();

    MapReadResult result_;
    MapLineNoticeHandler onNotice_;
    MapLineSplitter lines_;
    int entryIndex_ = 1;
};

// Convenience for whole texts held in memory (tests, small files).
MapReadResult ReadMapText(std::string_view text, const MapTableType& initial = {},
                          const MapLineNoticeHandler& onNotice = {});

} // namespace sfumatrix
