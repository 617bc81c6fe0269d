#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace sfumatrix {

struct ScreenMetrics;

// A window of its own opens where it stood last time, remembered under `key`
// in the program's settings, else with the size `first` centred on the
// screen; either way within the screen's available area (the window
// manager's frame included) and never below the window's minimum size.
void PlaceWindow(QWidget& window, const ScreenMetrics& screen, QSize first, const QString& key);

// Remembers where the window stands now, for the next PlaceWindow.
void RememberPlace(const QWidget& window, const QString& key);

} // namespace sfumatrix
