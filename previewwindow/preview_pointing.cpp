// Zoom, pan and pointing at the preview's picture: the view it moves to, the entry under the pointer.
#include "fractal_preview.h"

#include "fractal_canvas.h"
#include "pointing.h"
#include "preview_image.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QStatusBar>

#include <algorithm>
#include <utility>

namespace sfumatrix {

void FractalPreview::zoomAt(QPointF position, double factor)
{
    setView(fractal::ZoomedAt(view_, canvasSize(), position.x(), position.y(), factor));
}

void FractalPreview::panBy(QPointF by) { setView(fractal::Panned(view_, canvasSize(), by.x(), by.y())); }

void FractalPreview::centreAt(QPointF position)
{
    setView(fractal::CentredAt(view_, canvasSize(), position.x(), position.y()));
}

void FractalPreview::pickJuliaConstant(QPointF position)
{
    if (FractalChoice->currentIndex() != 0)
        return; // the constant is a point of the Mandelbrot set's plane
    const fractal::Complex c = fractal::PointAtPosition(view_, canvasSize(), position.x(), position.y());
    for (auto [box, value] : {std::pair{JuliaReal, c.re}, std::pair{JuliaImaginary, c.im}}) {
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
    FractalChoice->setCurrentIndex(1); // shows the Julia set of the constant
}

QMenu* FractalPreview::entryMenu(QPointF position)
{
    const std::optional<int> entry = entryAt(position);
    if (!entry)
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(tr("Voce %1").arg(*entry));
    const int chosen = *entry;
    menu->addAction(tr("&Scegli la voce %1").arg(chosen), this, [this, chosen] { emit entrySelected(chosen); });
    menu->addAction(tr("&Modifica il colore chiave più vicino..."), this,
                    [this, chosen] { emit entryEditRequested(chosen); });
    return menu;
}

std::optional<int> FractalPreview::entryAt(QPointF position) const
{
    if (!counts_)
        return std::nullopt;
    const auto pixel = fractal::PixelUnderPoint(counts_->size, canvasSize(), position.x(), position.y());
    if (!pixel)
        return std::nullopt;
    const auto pointed = pointedAt(pixel->first, pixel->second);
    if (!pointed)
        return std::nullopt;
    return pointed->entry;
}

QString FractalPreview::entryTextAt(QPointF position) const
{
    if (!counts_)
        return {};
    const auto pixel = fractal::PixelUnderPoint(counts_->size, canvasSize(), position.x(), position.y());
    if (!pixel)
        return {};
    const auto pointed = pointedAt(pixel->first, pixel->second);
    if (!pointed)
        return {};
    if (pointed->inside())
        return tr("Voce %1 · interno").arg(pointed->entry);
    return tr("Voce %1 · iterazione %2").arg(pointed->entry).arg(pointed->count);
}

void FractalPreview::pointAt(QPointF position)
{
    pointer_ = position;
    statusBar()->showMessage(entryTextAt(position));
    const int entry = entryAt(position).value_or(0);
    if (entry != pointedEntry_) {
        pointedEntry_ = entry;
        emit entryPointed(entry);
    }
}

std::optional<fractal::PointedEntry> FractalPreview::pointedAt(int x, int y) const
{
    const colouring::Model& model = colouring_->model();
    fractal::Coloring maps;
    if (MapsColouring(model, maps))
        return fractal::EntryUnderPixel(*counts_, maps, x, y);
    const std::size_t i = counts_->index(x, y);
    const std::optional<int> entry = analysis::PaintedEntry(model, keptCounts(), keptImageData(), i);
    if (!entry)
        return std::nullopt; // inside, in a colour of its own
    return fractal::PointedEntry{*entry + 1, counts_->counts[i]};
}

fractal::ImageSize FractalPreview::canvasSize() const
{
    return {std::max(1, Canvas->width()), std::max(1, Canvas->height())};
}

} // namespace sfumatrix
