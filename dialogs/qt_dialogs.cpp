// The real dialogs, each opened modal over the platform's dialog window.
#include "qt_dialogs.h"

#include "color_adjust_dialog.h"
#include "equalise_dialog.h"
#include "cycle_gif_dialog.h"
#include "gradient_chooser_dialog.h"
#include "image_palette_dialog.h"
#include "key_positions_dialog.h"
#include "qt_platform.h"
#include "random_palette_dialog.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace sfumatrix {

// Step 1. QInputDialog keeps the result within minimum..maximum. Cancel clears `ok`, which gives
// nullopt.
std::optional<int> QtDialogs::askNumber(const NumberRequest& request)
{
    bool ok = false;
    const int chosen = QInputDialog::getInt(platform_.dialogParent(), request.title, request.label, request.value,
                                            request.minimum, request.maximum, 1, &ok);
    if (!ok)
        return std::nullopt;
    return chosen;
}

// Each dialog lives on the stack and exec() blocks until it closes, so its answer is read before
// it is destroyed.
std::optional<std::vector<int>> QtDialogs::askKeyPositions(const std::vector<KeyPositionRow>& rows)
{
    KeyPositionsDialog dialog(rows, platform_.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.entries();
}

std::optional<CycleGifSettings> QtDialogs::askCycleGif(const CycleGifSettings& initial, bool smooth)
{
    CycleGifDialog dialog(initial, smooth, platform_.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.settings();
}

std::optional<int> QtDialogs::chooseGradient(const QString& fileName, const std::vector<GradientChoice>& gradients)
{
    // This one opens over the main window, not over the platform's dialog window as the other
    // dialogs do.
    GradientChooserDialog dialog(fileName, gradients, platform_.mainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenIndex();
}

std::optional<MapTableType> QtDialogs::askRandomPalette(const TrialMap& trial)
{
    // The dialog calls `trial` with each map it makes; map() is read only on OK.
    RandomPaletteDialog dialog(trial, platform_.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.map();
}

std::optional<MapTableType> QtDialogs::askAdjustedPalette(const MapTableType& current, const TrialMap& trial)
{
    ColorAdjustDialog dialog(current, trial, platform_.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.map();
}

std::optional<MapTableType> QtDialogs::askEqualisedPalette(const MapTableType& current,
                                                           const std::optional<analysis::EntryUse>& use,
                                                           const TrialMap& trial)
{
    EqualiseDialog dialog(current, use, trial, platform_.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.map();
}

std::optional<MapTableType> QtDialogs::askImagePalette(const TrialMap& trial)
{
    // The two callbacks capture `shown` by reference. It is set only after the dialog is built, so
    // while the dialog runs, file choices and refusals open over the picture's window.
    ImagePaletteDialog* shown = nullptr;
    ImagePaletteDialog dialog(
        {trial,
         [this, &shown] {
             // The file dialog and its messages open over the picture's window.
             const Platform::DialogOwner over(platform_, shown);
             return platform_.openFileName(
                 {{QCoreApplication::translate("sfumatrix::QtDialogs", "Immagini (*.png *.jpg *.jpeg)"),
                   QStringLiteral("*.png *.jpg *.jpeg")}});
         },
         [this, &shown](const QString& refusal) {
             const Platform::DialogOwner over(platform_, shown);
             // A refused picture's message opens over the picture window too, while the
             // DialogOwner is alive.
             platform_.messageBox(Failure(refusal));
         }},
        platform_.dialogParent());
    // Set before exec(), which is where the callbacks can first run.
    shown = &dialog;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.map();
}

} // namespace sfumatrix
