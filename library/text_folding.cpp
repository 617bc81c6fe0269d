#include "text_folding.h"

namespace sfumatrix::library {

std::string FoldedCase(std::string_view text)
{
    std::string folded(text);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(folded[i]);
        if (c >= 'A' && c <= 'Z') {
            folded[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < folded.size()) {
            // Only a continuation byte belongs to the letter; anything else
            // after a stray lead byte is a character of its own.
            const unsigned char next = static_cast<unsigned char>(folded[i + 1]);
            if (next < 0x80 || next > 0xBF)
                continue;
            if (next <= 0x9E && next != 0x97) // 0x97: ×, no letter
                folded[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return folded;
}

} // namespace sfumatrix::library
