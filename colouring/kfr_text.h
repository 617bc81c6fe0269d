#pragma once

// The text layer of a .kfr file, shared by the readers of its colour
// settings and of its location: "Key: value" lines, CR LF or LF, the first
// occurrence of a key winning, and the numbers written in its values.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sfumatrix::colouring {

// A value found for a key: its text without surrounding blanks and its line
// (from 1).
struct KfrValue {
    std::string_view text;
    std::int64_t line = 0;
};

// The values of the keys `names` in `bytes`, each from the key's first line;
// absent keys stay empty.
template <std::size_t N>
std::array<std::optional<KfrValue>, N> KfrValues(std::string_view bytes, const std::array<std::string_view, N>& names);

// `text` without blanks (spaces, tabs) at either end.
std::string_view TrimmedKfrText(std::string_view text);

// The whole text as a decimal whole number, an optional sign first.
std::optional<std::int64_t> KfrWholeNumber(std::string_view text);

// The whole text as a finite decimal number, an optional sign first.
std::optional<double> KfrFiniteNumber(std::string_view text);

// One "Key: value" line after another: calls `take(key, value, line)`.
void WalkKfrLines(std::string_view bytes, void (*take)(void*, std::string_view, std::string_view, std::int64_t),
                  void* context);

template <std::size_t N>
std::array<std::optional<KfrValue>, N> KfrValues(std::string_view bytes, const std::array<std::string_view, N>& names)
{
    struct Context {
        const std::array<std::string_view, N>& names;
        std::array<std::optional<KfrValue>, N> values{};
    } context{names};
    WalkKfrLines(
        bytes,
        [](void* c, std::string_view key, std::string_view value, std::int64_t line) {
            auto& ctx = *static_cast<Context*>(c);
            for (std::size_t k = 0; k < N; ++k)
                if (key == ctx.names[k] && !ctx.values[k])
                    ctx.values[k] = KfrValue{value, line};
        },
        &context);
    return context.values;
}

} // namespace sfumatrix::colouring
