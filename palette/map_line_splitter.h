#pragma once

#include "map_line_parser.h"
#include "quick_line_reading.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sfumatrix {

// Splits a stream of bytes into the lines of a .map-style text and reads each
// line with MapLineScanner, a chunk at a time, in constant memory whatever
// the length of the text or of a line. Lines end with CR LF, LF or CR alone;
// a last line without a line end counts once finish() is called. Lines are
// numbered from 1, empty lines included. A NUL or another control byte means
// the bytes are not text (binary, UTF-16): reading stops at it.
//
// Both the .map reader and the key list reader sit on this, so the two read
// lines by exactly the same rules.
class MapLineSplitter {
public:
    // Calls onLine(lineNumber, const MapLineResult&) for each line it ends;
    // the handler returns false to stop the reading. Returns false once the
    // reading has stopped, for either reason: stop feeding.
    template <typename OnLine>
    bool feed(std::string_view bytes, OnLine&& onLine)
    {
        const char* p = bytes.data();
        const char* const end = p + bytes.size();
        while (p < end) {
            if (stopped_)
                return false;
            if (!lineOpen_ && !(afterCR_ && *p == '\n')) {
                // A line starts here: most lines lie whole in the bytes at
                // hand and take the quick way.
                MapLineResult line;
                const char* lineEnd = nullptr;
#if defined(__SSE2__)
                if (end - p >= quick_lines::kShortLineBytesAtHand)
                    lineEnd = quick_lines::ReadShortLine(p, line);
#endif
                if (lineEnd == nullptr)
                    lineEnd = quick_lines::ReadWholeLine(p, end, line);
                if (lineEnd != nullptr) {
                    afterCR_ = *lineEnd == '\r';
                    p = lineEnd + 1;
                    if (!onLine(++lineNumber_, line))
                        stopped_ = true;
                    continue;
                }
            }
            if (lineOpen_ && scanner_.complete()) {
                // The rest of a line after its third number only has to be
                // searched for its end (and for bytes that are not text).
                while (p < end && static_cast<unsigned char>(*p) >= 0x20)
                    ++p;
                if (p == end)
                    break;
            }
            const char c = *p++;
            if (c == '\r') {
                endLine(onLine);
                afterCR_ = true;
            } else if (c == '\n') {
                if (!afterCR_)
                    endLine(onLine);
                afterCR_ = false;
            } else {
                afterCR_ = false;
                if (!lineOpen_) {
                    lineOpen_ = true;
                    ++lineNumber_;
                }
                if (IsNotText(c)) {
                    notTextLine_ = lineNumber_;
                    stopped_ = true;
                    return false;
                }
                scanner_.add(c);
            }
        }
        return !stopped_;
    }

    // Control bytes other than tab, vertical tab and form feed (NUL first of
    // all) do not occur in text: binary data, or UTF-16.
    static bool IsNotText(char c) { return quick_lines::IsNotText(c); }

    // Ends a last line that has no line end, unless the reading has stopped.
    template <typename OnLine>
    void finish(OnLine&& onLine)
    {
        if (!stopped_ && lineOpen_)
            endLine(onLine);
    }

    bool stopped() const { return stopped_; }
    // The line that held a byte that is not text, if the reading stopped on one.
    std::optional<std::int64_t> notTextLine() const { return notTextLine_; }

private:
    template <typename OnLine>
    void endLine(OnLine& onLine)
    {
        if (!lineOpen_)
            ++lineNumber_; // an empty line
        lineOpen_ = false;
        if (!onLine(lineNumber_, scanner_.finish()))
            stopped_ = true;
    }

    MapLineScanner scanner_;
    std::int64_t lineNumber_ = 0;
    bool lineOpen_ = false;
    bool afterCR_ = false;
    bool stopped_ = false;
    std::optional<std::int64_t> notTextLine_;
};

// Why bytes that are not text are refused, naming the line.
std::string NotTextReason(std::int64_t lineNumber);

} // namespace sfumatrix
