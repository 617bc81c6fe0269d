#include "commands.h"

#include "command_io.h"
#include "diagnostics.h"
#include "file_io.h"
#include "palette_input.h"
#include "safe_file_name.h"
#include "shown_text.h"
#include "tool_text.h"


#include "format_registry.h"
#include "map_reader.h"
#include "positioned_keys.h"

#include <filesystem>
#include <optional>
#include <string>

namespace sfumatrix::cli {

namespace {

using formats::FileFormat;
using formats::GradientsResult;
using formats::NamedGradient;

// The name a single written file carries: the output's file name without its
// extension, else the input's, else the program's.
std::string PaletteName(const ConvertCommand& command)
{
    for (const std::string& path : {command.output, command.input}) {
        if (path == kStandardInputName)
            continue;
        std::string name = path.substr(path.find_last_of('/') + 1);
        const std::size_t dot = name.find_last_of('.');
        if (dot != std::string::npos && dot > 0)
            name.resize(dot);
        if (!name.empty())
            return name;
    }
    return "Sfumatrix";
}

// A gradient's keys: an evenly spaced list keeps its keys where its
// generation puts them; a map gets the fewest keys that give it back exactly.
std::vector<PositionedKey> KeysOf(const NamedGradient& gradient)
{
    if (!gradient.evenKeys.empty())
        return KeyEntriesOfEvenList(gradient.evenKeys);
    return FitKeyColors(gradient.map, 0);
}

std::string OutputBytes(const ConvertCommand& command, const NamedGradient& gradient, std::string_view name)
{
    // Fitting keys is the costly part: only for writers that draw through them.
    const std::vector<PositionedKey> keys = command.to->writerUsesKeys ? KeysOf(gradient) : std::vector<PositionedKey>{};
    return formats::WrittenBytes(*command.to, gradient.map, keys, name, {.stripHeight = command.height});
}

// Whether the output format can hold the gradient's map, or --force says to
// write it anyway; reports the refusal.
bool MayWrite(const ConvertCommand& command, const NamedGradient& gradient, const std::string& where)
{
    if (command.force || !command.to->cannotHold)
        return true;
    const std::optional<std::string> reason = command.to->cannotHold(gradient.map);
    if (!reason)
        return true;
    ReportError(where, 0, Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "%1 Con --force si scrive lo stesso."), {CoreText(*reason)}));
    return false;
}

// The gradient --index or --name picks, the first without either; nullptr
// when there is none such (reported).
const NamedGradient* Picked(const ConvertCommand& command, const std::vector<NamedGradient>& gradients)
{
    if (command.index) {
        if (*command.index <= static_cast<std::int64_t>(gradients.size()))
            return &gradients[static_cast<std::size_t>(*command.index - 1)];
        ReportError(command.input, 0,
                    Tr(gradients.size() == 1 ? QT_TRANSLATE_NOOP("sfumatrix-map", "il file contiene %1 gradiente, non c'è il numero %2.")
                                             : QT_TRANSLATE_NOOP("sfumatrix-map", "il file contiene %1 gradienti, non c'è il numero %2."),
                       {std::to_string(gradients.size()), std::to_string(*command.index)}));
        return nullptr;
    }
    if (command.name) {
        for (const NamedGradient& gradient : gradients)
            if (gradient.name == *command.name)
                return &gradient;
        ReportError(command.input, 0, Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "il file non contiene un gradiente di nome \"%1\"."), {*command.name}));
        return nullptr;
    }
    return &gradients.front();
}

int WriteAll(const ConvertCommand& command, const std::vector<NamedGradient>& gradients)
{
    const std::filesystem::path folder(command.output);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        ReportError(command.output, 0, Tr(QT_TRANSLATE_NOOP("sfumatrix-map", "la cartella non esiste.")));
        return kExitBadInput;
    }
    bool allFit = true;
    for (const NamedGradient& gradient : gradients)
        allFit = MayWrite(command, gradient, command.input + " (" + gradient.name + ")") && allFit;
    if (!allFit)
        return kExitBadInput;
    NameTaker names(folder, command.to->extensions.front());
    for (std::size_t i = 0; i < gradients.size(); ++i) {
        const NamedGradient& gradient = gradients[i];
        const NameTaker::Written written
            = names.write(SafeFileStem(gradient.name, i + 1), OutputBytes(command, gradient, gradient.name));
        if (written.error != 0) {
            ReportError(command.output, 0, WriteFailure(written.error).message);
            return kExitBadInput;
        }
    }
    return kExitSuccess;
}

} // namespace

int RunConvert(const ConvertCommand& command)
{
    const std::optional<std::vector<NamedGradient>> gradients = ReadGradients(command.input, command.from);
    if (!gradients)
        return kExitBadInput;
    if (command.all)
        return WriteAll(command, *gradients);
    const NamedGradient* gradient = Picked(command, *gradients);
    if (gradient == nullptr || !MayWrite(command, *gradient, command.output))
        return kExitBadInput;
    const std::string bytes = OutputBytes(command, *gradient, PaletteName(command));
    // Bytes with a NUL (a PNG strip, a Photoshop file) are no text for a terminal.
    return Deliver(command.output, bytes,
                   bytes.find('\0') == std::string::npos ? OutputContent::Text : OutputContent::Binary);
}

int RunGradients(const GradientsCommand& command)
{
    const std::optional<std::vector<NamedGradient>> gradients = ReadGradients(command.input, nullptr);
    if (!gradients)
        return kExitBadInput;
    std::string text;
    for (std::size_t i = 0; i < gradients->size(); ++i) {
        text += std::to_string(i + 1) + '\t';
        // One line each, and nothing a terminal would obey: a tab, a line end
        // or an escape sequence inside a name shows escaped.
        text += i18n::ShownText((*gradients)[i].name);
        text += '\n';
    }
    return Deliver(std::nullopt, text);
}

} // namespace sfumatrix::cli
