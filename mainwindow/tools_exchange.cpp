// Importing palettes from other programs' files and exporting the map to them.

#include "main_window_tools.h"

#include "command_wiring.h"
#include "core_message_translation.h"
#include "color_value.h"
#include "dialogs.h"
#include "file_system.h"
#include "format_registry.h"
#include "key_list_editing.h"
#include "platform.h"
#include "positioned_keys.h"
#include "tool_host.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

namespace sfumatrix {

namespace {

// "Tutti i formati" first, then one filter per format of the table, in its
// order (the .map last); saving lists only the formats that write.
QList<FileFilter> ExchangeFilters(bool writing)
{
    QList<FileFilter> filters;
    QStringList all;
    for (const formats::FileFormat* format : formats::FileFormats()) {
        if (writing && !format->write)
            continue;
        QStringList patterns;
        for (std::string_view extension : format->extensions)
            patterns << QStringLiteral("*.") + QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
        const QString pattern = patterns.join(' ');
        filters.append({QStringLiteral("%1 (%2)").arg(i18n::TranslatedCoreMessage(format->description), pattern),
                        pattern});
        all << patterns;
    }
    all.removeDuplicates();
    filters.prepend(
        {QCoreApplication::translate("sfumatrix::Form1", "Tutti i formati (%1)").arg(all.join(' ')), all.join(' ')});
    return filters;
}

QString UnknownFormat()
{
    return QCoreApplication::translate("sfumatrix::Form1",
                                       "Il formato non si ricava dal nome del file: l'estensione deve essere %1.")
        .arg(i18n::TranslatedCoreMessage(formats::KnownExtensionsText(true)));
}

// What the chooser shows of each gradient of a file.
std::vector<GradientChoice> ChoicesOf(const std::vector<formats::NamedGradient>& gradients)
{
    std::vector<GradientChoice> choices;
    for (const formats::NamedGradient& gradient : gradients) {
        GradientChoice choice{i18n::ShownFileText(gradient.name), {}};
        for (int entry = 1; entry <= kMapEntries; ++entry)
            choice.colors.push_back(ColorValue(gradient.map(entry).R, gradient.map(entry).G, gradient.map(entry).B));
        choices.push_back(std::move(choice));
    }
    return choices;
}

// Whether the map may go to a file of a format that cannot hold it as it is:
// the user is asked, and nothing is written without a Yes.
bool MayExportAs(Platform& platform, const formats::FileFormat& format, const MapTableType& map, const QString& path)
{
    if (!format.cannotHold)
        return true;
    const std::optional<std::string> reason = format.cannotHold(map);
    if (!reason)
        return true;
    const QString question = QCoreApplication::translate("sfumatrix::Form1",
                                                         "Il file %1 non può tenere la mappa così com'è.\n%2\n"
                                                         "Esportarla lo stesso?");
    return platform.messageBox(Confirmation(question.arg(path, i18n::TranslatedCoreMessage(*reason)))) == MsgButton::Yes;
}

} // namespace

void MainWindowTools::buildExchangeTools()
{
    importAction = addCommand(host_, toolsMenu, tr("&Importa..."), this, &MainWindowTools::importFile);
    exportAction = addCommand(host_, toolsMenu, tr("Es&porta..."), this, &MainWindowTools::exportFile);
}

void MainWindowTools::importFile()
{
    const std::optional<QString> path = platform_.openFileName(ExchangeFilters(false));
    if (!path)
        return;
    const auto cannotImport = [&](const QString& reason) {
        platform_.messageBox(Failure(tr("Non è possibile importare il file %1.\n%2").arg(*path, reason)));
    };
    std::string bytes;
    const FileOutcome read = FileSystem::readSmallFile(*path, bytes, formats::kMaxImportBytes);
    if (!read.ok) {
        cannotImport(read.reason);
        return;
    }
    // In the extension's format when its reader takes the file, else by content.
    const formats::GradientsResult imported = formats::ReadAnyFormat(bytes, path->toStdString());
    if (imported.failure) {
        cannotImport(i18n::TranslatedCoreMessage(imported.failure->reason));
        return;
    }
    std::size_t chosen = 0;
    if (imported.gradients.size() > 1) {
        const std::optional<int> choice
            = dialogs_.chooseGradient(QFileInfo(*path).fileName(), ChoicesOf(imported.gradients));
        if (!choice || *choice < 0 || static_cast<std::size_t>(*choice) >= imported.gradients.size())
            return;
        chosen = static_cast<std::size_t>(*choice);
    }
    // Read whole, accepted and chosen: only now does anything change.
    host_.nameStep(tr("importazione di %1").arg(QFileInfo(*path).fileName()));
    const formats::NamedGradient& gradient = imported.gradients[chosen];
    if (!gradient.evenKeys.empty()) {
        SetEvenKeys(state_, gradient.evenKeys);
        host_.showReplacedKeyList();
    } else if (!gradient.keys.empty()) {
        SetPositionedKeys(state_, gradient.keys); // the file's own segments, with their kinds
        host_.showReplacedKeyList();
    } else {
        state_.MapTable = gradient.map;
        // A gradient evaluated from fractions is rounded: within 1 takes far fewer keys.
        host_.applyExactSynthesis(gradient.synthesisTolerance);
    }
    if (!imported.warnings.empty()) {
        QStringList warnings;
        for (const std::string& warning : imported.warnings)
            warnings << i18n::TranslatedCoreMessage(warning);
        platform_.messageBox(Information(tr("File %1 importato.\n%2").arg(*path, warnings.join('\n'))));
    }
}

void MainWindowTools::exportFile()
{
    // As saving: a map exists once generated or loaded.
    if (!host_.holdsMap()) {
        platform_.messageBox(Refusal(tr(
            "Non è possibile esportare la mappa se non vengono selezionati almeno 2 colori e generato il file "
            "*.map, o caricato un file *.map.")));
        return;
    }
    const std::optional<QString> path = platform_.saveFileName(ExchangeFilters(true));
    if (!path)
        return;
    const auto cannotExport = [&](const QString& reason) {
        platform_.messageBox(Failure(tr("Non è possibile esportare il file %1.\n%2").arg(*path, reason)));
    };
    const formats::FileFormat* format = formats::FormatOfPath(path->toStdString());
    if (format == nullptr || !format->write) {
        cannotExport(UnknownFormat());
        return;
    }
    if (!MayExportAs(platform_, *format, state_.MapTable, *path))
        return;
    // Only a writer that draws the map through keys gets them.
    const std::vector<PositionedKey> keys = format->writerUsesKeys ? GradientKeysOf(state_) : std::vector<PositionedKey>{};
    const std::string name = QFileInfo(*path).completeBaseName().toStdString();
    const FileOutcome written = FileSystem::writeAtomically(
        *path, formats::WrittenBytes(*format, state_.MapTable, keys, name.empty() ? "Sfumatrix" : name,
                                     {.stripHeight = 32}));
    if (!written.ok) {
        cannotExport(written.reason);
        return;
    }
    // A format without segment kinds keeps the map's colours only: say so.
    const std::optional<std::string> lost = formats::KindsNotHeld(*format, PositionedKeysOf(state_));
    platform_.messageBox(Information(tr("File %1 esportato con successo.").arg(*path)
                                     + (lost ? QStringLiteral("\n") + i18n::TranslatedCoreMessage(*lost) : QString())));
}

} // namespace sfumatrix
