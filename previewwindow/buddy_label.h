// A label that names a control for the eye, the keyboard and a screen reader.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace sfumatrix {

// A label that gives its access key to `buddy` and names it for a screen reader.
QLabel* LabelFor(QWidget* buddy, const QString& caption, const QString& accessibleName);

} // namespace sfumatrix
