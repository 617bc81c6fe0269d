// The fractal preview: its item in the Strumenti menu and the window it opens.

#include "form1.h"

#include "entry_marks.h"
#include "fractal_preview.h"
#include "picture_box.h"

#include <QAction>
#include <QMenu>

namespace sfumatrix {

void Form1::buildPreviewActions()
{
    Anteprima_frattale = Strumenti->addAction(QStringLiteral("&Anteprima frattale"), this,
                                              [this] { runCommand([this] { Anteprima_frattale_Click(); }); });
    Anteprima_frattale->setObjectName(QStringLiteral("Anteprima_frattale"));
}

void Form1::Anteprima_frattale_Click()
{
    if (!preview_) {
        preview_ = new FractalPreview(state_, platform_);
        // Every command ends with this signal; the window recolours when the map differs.
        connect(this, &Form1::paletteChanged, preview_, &FractalPreview::followPalette);
        Voce_puntata = new EntryMarks(Picture2);
        connect(preview_, &FractalPreview::entryPointed, Voce_puntata,
                [this](int entry) { Voce_puntata->setPointed(entry > 0 ? std::optional(entry) : std::nullopt); });
        connect(preview_, &FractalPreview::entrySelected, this, &Form1::selectEntry);
        connect(preview_, &FractalPreview::entryEditRequested, this,
                [this](int entry) { runCommand([this, entry] { editKeyAtEntry(entry); }); });
        connect(this, &Form1::paletteChanged, this, &Form1::showSelectedSegment);
    }
    preview_->showPreview();
}

FractalPreview* Form1::previewWindow() const { return preview_; }

} // namespace sfumatrix
