#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sfumatrix {

// What the program's command line asks for, once Qt has taken its own
// options (-platform, -style, ...) out of it.
struct ProgramRequest {
    enum class Action { Run, Help, Version, WrongUsage };
    Action action = Action::Run;
    std::vector<std::string> mapFiles; // Run: the files to open, as given
    std::string wrongOption;           // WrongUsage: the option not understood
};

// --help and --version print and end; any other argument that begins with
// a dash is an unknown option, unless it follows "--", after which every
// argument is a file name.
ProgramRequest ReadProgramArguments(const std::vector<std::string>& arguments);

// Whether the arguments ask only for a text (help or version), which the
// program prints without starting its window or needing a display.
bool AsksOnlyForText(const std::vector<std::string>& arguments);

// The first argument before "--" that is an option neither of the program
// nor of Qt's (-platform, -style, ...), or nothing: told before Qt starts,
// so that a wrong option needs no display either.
std::optional<std::string> FirstUnknownOption(const std::vector<std::string>& arguments);

// The texts printed for --help and --version, and the short usage shown on
// standard error for a wrong option.
std::string ProgramHelpText();
std::string ProgramVersionText();
std::string WrongUsageText(const std::string& option);

} // namespace sfumatrix
