#include "help_text.h"

#include "text_lines.h"

#include <QStringDecoder>

namespace sfumatrix {

QString HelpTextFromBytes(std::string_view bytes)
{
    const std::string text = JoinWithCrLf(SplitTextLines(bytes));
    const QByteArrayView view(text.data(), static_cast<qsizetype>(text.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(view);
    if (!utf8.hasError())
        return decoded.startsWith(QChar(0xFEFF)) ? decoded.mid(1) : decoded;
    QStringDecoder windows1252("windows-1252");
    if (windows1252.isValid())
        return windows1252.decode(view);
    return QString::fromLatin1(view);
}

} // namespace sfumatrix
