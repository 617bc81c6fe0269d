// The key positions dialog: a row per key, each entry kept between its neighbours.
#include "key_positions_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <stdexcept>
#include <string>

namespace sfumatrix {

namespace {

// The colour is 0x00BBGGRR, so the low byte is red, the next is green and the third is blue. The
// label shows a 24×16 patch of that colour.
QLabel* Swatch(std::uint32_t color, QWidget* parent)
{
    QPixmap pixmap(24, 16);
    pixmap.fill(QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                       static_cast<int>((color >> 16) & 0xFF)));
    auto* swatch = new QLabel(parent);
    swatch->setPixmap(pixmap);
    return swatch;
}

} // namespace

KeyPositionsDialog::KeyPositionsDialog(const std::vector<KeyPositionRow>& rows, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Posizioni dei colori chiave"));
    auto* intro = new QLabel(tr("Voce della mappa di ogni colore chiave. Il primo colore resta alla "
                                            "voce 1 e l'ultimo alla voce 256."),
                             this);
    intro->setWordWrap(true);

    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    // Row i holds key i + 1: its swatch, its caption and its entry box, in three columns.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int key = static_cast<int>(i) + 1;
        const int row = static_cast<int>(i);
        auto* name = new QLabel(tr("Colore %1:").arg(key), table);
        auto* box = new QSpinBox(table);
        // Every box starts at 1..256; keepBetweenNeighbours later narrows each inner box's range.
        box->setRange(1, 256);
        box->setValue(rows[i].entry);
        box->setPrefix(tr("Voce "));
        box->setAccessibleName(tr("Voce del colore %1").arg(key));
        // The first and last boxes are disabled, so their entries never change; they are the outer
        // bounds the inner ranges lean on.
        const bool fixed = i == 0 || i + 1 == rows.size();
        box->setEnabled(!fixed);
        name->setBuddy(box);
        grid->addWidget(Swatch(rows[i].color, table), row, 0);
        grid->addWidget(name, row, 1);
        grid->addWidget(box, row, 2);
        boxes_.push_back(box);
        // Any change in any box narrows every inner range again.
        connect(box, &QSpinBox::valueChanged, this, [this] { keepBetweenNeighbours(); });
    }
    // Run after all boxes exist, because each inner range needs both of its neighbours' values.
    keepBetweenNeighbours();

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(table);
    scroll->setWidgetResizable(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    resize(320, 420);
}

void KeyPositionsDialog::keepBetweenNeighbours()
{
    // Only inner boxes are narrowed, so with one or two rows this does nothing. Box i gets
    // (previous + 1)..(next − 1): neighbours at 40 and 60 give 41..59. setRange can clamp the
    // value and emit valueChanged, which would call this method again; the blocker stops that. A
    // box clamped here is the lower bound for the next box in the loop.
    for (std::size_t i = 1; i + 1 < boxes_.size(); ++i) {
        const QSignalBlocker quiet(boxes_[i]);
        boxes_[i]->setRange(boxes_[i - 1]->value() + 1, boxes_[i + 1]->value() - 1);
    }
}

// One entry per key, in key order.
std::vector<int> KeyPositionsDialog::entries() const
{
    std::vector<int> values;
    for (const QSpinBox* box : boxes_)
        values.push_back(box->value());
    return values;
}

// Keys count from 1. A key outside 1..n throws out_of_range instead of indexing past the vector.
QSpinBox* KeyPositionsDialog::entryBox(int key) const
{
    if (key < 1 || key > static_cast<int>(boxes_.size()))
        throw std::out_of_range("key " + std::to_string(key));
    return boxes_[static_cast<std::size_t>(key - 1)];
}

} // namespace sfumatrix
