#include "core_message_translation.h"

#include "core_text.h"
#include "shown_text.h"

#include <QCoreApplication>
#include <QTranslator>

#include <optional>
#include <vector>

namespace sfumatrix::i18n {
namespace {

// One piece of a pattern: text to find as it is, or placeholder n (0-based).
struct Piece {
    std::string_view literal;
    int placeholder = -1;
};

std::vector<Piece> Pieces(std::string_view pattern)
{
    std::vector<Piece> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            if (i > start)
                pieces.push_back({pattern.substr(start, i - start)});
            pieces.push_back({{}, pattern[i + 1] - '1'});
            start = i + 2;
            ++i;
        }
    }
    if (start < pattern.size())
        pieces.push_back({pattern.substr(start)});
    return pieces;
}

// Matches text against pieces[from..] with backtracking; a placeholder takes
// the shortest text that lets the rest match, and a placeholder used twice
// must take the same text both times.
bool Match(const std::vector<Piece>& pieces, std::size_t from, std::string_view text,
           std::vector<std::optional<std::string>>& values)
{
    if (from == pieces.size())
        return text.empty();
    const Piece& piece = pieces[from];
    if (piece.placeholder < 0) {
        if (!text.starts_with(piece.literal))
            return false;
        return Match(pieces, from + 1, text.substr(piece.literal.size()), values);
    }
    auto& value = values[static_cast<std::size_t>(piece.placeholder)];
    if (value) {
        if (!text.starts_with(*value))
            return false;
        return Match(pieces, from + 1, text.substr(value->size()), values);
    }
    for (std::size_t length = 1; length <= text.size(); ++length) {
        value = std::string(text.substr(0, length));
        if (Match(pieces, from + 1, text.substr(length), values))
            return true;
    }
    value.reset();
    return false;
}

std::size_t LiteralLength(const std::vector<Piece>& pieces)
{
    std::size_t length = 0;
    for (const Piece& piece : pieces)
        length += piece.literal.size();
    return length;
}

QString Translated(std::string_view message, int depth)
{
    const QString original = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    if (message.empty() || depth > 3)
        return original;
    // A catalogue is looked up by C string: a message with a NUL inside would
    // be looked up cut short, and the cut text taken for its translation.
    if (message.find('\0') == std::string_view::npos) {
        const std::string source(message);
        for (const char* context : kCoreContexts) {
            const QString whole = QCoreApplication::translate(context, source.c_str());
            if (whole != original)
                return whole;
        }
    }
    // The most specific pattern that gives the message: the one with the most
    // fixed text.
    const PatternEntry* best = nullptr;
    std::vector<std::optional<std::string>> bestValues;
    std::size_t bestLength = 0;
    for (const PatternEntry& entry : RegisteredPatterns()) {
        const std::vector<Piece> pieces = Pieces(entry.source);
        const std::size_t length = LiteralLength(pieces);
        if (best != nullptr && length <= bestLength)
            continue;
        std::vector<std::optional<std::string>> values(9);
        if (Match(pieces, 0, message, values)) {
            best = &entry;
            bestValues = std::move(values);
            bestLength = length;
        }
    }
    if (best == nullptr)
        return original;
    const QString pattern = QCoreApplication::translate(best->context, best->source);
    if (pattern == QString::fromUtf8(best->source))
        return original;
    // QString::arg would take a '%' inside a value for its own; fill by hand.
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1].unicode() - u'1');
            if (bestValues[n]) {
                const bool verbatim = (best->verbatim >> n) & 1u;
                text += verbatim ? QString::fromStdString(*bestValues[n]) : Translated(*bestValues[n], depth + 1);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace

QString TranslatedCoreMessage(std::string_view message) { return Translated(message, 0); }

std::string TranslatedCoreText(std::string_view message) { return Translated(message, 0).toStdString(); }

QString ShownFileText(std::string_view bytes) { return QString::fromStdString(ShownText(bytes)); }

bool InstallTranslation(Language language, const QString& folder, const QString& baseName)
{
    if (language == Language::Italian)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString code
        = QString::fromUtf8(LanguageCode(language).data(), static_cast<qsizetype>(LanguageCode(language).size()));
    if (!translator->load(baseName + u'_' + code, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace sfumatrix::i18n
