// Saving the map as a .map file, and loading one with its key colours.

#include "form1.h"

#include "color_value.h"
#include "core_message_translation.h"
#include "file_system.h"
#include "key_synthesis.h"
#include "listing_text.h"
#include "map_file_format.h"
#include "main_window_tools.h"
#include "map_reader.h"
#include "picture_box.h"
#include "platform.h"

#include <QCoreApplication>
#include <QDir>

namespace sfumatrix {

namespace {

// Reading pauses to repaint the window after this many bytes.
constexpr std::int64_t kBytesBetweenRepaints = 32 * 1024 * 1024;

QString CannotSave(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("sfumatrix::Form1", "Non è possibile salvare il file %1.\n%2")
        .arg(path, reason);
}

QString CannotLoad(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("sfumatrix::Form1", "Non è possibile caricare il file %1.\n%2")
        .arg(path, reason);
}

} // namespace

void Form1::Command3_Click()
{
    if (state_.NextKeyIndex <= 2 || state_.MapGenerated != kTrue) {
        platform_.messageBox(Refusal(tr(
            "Non è possibile salvare il file *.map se non vengono selezionati almeno 2 colori e generato il file "
            "*.map.")));
        return;
    }
    const std::optional<QString> path = platform_.saveFileName(MapFileFilters());
    if (!path)
        return;
    // Written whole or not at all: a failed save leaves an existing file intact.
    const FileOutcome saved = FileSystem::writeAtomically(*path, MapFileText(state_.MapTable));
    if (!saved.ok) {
        platform_.messageBox(Failure(CannotSave(*path, saved.reason)));
        return;
    }
    setWindowTitle(QStringLiteral("Sfumatrix - ") + *path);
    platform_.messageBox(Information(tr("File %1 salvato con successo.").arg(*path)));
}

void Form1::Salva_Click() { Command3_Click(); }

void Form1::Command6_Click()
{
    nameStep(tr("caricamento della mappa"));
    const std::optional<QString> path = platform_.openFileName(MapFileFilters());
    if (!path)
        return;
    loadMapFile(*path);
}

// Everything the load does once it has its path, whoever chose it: the open
// dialog, the command line, or a file dropped on the window.
void Form1::loadMapFile(const QString& path)
{
    nameStep(tr("caricamento della mappa"));
    // The fallible work comes first, so that a load either completes or
    // changes nothing: read the whole file, synthesize, write FILE.TXT.
    MapReader reader(state_.MapTable, [this](const MapLineNotice& notice) {
        const bool fewer = notice.outcome == MapLineOutcome::FewerThanThree;
        platform_.messageBox(Confirmation(
            QString::fromUtf8(QByteArrayView(fewer ? kFewerThanThreeWarning : kUnreadableLineMessage))));
    });
    // A file of gigabytes takes a while: show it, and keep the window painted.
    std::int64_t sinceRepaint = 0;
    bool busy = false;
    const FileOutcome read = FileSystem::readInChunks(path, [&](std::string_view chunk) {
        sinceRepaint += static_cast<std::int64_t>(chunk.size());
        if (sinceRepaint >= kBytesBetweenRepaints) {
            if (!busy)
                platform_.showBusy(busy = true);
            platform_.processPendingEvents();
            sinceRepaint = 0;
        }
        return reader.feed(chunk);
    });
    if (busy)
        platform_.showBusy(false);
    const MapReadResult map = reader.finish();
    if (!read.ok || map.failure) {
        const QString reason = !read.ok ? read.reason : i18n::TranslatedCoreMessage(map.failure->reason());
        platform_.messageBox(Failure(CannotLoad(path, reason)));
        return;
    }
    const SynthesisResult synthesis = SynthesizeKeyColors(map.map);
    const QString traceFile = QDir(platform_.traceFolder()).filePath(QString::fromLatin1(kTraceFileName));
    const FileOutcome traced = FileSystem::writeAtomically(traceFile, TraceFileText(synthesis));
    if (!traced.ok) {
        platform_.messageBox(Failure(
            CannotLoad(path, tr("Non è possibile scrivere %1: %2").arg(traceFile, traced.reason))));
        return;
    }

    setWindowTitle(QStringLiteral("Sfumatrix - ") + path);
    setLoadEnabled(false);
    platform_.processPendingEvents();
    for (int k = 1; k <= kCells; ++k)
        paintCell(k, kLightGrey);
    blankColorBar();

    state_.MapTable = map.map;
    for (int k = 1; k <= map.usableLines; ++k) {
        KeyColor& slot = state_.KeyColors.at(k);
        slot.R = slot.G = slot.B = 0;
    }
    state_.NextKeyIndex = 1;
    state_.KeysPositioned = kFalse;
    state_.KeyKinds.fill(SegmentKind{});
    for (int i = 0; i < synthesis.keyCount; ++i) {
        const MapEntry& found = synthesis.keys[static_cast<std::size_t>(i)];
        KeyColor& slot = state_.KeyColors.at(state_.NextKeyIndex);
        slot.R = found.R;
        slot.G = found.G;
        slot.B = found.B;
        if (state_.NextKeyIndex <= kCells)
            paintCell(state_.NextKeyIndex, ColorValue(found.R, found.G, found.B));
        ++state_.NextKeyIndex;
    }

    showKeyListWith(LoadedMapListing(state_.MapTable, path.toStdString()));
    listing_ = Listing::LoadedMap;
    loadedPath_ = path.toStdString();
    DrawColorBar(Picture2);
    writeCountPanel(state_.keyCount());

    if (Picture1(kCells)->backColor() != kLightGrey)
        platform_.messageBox(Refusal(tr("L'algoritmo di caricamento non è riuscito a sintetizzare un "
                                                    "gruppo di colori dal file %1 che si è appena caricato.")
                                         .arg(path)));
    if (tools_->synthesisOnLoad())
        applyExactSynthesis(0);
}

void Form1::Carica_Click() { Command6_Click(); }

} // namespace sfumatrix
