// Tests that printing puts every line in order over several pages, wrapping long ones (into a PDF file).

#include "text_printer.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sfumatrix {
namespace {

// Runs a Poppler tool; a missing tool fails the test loudly.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    // A failed start, a crash, a timeout after 30 s or a nonzero exit adds a non-fatal failure and
    // returns an empty string, so the parsing that follows fails visibly rather than crashing.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " did not run (package poppler-utils): "
                      << process.errorString().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(TextPrinter, PrintsEveryLineInOrderOverSeveralPagesWrappingLongOnes)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("stampa.pdf");
    QString text;
    // 256 numbered lines with CRLF endings; at 8 points they need several pages.
    for (int i = 1; i <= 256; ++i)
        text += QStringLiteral("%1) riga\r\n").arg(i);
    // 5 + 300 + 4 = 309 characters, with marked start and end, so that any characters lost or
    // duplicated in the wrapping show up in the comparison below.
    const QString longLine = QStringLiteral("LUNGA") + QString(300, QLatin1Char('x')) + QStringLiteral("FINE");
    text += longLine + QStringLiteral("\r\n");

    QPrinter printer(QPrinter::HighResolution);
    // PDF output lets the result be read back with the Poppler tools.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    const PrintOutcome outcome = PrintText(printer, QStringLiteral("Courier New"), 8, text);
    ASSERT_TRUE(outcome.ok) << outcome.reason.toStdString();

    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_GE(pages.captured(1).toInt(), 3);

    // The -layout option keeps one printed row per text line. Splitting on newlines and form
    // feeds, and dropping empty pieces, removes page breaks and blank rows so that row i is line i
    // + 1.
    const QStringList lines = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                  .split(QRegularExpression(QStringLiteral("[\\n\\f]")), Qt::SkipEmptyParts);
    QStringList printed;
    // Trimming drops the margin padding that the layout mode adds.
    for (const QString& line : lines)
        printed << line.trimmed();
    for (int i = 1; i <= 256; ++i)
        EXPECT_EQ(printed.value(i - 1), QStringLiteral("%1) riga").arg(i));
    // The long line wraps: all its characters are there, over several rows.
    const QString rest = printed.mid(256).join(QString());
    EXPECT_EQ(rest, longLine);
    EXPECT_GT(printed.size() - 256, 1);

    const QString fonts = Poppler(QStringLiteral("pdffonts"), {pdf});
    // Either name is accepted, so a monospaced substitute for Courier New also passes.
    EXPECT_TRUE(fonts.contains(QStringLiteral("Mono")) || fonts.contains(QStringLiteral("Courier")))
        << fonts.toStdString();
}

} // namespace
} // namespace sfumatrix
