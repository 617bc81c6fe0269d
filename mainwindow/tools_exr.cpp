// Strumenti → Colorazione: a fractal program's EXR picture and .kfr colours
// opened, the preview's counts and location saved for Kalles Fraktaler.

#include "main_window_tools.h"

#include "command_wiring.h"
#include "core_message_translation.h"
#include "exr_window.h"
#include "file_system.h"
#include "fractal_preview.h"
#include "kf_exr.h"
#include "kfr_settings.h"
#include "kfr_writer.h"
#include "tool_host.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace sfumatrix {

namespace {

// Packs the view's centre (real, then imaginary part), its width, the pixel size passed in, the
// iteration limit and whether the fractal is a Julia set into a KfrLocation. Both callers pass the
// escape image's own size, so the location matches the counts actually computed.
colouring::KfrLocation LocationOf(const fractal::IterationRequest& request, fractal::ImageSize size)
{
    return {request.view.center.re,
            request.view.center.im,
            request.view.width,
            size.width,
            size.height,
            request.fractal.iterations,
            request.fractal.kind == fractal::FractalKind::Julia};
}

} // namespace

void MainWindowTools::buildExrActions()
{
    // Three of the four commands pass Recording::NoStep. Only the .kfr colours command, which can
    // replace the map through applyMap, is added without it.
    openExrAction = addCommand(host_, colouringMenu, tr("Apri immagine &EXR..."), this, &MainWindowTools::openExr,
                               Recording::NoStep);
    openExrAction->setObjectName(QStringLiteral("Apri_immagine_EXR"));
    openKfrAction = addCommand(host_, colouringMenu, tr("Apri colori da un file .&kfr..."), this,
                               &MainWindowTools::openKfrColours);
    openKfrAction->setObjectName(QStringLiteral("Apri_colori_kfr"));
    saveExrAction = addCommand(host_, colouringMenu, tr("Salva l'anteprima in E&XR..."), this,
                               &MainWindowTools::savePreviewExr, Recording::NoStep);
    saveExrAction->setObjectName(QStringLiteral("Salva_anteprima_EXR"));
    saveKfrAction = addCommand(host_, colouringMenu, tr("Sal&va la posizione in .kfr..."), this,
                               &MainWindowTools::saveLocationKfr, Recording::NoStep);
    saveKfrAction->setObjectName(QStringLiteral("Salva_posizione_kfr"));
    // Saving needs the preview's counts.
    const auto enable = [this] {
        // Both save commands need a preview holding an escape image. The lambda runs each time the
        // Colorazione menu is about to show, because the counts can appear or vanish between
        // showings.
        const bool counts = preview_ && preview_->escapeImage();
        saveExrAction->setEnabled(counts);
        saveKfrAction->setEnabled(counts);
    };
    connect(colouringMenu, &QMenu::aboutToShow, this, enable);
    // Runs once now, so the two save commands start in the right state before the menu is first
    // opened.
    enable();
}

void MainWindowTools::openExr()
{
    const std::optional<QString> path
        = platform_.openFileName({{tr("Immagini EXR di Kalles Fraktaler (*.exr)"), QStringLiteral("*.exr")}});
    if (!path)
        return;
    // The window is created on the first chosen file and reused afterwards. Its palette hook is
    // registered only at creation, so it is never added twice.
    if (!exr_) {
        exr_ = new ExrWindow(state_, colouring_, platform_);
        host_.whenPaletteChanged(exr_, [window = exr_.data()] { window->followPalette(); });
    }
    // When the file cannot be opened, the method stops here: no colours are offered and the window
    // is not shown.
    if (!exr_->openFile(*path))
        return;
    // The colours the picture was made with, where its parameters hold them.
    const colouring::KfrResult settings = colouring::ReadKfrColouring(exr_->parameters());
    if (settings.settings
        && platform_.messageBox(Confirmation(tr("Il file %1 porta le impostazioni di colore con cui è stato "
                                                "disegnato. Colorarlo con quelle?")
                                                 .arg(QFileInfo(*path).fileName()),
                                             tr("Immagine EXR")))
            == MsgButton::Yes) {
        colouring_.setKeys(settings.settings->keys);
        colouring_.setModel(settings.settings->model);
    }
    // The window is shown whether or not the picture's own colouring was accepted.
    exr_->showWindow();
}

ExrWindow* MainWindowTools::exrWindow() const { return exr_; }

