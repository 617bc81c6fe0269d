#pragma once

// Reading a list of key colours from text, as sfumatrix-map generate takes it.

#include "core_text.h"
#include "map_line_splitter.h"
#include "palette_state.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sfumatrix {

// A key colour's components are what the colour picker gives: 0..255.
inline constexpr std::int64_t kMaxKeyComponent = 255;

// The warning for a key list line with fewer than three numbers.
inline constexpr std::string_view kSkippedKeyLineWarning
    = QT_TRANSLATE_NOOP("palette", "la riga contiene meno di tre numeri e non è un colore chiave: viene saltata.");

// Why a key list cannot be used.
struct KeyListFailure {
    enum class Kind { ComponentTooLarge, TooManyKeys, TooFewKeys, NotText };
    Kind kind;
    std::int64_t lineNumber = 0; // 0 for TooFewKeys, which is about the whole list
    std::int64_t value = 0;      // ComponentTooLarge: the value; TooFewKeys: the keys found
    // Short Italian reason for the user, naming the line where it applies.
    std::string reason() const;
};

struct KeyListResult {
    std::array<KeyColor, kMaxKeyColors> keys{};
    int keyCount = 0;
    std::optional<KeyListFailure> failure;

    std::span<const KeyColor> keyColors() const
    {
        return std::span<const KeyColor>(keys.data(), static_cast<std::size_t>(keyCount));
    }
};

// Called with the number of each line skipped for having fewer than three numbers.
using SkippedKeyLineHandler = std::function<void(std::int64_t lineNumber)>;

// Streams a list of key colours, one per line, a chunk of bytes at a time.
// A line is read as a .map line is: its first three numbers are red, green
// and blue. Lines with fewer than three numbers are skipped. The list must
// hold 2..256 key colours with components 0..255; reading stops at the first
// line that breaks a rule, so memory stays bounded by the 256 keys.
class KeyListReader {
public:
    explicit KeyListReader(SkippedKeyLineHandler onSkipped = {});

    // False once the list has failed: stop feeding.
    bool feed(std::string_view bytes);
    KeyListResult finish();

private:
    bool store(std::int64_t lineNumber, const MapLineResult& line);
    bool noteFailure();

    KeyListResult result_;
    SkippedKeyLineHandler onSkipped_;
    MapLineSplitter lines_;
};

// Convenience for whole texts held in memory.
KeyListResult ReadKeyListText(std::string_view text, const SkippedKeyLineHandler& onSkipped = {});

} // namespace sfumatrix
