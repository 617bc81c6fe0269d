#pragma once

// Binary files read field by field, and the refusal that names the byte where one falls short.

#include <bit>

#include "core_text.h"
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace sfumatrix::formats {

// Why a binary file is refused: the byte where reading failed and an Italian
// sentence that names it.
class ByteFormatError : public std::runtime_error {
public:
    ByteFormatError(std::size_t offset, std::string reason)
        : std::runtime_error(reason), offset_(offset), reason_(std::move(reason))
    {
    }
    std::size_t offset() const { return offset_; }
    // The whole reason: what() stops at a NUL a quoted name may hold.
    const std::string& reason() const { return reason_; }

private:
    std::size_t offset_;
    std::string reason_;
};

inline const i18n::CorePattern kFileEndsInField{
    "formats",
    QT_TRANSLATE_NOOP("formats", "Il file finisce al byte %1, a metà di un campo: servono %2 byte e ne restano %3.")};

// Big-endian fields read from the front of a file; every read checks first
// that the bytes are there, so no length taken from the file is trusted.
class BigEndianReader {
public:
    explicit BigEndianReader(std::string_view bytes, std::size_t offset = 0) : bytes_(bytes), offset_(offset) {}

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }

    void need(std::size_t count) const
    {
        if (count > remaining())
            throw ByteFormatError(offset_, kFileEndsInField({std::to_string(offset_), std::to_string(count),
                                                             std::to_string(remaining())}));
    }

    std::string_view bytes(std::size_t count)
    {
        need(count);
        const std::string_view taken = bytes_.substr(offset_, count);
        offset_ += count;
        return taken;
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(bytes(1).front()); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(Unsigned(bytes(2))); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(Unsigned(bytes(4))); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    double f64() { return std::bit_cast<double>(Unsigned(bytes(8))); }

private:
    static std::uint64_t Unsigned(std::string_view b)
    {
        std::uint64_t value = 0;
        for (char c : b)
            value = (value << 8) | static_cast<std::uint8_t>(c);
        return value;
    }

    std::string_view bytes_;
    std::size_t offset_;
};

} // namespace sfumatrix::formats
