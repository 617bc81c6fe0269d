// A label that names a control for the eye, the keyboard and a screen reader.
#include "buddy_label.h"

#include <QLabel>

namespace sfumatrix {

QLabel* LabelFor(QWidget* buddy, const QString& caption, const QString& accessibleName)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    buddy->setAccessibleName(accessibleName);
    return label;
}

} // namespace sfumatrix
