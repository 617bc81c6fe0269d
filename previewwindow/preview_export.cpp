// The preview's exports: the view as a PNG image and a full colour cycle as an animated GIF.
#include "fractal_preview.h"

#include "core_message_translation.h"
#include "cycle_gif.h"
#include "fast_iteration.h"
#include "file_system.h"
#include "preview_image.h"
#include "platform.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImageWriter>
#include <QSpinBox>

#include <algorithm>
#include <atomic>
#include <string_view>

namespace sfumatrix {

namespace {

// The image as a PNG file's bytes, or nothing and Qt's reason in `error`.
std::optional<QByteArray> PngBytes(const QImage& image, QString& error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        error = writer.errorString();
        return std::nullopt;
    }
    return bytes;
}

// Writes the export, or says why it could not.
void WriteExport(Platform& platform, const QString& path, std::string_view bytes, const QString& cannotSave)
{
    const FileOutcome written = FileSystem::writeAtomically(path, bytes);
    if (!written.ok)
        platform.messageBox(Failure(cannotSave + QLatin1Char('\n') + written.reason));
}

} // namespace

void FractalPreview::saveImage()
{
    const Platform::DialogOwner over(platform_, this);
    const std::optional<QString> path
        = platform_.saveFileName({{tr("Immagini PNG (*.png)"), QStringLiteral("*.png")}});
    if (!path)
        return;
    const std::optional<fractal::EscapeImage> counts = iterateForExport({ExportWidth->value(), ExportHeight->value()});
    if (!counts)
        return;
    platform_.showBusy(true);
    QString encodeError;
    // The map's own colours in the colouring shown: the simulated view is a
    // way of looking, not a part of the map.
    const colouring::Model& model = colouring_->model();
    const std::optional<QByteArray> png
        = PngBytes(ToImage(*counts, model, colouring_->paletteFor(map_), ImageDataFor(model, *counts)), encodeError);
    platform_.showBusy(false);
    const QString cannotSave = tr("Non è possibile salvare l'immagine %1").arg(*path);
    if (!png) {
        platform_.messageBox(Failure(cannotSave + QLatin1Char('\n') + encodeError));
        return;
    }
    WriteExport(platform_, *path, std::string_view(png->constData(), static_cast<std::size_t>(png->size())),
                cannotSave);
}

std::optional<fractal::EscapeImage> FractalPreview::iterateForExport(fractal::ImageSize size)
{
    fractal::IterationRequest wanted = request();
    wanted.size = size;
    // A large image at many iterations can take minutes: the user sees how
    // far it has gone and can stop it, and then nothing is written.
    fractal::EscapeImage counts;
    const QString label = tr("Calcolo dell'immagine di %1 × %2 pixel in corso...")
                              .arg(wanted.size.width)
                              .arg(wanted.size.height);
    const bool iterated = platform_.runWithProgress(
        label, wanted.size.height, [&](const std::atomic<bool>& cancel, std::atomic<int>& rowsTaken) {
            return fractal::IterateFastInto(wanted, counts, {fractal::BestKernel(), 0, &cancel, &rowsTaken});
        });
    if (!iterated)
        return std::nullopt;
    return counts;
}

void FractalPreview::saveAnimation()
{
    const Platform::DialogOwner over(platform_, this);
    // A GIF's frames hold the map's entries; a blend only loses its fraction,
    // which the dialog says, but KF's table and an inside of its own colour
    // paint colours that are no entry.
    const colouring::Model model = colouring_->model();
    colouring::Model whole = model;
    whole.blend = false;
    if (!colouring::Indexable(whole)) {
        platform_.messageBox(Failure(
            tr("L'animazione GIF mostra solo le 256 voci della mappa, e la colorazione scelta dipinge anche altri "
               "colori (la tabella di Kalles Fraktaler o un colore proprio per l'interno). Per salvarla, scegliere "
               "la tabella della mappa e l'interno dipinto dalla mappa nel pannello di colorazione.")));
        return;
    }
    const std::optional<CycleGifSettings> chosen = dialogs_.askCycleGif(gifSettings_, model.blend);
    if (!chosen)
        return;
    gifSettings_ = *chosen;
    const std::optional<QString> path = platform_.saveFileName({{tr("Animazioni GIF (*.gif)"), QStringLiteral("*.gif")}});
    if (!path)
        return;
    std::optional<fractal::EscapeImage> counts = iterateForExport({chosen->width, chosen->height});
    if (!counts)
        return;
    // The map's own colours, from the rotation shown now: the simulated view
    // is a way of looking, not a part of the map.
    fractal::Coloring maps;
    int startOffset = Offset->value();
    if (!MapsColouring(whole, maps)) {
        // Each pixel's whole entry under the model, the rotation included,
        // as the count the frames turn from.
        std::vector<std::uint8_t> entries(counts->counts.size());
        colouring::IndexRows(whole, CountsOf(*counts), ImageDataFor(whole, *counts), 0, counts->size.height, entries);
        std::copy(entries.begin(), entries.end(), counts->counts.begin());
        startOffset = 0;
    }
    const animation::CycleGifOptions options{chosen->frames, chosen->delayCentiseconds, startOffset,
                                             cycling_->cycle().direction};
    animation::GifBytes gif;
    const bool encoded = platform_.runWithProgress(
        tr("Composizione dell'animazione GIF in corso..."), options.frames,
        [&](const std::atomic<bool>& cancel, std::atomic<int>& framesDone) {
            gif = animation::EncodeCycleGif(*counts, map_, options, [&](int done) {
                framesDone = done;
                return !cancel;
            });
            return gif.failure.empty();
        });
    if (gif.cancelled)
        return; // stopped on "Annulla": nothing is written
    const QString cannotSave = tr("Non è possibile salvare l'animazione %1").arg(*path);
    if (!encoded) {
        platform_.messageBox(Failure(cannotSave + QLatin1Char('\n') + i18n::TranslatedCoreMessage(gif.failure)));
        return;
    }
    WriteExport(platform_, *path,
                std::string_view(reinterpret_cast<const char*>(gif.bytes.data()), gif.bytes.size()), cannotSave);
}

} // namespace sfumatrix
