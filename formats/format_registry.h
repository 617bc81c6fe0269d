#pragma once

// Every file format a map goes in and out through, one row each. The window's
// dialogs, the batch tool and the help are driven from this table: adding a
// format is adding its row to FileFormats() (format_registry.cpp).

#include "named_gradient.h"
#include "png_strip.h"
#include "positioned_keys.h"

#include <cstddef>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix::formats {

// Imports are read whole into memory: a larger file is refused before reading.
inline constexpr std::size_t kMaxImportBytes = 64u << 20;

// The refusal of a file larger than kMaxImportBytes.
ImportFailure TooLargeToImport();

// What a writer is told besides the map, the keys and the name.
struct WriteOptions {
    int stripHeight = kDefaultStripHeight; // rows of a picture strip
};

// A writer in the shape every format file has: the map, the fewest positioned
// keys that give it exactly (a valid positioned list, first at entry 1, last at
// 256), the name the file carries. WriterOf<XText> makes it a row's writer.
using FormatText = std::string (*)(const MapTableType& map, std::span<const PositionedKey> keys,
                                   std::string_view name);

// One file format.
struct FileFormat {
    std::string_view name;                // lower-case id, as --from/--to take it: "gpl"
    std::string_view description;         // Italian, for dialogs: "Tavolozze di GIMP"
    std::vector<std::string_view> extensions; // lower case, no dot; the first is the one written
    // Cheap look at the head of the bytes; nullptr: known by extension only.
    bool (*looksLike)(std::string_view bytes) = nullptr;
    // Every gradient in the file, or its refusal.
    GradientsResult (*read)(std::string_view bytes) = nullptr;
    // For files that lean on files beside them (a flame naming a palette of
    // flam3's collection): the same reading, told the file's path (empty for
    // bytes without a file). Used instead of `read` when set.
    GradientsResult (*readAt)(std::string_view bytes, std::string_view path) = nullptr;
    // The file's bytes (binary formats too); nullptr: the format is only read.
    std::string (*write)(const MapTableType& map, std::span<const PositionedKey> keys, std::string_view name,
                         const WriteOptions& options) = nullptr;
    // Whether the writer draws the map through the keys; fitting them is the
    // costly part of a writing, skipped for writers that ignore them.
    bool writerUsesKeys = true;
    // For formats that cannot hold every map: nullopt when this one fits,
    // else the Italian reason it does not. nullptr: every map fits.
    std::optional<std::string> (*cannotHold)(const MapTableType& map) = nullptr;
    // Binary formats are read as they come; text formats without a leading
    // UTF-8 byte order mark, by their sniffer and their reader alike.
    bool binary = false;
    // For a sniffer that judges on little (a line of bare numbers): whether
    // the content alone, without this format's extension, is a whole
    // palette's evidence. nullptr: the sniffer looks for a mark of the
    // format's own, evidence enough.
    bool (*evidentAlone)(std::string_view bytes) = nullptr;
    // For a reader that skips what it cannot read (the .map's): whether it
    // reads these bytes whole. nullptr: a reading it accepts is whole.
    bool (*readsWhole)(std::string_view bytes) = nullptr;
    // Whether the writer keeps each segment's kind (SegmentKind) of the keys
    // it is given. Other writers that draw through keys are given keys of
    // the default kind that give the same map instead (WrittenBytes).
    bool holdsKinds = false;
};

template <FormatText text>
std::string WriterOf(const MapTableType& map, std::span<const PositionedKey> keys, std::string_view name,
                     const WriteOptions&)
{
    return text(map, keys, name);
}

// The rows in recognition order: the most specific content first, the .map
// (no mark of its own) last. Rows stay where they are for the whole run.
const std::vector<const FileFormat*>& FileFormats();

// Adds a row at run time (a format the program does not ship: the tests'),
// before the .map row, after every other. Not thread-safe: call it before
// any reading.
void AddFileFormat(FileFormat format);

