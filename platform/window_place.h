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

// The window manager's frame is known only once the window is on screen, and
// a resizable window's may be larger than the main window's (a handle to
// resize it by, at the bottom): once the window's own frame is known, it is
// fitted within the screen's available area again with that frame.
// PlaceWindow does this; a window placed otherwise asks for it.
void FitOnceFramed(QWidget& window, const ScreenMetrics& screen);

// Remembers where the window stands now, for the next PlaceWindow.
void RememberPlace(const QWidget& window, const QString& key);

} // namespace sfumatrix
