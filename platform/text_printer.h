#pragma once

#include "platform.h"

class QPrinter;

namespace sfumatrix {

// Prints plain text in one font: CR LF, LF or CR start a new line, a line
// wider than the page wraps onto the next row, and a full page continues on a
// new one. Nothing is lost silently. Ending the painter ends the document, so
// a printer's job goes out at once.
PrintOutcome PrintText(QPrinter& printer, const QString& fontName, double pointSize, const QString& text);

// The same on the system's default printer.
PrintOutcome PrintOnDefaultPrinter(const QString& fontName, double pointSize, const QString& text);

} // namespace sfumatrix