// The row with this id, in any case; nullptr for none.
const FileFormat* FormatNamed(std::string_view name);

// The row one of whose extensions ends the path's file name, in any case;
// nullptr for another or no extension (".png" alone is a hidden file's name).
const FileFormat* FormatOfPath(std::string_view path);

// The first row whose sniffer takes the bytes; nullptr for none.
const FileFormat* FormatOfContent(std::string_view bytes);

// Whether some format's content alone, without an extension of its own,
// is evidence enough to read the bytes as a palette: a mark of the format's
// own, or a whole palette's evidence (evidentAlone). A file no extension
// claims is a palette file only then.
bool PaletteByContentAlone(std::string_view bytes);

// A file read in the format recognised for it.
struct RecognisedReading {
    const FileFormat* format = nullptr; // nullptr: no format recognised
    GradientsResult result;             // the reading (ReadAs), or its refusal
};

// Every place that picks a format for a file picks it here, in this order:
//  1. the format the extension names, when its reader accepts the bytes whole;
//  2. a format whose sniffer finds its own mark (or a whole palette's
//     evidence) in the content, when its reader accepts them;
//  3. with a palette's extension only: a format whose sniffer judges on one
//     line, when its reader accepts them; then the extension's reader
//     accepting them in part (a .map whose unreadable lines are skipped).
// So a file's extension wins unless its reader refuses; a sniffer judging on
// one line never outweighs a reader that takes the whole file; and content
// alone makes no palette of a file without some format's mark.
// When every reader refuses: the refusal of the format whose own mark the
// content bears, else the extension's, else that of a format the content's
// shape alone suggests, else UnrecognisedFormat().
RecognisedReading ReadRecognised(std::string_view bytes, std::string_view path);

// The format ReadRecognised reads the bytes in, or whose refusal it gives;
// nullptr when neither the content nor the extension tells.
const FileFormat* RecognisedFormat(std::string_view bytes, std::string_view path);

// Reads the bytes of the file at `path` (empty: bytes without a file) in the
// given format. A file over kMaxImportBytes is refused; a refusal carries the
// path as its fileName, as is a reading that runs out of memory. Gradients the file leaves unnamed take the file's name
// without its extension ("Senza nome" without a file), numbered " 2", " 3"...
// after the first when there are several.
GradientsResult ReadAs(const FileFormat& format, std::string_view bytes, std::string_view path);

// ReadRecognised's result.
GradientsResult ReadAnyFormat(std::string_view bytes, std::string_view path);

// The bytes of the map written in the format, which must have a writer.
// Passing keys is up to the caller (FitKeyColors(map, 0), or the keys the map
// was generated from); they matter only where writerUsesKeys. Keys with
// segments of other kinds than the default go only to a writer that holds
// kinds; any other drawing through keys gets FitKeyColors(map, 0).
std::string WrittenBytes(const FileFormat& format, const MapTableType& map, std::span<const PositionedKey> keys,
                         std::string_view name, const WriteOptions& options = {});

// Nothing when the format keeps every segment kind of the keys (or all are
// the default); else the Italian warning that the file keeps the map's
// colours but not the segments' interpolations.
std::optional<std::string> KindsNotHeld(const FileFormat& format, std::span<const PositionedKey> keys);

// "a, b o c": the items joined as Italian lists them.
std::string ItalianList(const std::vector<std::string>& items);

// The extensions of every row, each with its dot, in table order: ".gpl, .ggr, .png o .map".
std::string KnownExtensionsText(bool writtenOnly = false);

// The ids of the rows that write, in table order: "gpl, ggr, png o map".
std::string WritableFormatsText();

// The refusal of a file whose reading ran out of memory, naming the
// process's memory limit where it has one.
ImportFailure OutOfMemoryReading();

// The refusal of bytes whose format neither their content nor their extension tells.
ImportFailure UnrecognisedFormat();

} // namespace sfumatrix::formats
