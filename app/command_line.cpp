#include "command_line.h"

#include <set>

namespace sfumatrix {

namespace {

const char* const kUsageLine = "Uso: sfumatrix [OPZIONE]... [FILE.map]...\n";

// The options every Qt program takes (QApplication's and the platforms'),
// with one dash or two: those that take the next argument as their value,
// and those that stand alone.
const std::set<std::string, std::less<>> kQtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "name", "title", "visual", "ncols", "cmap",
    "style", "stylesheet", "qmljsdebugger"};
const std::set<std::string, std::less<>> kQtOptionsAlone{"reverse", "widgetcount", "nograb", "dograb", "sync",
                                                         "testability"};

} // namespace

ProgramRequest ReadProgramArguments(const std::vector<std::string>& arguments)
{
    ProgramRequest request;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || argument.empty() || argument.front() != '-') {
            request.mapFiles.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            return ProgramRequest{ProgramRequest::Action::Help, {}, {}};
        } else if (argument == "--version") {
            return ProgramRequest{ProgramRequest::Action::Version, {}, {}};
        } else {
            return ProgramRequest{ProgramRequest::Action::WrongUsage, {}, argument};
        }
    }
    return request;
}

bool AsksOnlyForText(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        if (argument == "--")
            return false;
        if (argument == "--help" || argument == "--version")
            return true;
    }
    return false;
}

std::optional<std::string> FirstUnknownOption(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--")
            return std::nullopt;
        if (argument.empty() || argument.front() != '-')
            continue;
        if (argument == "--help" || argument == "--version")
            continue;
        std::string_view name(argument);
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const bool valueJoined = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        if (kQtOptionsWithValue.contains(name)) {
            if (!valueJoined)
                ++i; // its value
            continue;
        }
        if (!kQtOptionsAlone.contains(name))
            return argument;
    }
    return std::nullopt;
}

std::string ProgramHelpText()
{
    return std::string(kUsageLine)
        + "Avvia Sfumatrix e carica FILE.map, come farebbe \"Carica file *.map\".\n"
          "\n"
          "  --help      mostra questo aiuto ed esce\n"
          "  --version   mostra la versione ed esce\n"
          "  --          gli argomenti che seguono sono nomi di file, anche se\n"
          "              iniziano con un trattino\n"
          "\n"
          "Sono accettate anche le opzioni di Qt, per esempio -platform o -style.\n"
          "Per lavorare sulle mappe senza finestra: sfumatrix-map --help\n";
}

std::string ProgramVersionText() { return "sfumatrix 1.2\n"; }

std::string WrongUsageText(const std::string& option)
{
    return "sfumatrix: opzione non riconosciuta: " + option + "\n" + kUsageLine
        + "Per maggiori informazioni: sfumatrix --help\n";
}

} // namespace sfumatrix