void MainWindowTools::openKfrColours()
{
    const std::optional<QString> path = platform_.openFileName(
        {{tr("Impostazioni di Kalles Fraktaler (*.kfr *.kfp)"), QStringLiteral("*.kfr *.kfp")}});
    if (!path)
        return;
    const QString cannotUse = tr("Non è possibile usare i colori del file %1").arg(*path);
    std::string bytes;
    if (const FileOutcome read = FileSystem::readSmallFile(*path, bytes); !read.ok) {
        platform_.messageBox(Refusal(cannotUse + QLatin1Char('\n') + read.reason));
        return;
    }
    const colouring::KfrResult r = colouring::ReadKfrColouring(bytes);
    if (!r.settings) {
        platform_.messageBox(Refusal(cannotUse + QLatin1Char('\n') + i18n::TranslatedCoreMessage(r.reason)));
        return;
    }
    // The question comes only when the file carries keys and the host does not already allow the
    // load. A file without keys replaces nothing without asking.
    if (!r.settings->keys.empty() && !host_.loadAllowed()
        && platform_.messageBox(Confirmation(tr("La mappa attuale sarà sostituita dai colori di \"%1\". Continuare?")
                                                 .arg(QFileInfo(*path).fileName())))
            != MsgButton::Yes)
        return;
    // Keys and model are set even when the file has no keys; in that case the method returns
    // before the map is touched.
    colouring_.setKeys(r.settings->keys);
    colouring_.setModel(r.settings->model);
    if (r.settings->keys.empty())
        return;
    // The map: KF's table at every fourth entry, where its keys stand exactly
    // for a 256-key map.
    const colouring::Palette palette = colouring::KeysPalette(r.settings->keys);
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const colouring::Rgb c = palette.entries[static_cast<std::size_t>(k - 1)];
        map(k) = MapEntry{static_cast<std::int16_t>(c >> 16 & 0xFF), static_cast<std::int16_t>(c >> 8 & 0xFF),
                          static_cast<std::int16_t>(c & 0xFF)};
    }
    // The rebuilt map is applied as a single named step, "colori da .kfr".
    host_.applyMap(map, tr("colori da .kfr"));
}

// The preview's test picture is no place of the plane for a fractal program.
bool MainWindowTools::refuseTestPicture()
{
    // Returns false both without a preview and for Mandelbrot or Julia. Only the sine ramp is
    // refused, with a message, and true tells the caller to stop.
    if (!preview_ || preview_->request().fractal.kind != fractal::FractalKind::SineRamp)
        return false;
    platform_.messageBox(Refusal(tr("L'anteprima mostra la rampa sinusoidale di prova, che non è una posizione del "
                                    "frattale: scegliere Mandelbrot o Julia per salvarla.")));
    return true;
}

void MainWindowTools::savePreviewExr()
{
    // All checks come before the file dialog, so the user is never asked for a path that could not
    // be written.
    if (!preview_ || !preview_->escapeImage() || refuseTestPicture())
        return;
    const std::optional<QString> path = platform_.saveFileName({{tr("Immagini EXR (*.exr)"), QStringLiteral("*.exr")}});
    if (!path)
        return;
    const fractal::EscapeImage& counts = *preview_->escapeImage();
    const fractal::IterationRequest request = preview_->request();
    // The location with the colouring where a .kfr can say it, else with
    // Kalles Fraktaler's own.
    const colouring::KfrLocation location = LocationOf(request, counts.size);
    // A non-empty reason means the current model cannot be written into a .kfr text. The text is
    // then made again with KfPreset, without asking the user.
    colouring::KfrText text = colouring::MakeKfrText(location, colouring_.model(), state_.MapTable);
    if (!text.reason.empty())
        text = colouring::MakeKfrText(location, colouring::KfPreset(), state_.MapTable);
    // The busy state covers only the write and is cleared before any failure message appears.
    // Success shows no message.
    platform_.showBusy(true);
    const std::string reason
        = exr::WriteKfExr(path->toStdString(), exr::PictureFromEscapes(counts, request.fractal.iterations, text.text),
                         files::FifoWithoutReader::Refuse);
    platform_.showBusy(false);
    if (!reason.empty())
        platform_.messageBox(Failure(i18n::TranslatedCoreMessage(reason)));
}

void MainWindowTools::saveLocationKfr()
{
    if (!preview_ || !preview_->escapeImage() || refuseTestPicture())
        return;
    const fractal::IterationRequest request = preview_->request();
    const colouring::KfrLocation location = LocationOf(request, preview_->escapeImage()->size);
    // The colouring's own keys are written only when there are some and its model uses the kf
    // table. Otherwise the 256-entry map is written through the same model.
    const bool ownKeys = !colouring_.keys().empty() && colouring_.model().table == colouring::Table::kf;
    const auto make = [&](const colouring::Model& model) {
        return ownKeys ? colouring::MakeKfrText(location, model, colouring_.keys())
                       : colouring::MakeKfrText(location, model, state_.MapTable);
    };
    colouring::KfrText text = make(colouring_.model());
    // Unlike the EXR save, this fallback is not silent. If even KfPreset fails, the save is
    // refused. Otherwise the user sees why the current model cannot be written, and only a Yes
    // switches to the preset.
    if (!text.reason.empty()) {
        const colouring::KfrText kf = make(colouring::KfPreset());
        if (!kf.reason.empty()) {
            platform_.messageBox(Refusal(i18n::TranslatedCoreMessage(kf.reason)));
            return;
        }
        if (platform_.messageBox(Confirmation(tr("%1\nSalvare la posizione con la colorazione di Kalles Fraktaler?")
                                                  .arg(i18n::TranslatedCoreMessage(text.reason))))
            != MsgButton::Yes)
            return;
        text = kf;
    }
    // The path is asked for only once a text exists, so a refusal or a No never leaves the user
    // with a pointless file dialog.
    const std::optional<QString> path
        = platform_.saveFileName({{tr("Posizioni di Kalles Fraktaler (*.kfr)"), QStringLiteral("*.kfr")}});
    if (!path)
        return;
    // Any write failure is reported with the path and the file system's reason appended.
    const FileOutcome written = FileSystem::writeAtomically(*path, text.text);
    if (!written.ok)
        platform_.messageBox(
            Failure(tr("Non è possibile salvare la posizione %1").arg(*path) + QLatin1Char('\n') + written.reason));
}

} // namespace sfumatrix
