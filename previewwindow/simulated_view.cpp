// The preview's simulated view: the map as a deficiency of colour vision shows it.
#include "simulated_view.h"

#include "buddy_label.h"
#include "colour_vision.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>

namespace sfumatrix {

SimulatedView::SimulatedView(QStatusBar& statusBar, const MapTableType& map, std::function<void()> changed)
    : map_(map)
{
    choice = new QComboBox;
    // In the order of analysis::ColourVision.
    choice->addItems({tr("Normale"), tr("Scala di grigi"), tr("Protanopia"), tr("Deuteranopia"), tr("Tritanopia")});
    choice->setToolTip(tr("Mostra la mappa come la vede chi ha un difetto della visione dei colori"));
    severity = new QSpinBox;
    severity->setRange(0, 100);
    severity->setValue(100);
    severity->setSuffix(tr(" %"));
    severity->setEnabled(false);
    severity->setToolTip(tr("100 %: il difetto pieno; valori minori, un difetto più lieve"));
    // On the right of the status line: a row of its own would not fit a
    // small screen, and the cycle's row has no room left.
    bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(LabelFor(choice, tr("Vista si&mulata:"), tr("Vista simulata")));
    row->addWidget(choice);
    row->addWidget(LabelFor(severity, tr("I&ntensità:"), tr("Intensità del difetto")));
    row->addWidget(severity);
    statusBar.addPermanentWidget(bar);
    viewed_ = map_;
    QObject::connect(choice, &QComboBox::currentIndexChanged, &statusBar, [this, changed](int index) {
        // Greyscale and the normal view have no degrees.
        severity->setEnabled(index >= static_cast<int>(analysis::ColourVision::Protanopia));
        update();
        changed();
    });
    QObject::connect(severity, &QSpinBox::valueChanged, &statusBar, [this, changed] {
        update();
        changed();
    });
}

void SimulatedView::update()
{
    const auto vision = static_cast<analysis::ColourVision>(choice->currentIndex());
    viewed_ = vision == analysis::ColourVision::Normal
        ? map_
        : analysis::SimulateMap(map_, vision, severity->value() / 100.0);
}

} // namespace sfumatrix
