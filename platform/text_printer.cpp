#include "text_printer.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace sfumatrix {

// The translation context of this file's texts.
struct TextPrinter {
    Q_DECLARE_TR_FUNCTIONS(sfumatrix::TextPrinter)
};

namespace {

// How many characters of line, from start, fit in width (at least one, so a
// very narrow page still makes progress).
qsizetype FittingLength(const QFontMetricsF& metrics, const QString& line, qsizetype start, qreal width)
{
    qsizetype length = 0;
    qreal used = 0;
    while (start + length < line.size()) {
        const qreal advance = metrics.horizontalAdvance(line.at(start + length));
        if (length > 0 && used + advance > width)
            break;
        used += advance;
        ++length;
    }
    return length;
}

} // namespace

PrintOutcome PrintText(QPrinter& printer, const QString& fontName, double pointSize, const QString& text)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return {false, TextPrinter::tr("La stampante non ha accettato il documento.")};
    QFont font(fontName);
    font.setPointSizeF(pointSize);
    font.setStyleHint(QFont::TypeWriter); // a fixed-pitch face where the name is missing
    painter.setFont(font);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRect page = painter.viewport();
    const qreal lineHeight = metrics.lineSpacing();
    qreal y = 0;

    // The print call ends with a line break of its own, hence the final empty row.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        qsizetype start = 0;
        do {
            if (y + lineHeight > page.height() && y > 0) {
                if (!printer.newPage()) {
                    painter.end();
                    return {false, TextPrinter::tr("La stampante non ha accettato una nuova pagina.")};
                }
                y = 0;
            }
            const qsizetype length = FittingLength(metrics, line, start, page.width());
            painter.drawText(QPointF(0, y + metrics.ascent()), line.mid(start, length));
            y += lineHeight;
            start += length;
        } while (start < line.size());
    }
    if (!painter.end())
        return {false, TextPrinter::tr("La stampa non è stata completata.")};
    return {};
}

PrintOutcome PrintOnDefaultPrinter(const QString& fontName, double pointSize, const QString& text)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return {false, TextPrinter::tr("Nessuna stampante predefinita è installata.")};
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("FILE.TXT"));
    return PrintText(printer, fontName, pointSize, text);
}

} // namespace sfumatrix
