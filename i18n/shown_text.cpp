#include "shown_text.h"

namespace sfumatrix::i18n {
namespace {

bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

// The length of the valid, showable UTF-8 character at bytes[at], or 0 when
// its first byte has to be escaped.
std::size_t ShowableLength(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const std::size_t left = bytes.size() - at;
    const unsigned char c = byte(0);
    if (c < 0x80)
        return c < 0x20 || c == 0x7F ? 0 : 1;
    // The second byte's range depends on the first, which rules out overlong
    // forms, surrogates and anything past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (InRange(c, 0xC2, 0xDF)) {
        length = 2;
        if (c == 0xC2)
            low = 0xA0; // U+0080..U+009F are the C1 controls
    } else if (InRange(c, 0xE0, 0xEF)) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (InRange(c, 0xF0, 0xF4)) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || !InRange(byte(1), low, high))
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!InRange(byte(i), 0x80, 0xBF))
            return 0;
    return length;
}

} // namespace

std::string ShownText(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = ShowableLength(bytes, at);
        if (length > 0) {
            text.append(bytes.substr(at, length));
            at += length;
            continue;
        }
        const auto c = static_cast<unsigned char>(bytes[at]);
        text += "\\x";
        text += kHex[c >> 4];
        text += kHex[c & 0xF];
        ++at;
    }
    return text;
}

bool IsShownAsIs(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = ShowableLength(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

} // namespace sfumatrix::i18n
