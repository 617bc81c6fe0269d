#pragma once

#include <cstdint>
#include <string_view>

namespace sfumatrix::formats {

// Walks the lines of a text in place, without copying them: lines end with
// CR LF, LF or CR alone, and a last line without a line end counts. A file of
// millions of short lines then costs no memory per line.
class TextLineCursor {
public:
    explicit TextLineCursor(std::string_view text) : rest_(text) {}

    // The next line, without its line end; false once the text is used up.
    bool next(std::string_view& line)
    {
        if (rest_.empty())
            return false;
        const std::size_t end = rest_.find_first_of("\r\n");
        line = rest_.substr(0, end);
        ++lineNumber_;
        if (end == std::string_view::npos) {
            rest_ = {};
        } else {
            const bool crLf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
            rest_.remove_prefix(end + (crLf ? 2 : 1));
        }
        return true;
    }

    // The number of the line `next` gave last, from 1.
    std::int64_t lineNumber() const { return lineNumber_; }

private:
    std::string_view rest_;
    std::int64_t lineNumber_ = 0;
};

} // namespace sfumatrix::formats
