#pragma once

#include "language_choice.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix::cli {

// The tool's arguments with --lang taken out. --lang is global: it may stand
// before or after the command, as "--lang en" or "--lang=en", but not after
// "--", where every argument is an operand.
struct LanguageOption {
    std::vector<std::string_view> rest;
    std::optional<i18n::LanguageSetting> setting; // absent: the environment decides
    // What was wrong with --lang: missing, unknown or repeated; its value or "".
    enum class Problem { None, Missing, Unknown, Repeated } problem = Problem::None;
    std::string value;
};

LanguageOption TakeLanguageOption(std::span<const std::string_view> args);

} // namespace sfumatrix::cli
