// What the commands' parsers share: options split from operands, values read, usage errors worded.
#include "command_options.h"

#include <charconv>

namespace sfumatrix::cli {

namespace {

// Joins the name of every registered format into one list, which the --from error message shows.
std::string AllFormatIds()
{
    std::vector<std::string> ids;
    for (const formats::FileFormat* format : formats::FileFormats())
        ids.emplace_back(format->name);
    return formats::ItalianList(ids);
}

} // namespace

UsageError Usage(std::string problem)
{
    return UsageError{Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "%1; 'sfumatrix-map --help' mostra l'uso."), {problem})};
}

std::optional<UsageError> SplitArguments(std::string_view command, Arguments args,
                                         std::span<const ValueOption> options, std::vector<std::string>& operands,
                                         std::span<const FlagOption> flags)
{
    bool optionsEnded = false;
    // Example: with "-o" as a value option, {"-o", "out.map", "in.map"} sets the "-o" target to
    // "out.map", skips past it, and keeps "in.map" as the one operand.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is tested before the leading-dash test, because it also starts with '-'.
        // After "--", even "--from" is an operand.
        if (optionsEnded || arg == kStandardInputName || !arg.starts_with('-')) {
            operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Flags are matched before value options. If a name appears twice in one list, the last
        // match wins.
        const FlagOption* flag = nullptr;
        for (const FlagOption& candidate : flags)
            if (candidate.name == arg)
                flag = &candidate;
        if (flag != nullptr) {
            // A switch that is already true counts as repeated, so every flag target must start
            // out false.
            if (*flag->target)
                return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "l'opzione %1 è ripetuta"), {arg}));
            *flag->target = true;
            continue;
        }
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : options)
            if (candidate.name == arg)
                option = &candidate;
        if (option == nullptr)
            return Usage(
                Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "opzione sconosciuta '%1' per il comando %2"), {arg, command}));
        // A value option whose target already holds a value is repeated, so every target must
        // start out empty.
        if (option->target->has_value())
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "l'opzione %1 è ripetuta"), {arg}));
        if (i + 1 == args.size())
            return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "manca %1 dopo %2"), {Tr(option->value), arg}));
        *option->target = std::string(args[++i]);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> ParseSeed(std::string_view text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses text with trailing characters ("12x" stops before the end), a sign ("-1" or "+1",
    // which from_chars does not take for an unsigned type), and anything above the 64-bit range
    // ("18446744073709551616" gives result_out_of_range).
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<UsageError> InputFormat(const std::optional<std::string>& option, const formats::FileFormat*& format)
{
    if (!option)
        return std::nullopt;
    // Without --from, `format` is left as the caller set it.
    format = formats::FormatNamed(*option);
    if (format == nullptr)
        return Usage(Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "formato sconosciuto '%1' per --from (%2)"),
                        {*option, CoreText(AllFormatIds())}));
    return std::nullopt;
}

} // namespace sfumatrix::cli
