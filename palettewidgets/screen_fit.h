#pragma once

#include <QSize>

class QWidget;

namespace sfumatrix {

// A window's first size: `wanted`, made smaller where the available area of
// the screen it opens on is smaller, room left for the window manager's
// frame (as it measures on the parent's window; a typical frame before any
// window is shown).
QSize SizeWithinScreen(const QWidget& window, QSize wanted);

} // namespace sfumatrix
