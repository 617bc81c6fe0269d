// The fractal preview: its item in the Strumenti menu and the window it opens.

#include "main_window_tools.h"

#include "command_wiring.h"
#include "entry_marks.h"
#include "fractal_preview.h"
#include "tool_host.h"

#include <QAction>
#include <QMenu>

namespace sfumatrix {

void MainWindowTools::buildPreviewActions()
{
    previewAction = addCommand(host_, toolsMenu, tr("&Anteprima frattale"), this, &MainWindowTools::openPreview);
    previewAction->setObjectName(QStringLiteral("Anteprima_frattale"));
}

void MainWindowTools::openPreview()
{
    if (!preview_) {
        preview_ = new FractalPreview(state_, platform_, dialogs_);
        preview_->useColouring(colouring_);
        // Every command ends with this; the window recolours when the map differs.
        host_.whenPaletteChanged(preview_, [preview = preview_.data()] { preview->followPalette(); });
        EntryMarks* marks = entryMarks();
        connect(preview_, &FractalPreview::entryPointed, marks,
                [marks](int entry) { marks->setPointed(entry > 0 ? std::optional(entry) : std::nullopt); });
        connect(preview_, &FractalPreview::entrySelected, this, &MainWindowTools::selectEntry);
        connectCommand(host_, preview_.data(), &FractalPreview::entryEditRequested, this,
                       &MainWindowTools::editKeyAtEntry);
        connectUsage();
    }
    preview_->showPreview();
}

FractalPreview* MainWindowTools::previewWindow() const { return preview_; }

} // namespace sfumatrix
