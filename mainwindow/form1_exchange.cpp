// Importing palettes from other programs' files and exporting the map to them.

#include "form1.h"

#include "file_system.h"
#include "key_list_editing.h"
#include "palette_formats.h"
#include "platform.h"
#include "positioned_keys.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace sfumatrix {

namespace {

QList<FileFilter> ExchangeFilters()
{
    return {{QStringLiteral("Tutti i formati (*.gpl *.ggr *.png *.map)"), QStringLiteral("*.gpl *.ggr *.png *.map")},
            {QStringLiteral("Tavolozze di GIMP (*.gpl)"), QStringLiteral("*.gpl")},
            {QStringLiteral("Gradienti di GIMP (*.ggr)"), QStringLiteral("*.ggr")},
            {QStringLiteral("Immagini PNG (*.png)"), QStringLiteral("*.png")},
            {QStringLiteral("File mappe (*.map)"), QStringLiteral("*.map")}};
}

const QString kUnknownFormat = QStringLiteral(
    "Il formato non si ricava dal nome del file: l'estensione deve essere .gpl, .ggr, .png o .map.");

} // namespace

void Form1::buildExchangeTools()
{
    Importa = Strumenti->addAction(QStringLiteral("&Importa..."), this,
                                   [this] { runCommand([this] { Importa_Click(); }); });
    Esporta = Strumenti->addAction(QStringLiteral("Es&porta..."), this,
                                   [this] { runCommand([this] { Esporta_Click(); }); });
}

void Form1::Importa_Click()
{
    const std::optional<QString> path = platform_.openFileName(ExchangeFilters());
    if (!path)
        return;
    const auto cannotImport = [&](const QString& reason) {
        platform_.messageBox(Failure(QStringLiteral("Non è possibile importare il file %1.\n%2").arg(*path, reason)));
    };
    const std::optional<formats::Format> format = formats::FormatOfPath(path->toStdString());
    if (!format) {
        cannotImport(kUnknownFormat);
        return;
    }
    std::string bytes;
    const FileOutcome read = FileSystem::readSmallFile(*path, bytes, formats::kMaxImportBytes);
    if (!read.ok) {
        cannotImport(read.reason);
        return;
    }
    const formats::ImportResult imported = formats::ImportPalette(*format, bytes);
    if (imported.failure) {
        cannotImport(QString::fromStdString(imported.failure->reason));
        return;
    }
    // Read whole and accepted: only now does anything change.
    nameStep(QStringLiteral("importazione di %1").arg(QFileInfo(*path).fileName()));
    const formats::ImportedPalette& palette = *imported.palette;
    if (palette.kind == formats::ImportedPalette::Kind::EvenKeys) {
        SetEvenKeys(state_, palette.keys);
        showReplacedKeyList();
        return;
    }
    state_.MapTable = palette.map;
    // A gradient's colours are rounded from fractions: within 1 takes far fewer keys.
    applyExactSynthesis(*format == formats::Format::Ggr ? 1 : 0);
}

void Form1::Esporta_Click()
{
    // As saving: a map exists once generated or loaded.
    if (state_.MapGenerated != kTrue && listing_ != Listing::LoadedMap) {
        platform_.messageBox(Refusal(QStringLiteral(
            "Non è possibile esportare la mappa se non vengono selezionati almeno 2 colori e generato il file "
            "*.map, o caricato un file *.map.")));
        return;
    }
    const std::optional<QString> path = platform_.saveFileName(ExchangeFilters());
    if (!path)
        return;
    const auto cannotExport = [&](const QString& reason) {
        platform_.messageBox(Failure(QStringLiteral("Non è possibile esportare il file %1.\n%2").arg(*path, reason)));
    };
    const std::optional<formats::Format> format = formats::FormatOfPath(path->toStdString());
    if (!format) {
        cannotExport(kUnknownFormat);
        return;
    }
    // Only a gradient is drawn through keys.
    const std::vector<PositionedKey> keys
        = *format == formats::Format::Ggr ? GradientKeysOf(state_) : std::vector<PositionedKey>{};
    const std::string name = QFileInfo(*path).completeBaseName().toStdString();
    const FileOutcome written = FileSystem::writeAtomically(
        *path, formats::ExportedBytes(*format, state_.MapTable, keys, name.empty() ? "Sfumatrix" : name, 32));
    if (!written.ok) {
        cannotExport(written.reason);
        return;
    }
    platform_.messageBox(Information(QStringLiteral("File %1 esportato con successo.").arg(*path)));
}

} // namespace sfumatrix
