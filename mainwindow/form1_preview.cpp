// The fractal preview: its item in the Strumenti menu and the window it opens.

#include "form1.h"

#include "entry_marks.h"
#include "fractal_preview.h"

#include <QAction>
#include <QMenu>

namespace sfumatrix {

void Form1::buildPreviewActions()
{
    Anteprima_frattale = Strumenti->addAction(tr("&Anteprima frattale"), this,
                                              [this] { runCommand([this] { Anteprima_frattale_Click(); }); });
    Anteprima_frattale->setObjectName(QStringLiteral("Anteprima_frattale"));
}

void Form1::Anteprima_frattale_Click()
{
    if (!preview_) {
        preview_ = new FractalPreview(state_, platform_, dialogs_);
        // Every command ends with this signal; the window recolours when the map differs.
        connect(this, &Form1::paletteChanged, preview_, &FractalPreview::followPalette);
        EntryMarks* marks = entryMarks();
        connect(preview_, &FractalPreview::entryPointed, marks,
                [marks](int entry) { marks->setPointed(entry > 0 ? std::optional(entry) : std::nullopt); });
        connect(preview_, &FractalPreview::entrySelected, this, &Form1::selectEntry);
        connect(preview_, &FractalPreview::entryEditRequested, this,
                [this](int entry) { runCommand([this, entry] { editKeyAtEntry(entry); }); });
        connectUsage();
    }
    preview_->showPreview();
}

FractalPreview* Form1::previewWindow() const { return preview_; }

} // namespace sfumatrix
