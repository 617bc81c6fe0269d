#pragma once

// The text the main window's Versione command shows.

#include <QtGlobal>

namespace sfumatrix {

inline constexpr const char* kVersionText = QT_TRANSLATE_NOOP("sfumatrix::Form1", "Sfumatrix - Versione 1.2");

} // namespace sfumatrix
