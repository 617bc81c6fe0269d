// What the commands' parsers share: options split from operands, values read, usage errors worded.
#pragma once

#include "commands.h"
#include "tool_text.h"

#include "format_registry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix::cli {

// The problem as a usage error, pointing to --help.
UsageError Usage(std::string problem);

// The options of the command that take a value, and where each one goes.
struct ValueOption {
    std::string_view name;
    std::optional<std::string>* target;
    const char* value = QT_TRANSLATE_NOOP("sfumatrix-map", "il nome del file"); // what is missing when it has no value
};

// The options of the command that take no value, and the switch each sets.
struct FlagOption {
    std::string_view name;
    bool* target;
};

// Splits a command's arguments into option values and operands. Options may
// stand anywhere; "--" ends them, and a lone "-" is an operand.
std::optional<UsageError> SplitArguments(std::string_view command, Arguments args,
                                         std::span<const ValueOption> options, std::vector<std::string>& operands,
                                         std::span<const FlagOption> flags = {});

// Reads one option's value into `target`, or says what was wrong with it.
template <typename Value, typename Reader>
std::optional<UsageError> ReadOption(const std::optional<std::string>& text, std::string_view name,
                                     std::string_view expected, Reader read, Value& target)
{
    if (!text)
        return std::nullopt;
    const auto value = read(*text);
    if (!value)
        return Usage(
            Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "valore non valido '%1' per %2 (%3)"), {*text, name, expected}));
    target = static_cast<Value>(*value);
    return std::nullopt;
}

// A seed: "0".."18446744073709551615", digits only.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

// The format --from names; nullptr with no --from (the file's content and
// extension will tell).
std::optional<UsageError> InputFormat(const std::optional<std::string>& option, const formats::FileFormat*& format);

} // namespace sfumatrix::cli
