#include "xml_tree.h"

#include "core_text.h"

// Debian's expat is built with DTD support; its header only declares the
// amplification limits when told so.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace sfumatrix::formats {

namespace {

const i18n::CorePattern kAtLine{"formats", QT_TRANSLATE_NOOP("formats", "La riga %1: %2")};
const i18n::CorePattern kTooDeep{"formats",
                                 QT_TRANSLATE_NOOP("formats", "gli elementi sono annidati più di %1 livelli.")};
const i18n::CorePattern kTooMany{"formats", QT_TRANSLATE_NOOP("formats", "il file contiene più di %1 elementi.")};

// What an element costs beyond its characters, counted against the budget.
constexpr std::size_t kElementCost = sizeof(XmlElement) + 16;
// The memory the tree of a file may take: a fixed allowance and a multiple of
// the file's size, generous beside what a file needs (an element costs a few
// times the bytes it is written with), so only markup made to fill memory or
// runaway entity expansion reaches it.
constexpr std::size_t kBaseBudget = std::size_t{64} << 20;
constexpr std::size_t kBudgetPerByte = 8;
// Expansion of entities, as a multiple of the file's own bytes, that a file may
// reach once it has expanded 8 MiB: far below expat's default of 100, which on
// a file of 64 MB would still allow gigabytes.
constexpr float kMaxAmplification = 10.0f;
// The largest piece handed to expat at once (its lengths are ints).
constexpr std::size_t kMaxPiece = std::size_t{1} << 24;
// The element that holds a flame file's top-level elements. It is fed with no
// line break, so every line keeps its number.
constexpr std::string_view kWrapperStart = "<sfumatrix-document>";
constexpr std::string_view kWrapperEnd = "</sfumatrix-document>";

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};
using ParserHandle = std::unique_ptr<XML_ParserStruct, ParserDeleter>;

struct TreeBuilder {
    XML_Parser parser = nullptr;
    XmlElement document;
    XmlParseOptions options;
    // The open elements, outermost first; each points to the held element its
    // content goes to (itself, or its nearest held ancestor).
    struct Open {
        XmlElement* holder;
        bool held;
    };
    std::vector<Open> open{{&document, true}};
    std::int64_t maxElements = 0;
    int wrapperLevels = 0; // 1 while the synthetic element is counted in `open`
    std::int64_t elements = 0;
    std::size_t spent = 0;
    std::size_t budget = 0;
    std::int64_t firstElementOffset = -1;
    std::optional<ImportFailure> failure;

    std::int64_t line() const { return static_cast<std::int64_t>(XML_GetCurrentLineNumber(parser)); }

    void stop(std::string reason)
    {
        const std::int64_t at = line();
        failure = ImportFailure{at, kAtLine({std::to_string(at), reason})};
        XML_StopParser(parser, XML_FALSE);
    }

    bool spend(std::size_t bytes)
    {
        spent += bytes;
        if (spent <= budget)
            return true;
        stop(QT_TRANSLATE_NOOP("formats", "il file contiene più elementi e testo di quanti ne possa tenere un file di "
                                          "questa grandezza (entità che si moltiplicano, o elementi fatti per riempire "
                                          "la memoria)."));
        return false;
    }
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
{
    auto& b = *static_cast<TreeBuilder*>(data);
    if (b.failure)
        return;
    if (b.firstElementOffset < 0)
        b.firstElementOffset = XML_GetCurrentByteIndex(b.parser);
    const auto depth = static_cast<int>(b.open.size()) - b.wrapperLevels; // of the new element
    if (depth > kMaxXmlDepth) {
        b.stop(kTooDeep({std::to_string(kMaxXmlDepth)}));
        return;
    }
    XmlElement* parent = b.open.back().holder;
    if (b.options.keep && !b.options.keep(name) && b.open.size() > static_cast<std::size_t>(b.wrapperLevels)) {
        b.open.push_back({parent, false});
        return;
    }
    if (++b.elements > b.maxElements) {
        b.stop(kTooMany({std::to_string(b.maxElements)}));
        return;
    }
    std::size_t size = kElementCost + std::strlen(name);
    for (const XML_Char** a = attributes; *a; ++a)
        size += std::strlen(*a) + sizeof(std::pair<std::string, std::string>) / 2;
    if (!b.spend(size))
        return;
    XmlElement& element = parent->children.emplace_back();
    element.name = name;
    element.line = b.line();
    for (const XML_Char** a = attributes; a[0] && a[1]; a += 2)
        element.attributes.emplace_back(a[0], a[1]);
    b.open.push_back({&element, true});
}

void XMLCALL OnEnd(void* data, const XML_Char*)
{
    auto& b = *static_cast<TreeBuilder*>(data);
    if (!b.failure && b.open.size() > 1)
        b.open.pop_back();
}

void XMLCALL OnText(void* data, const XML_Char* text, int length)
{
    auto& b = *static_cast<TreeBuilder*>(data);
    if (b.failure || length <= 0 || !b.open.back().held || !b.spend(static_cast<std::size_t>(length)))
        return;
    b.open.back().holder->text.append(text, static_cast<std::size_t>(length));
}

std::string ErrorText(XML_Error error)
{
    switch (error) {
    case XML_ERROR_NO_ELEMENTS:
        return QT_TRANSLATE_NOOP("formats", "il file non contiene nessun elemento XML.");
    case XML_ERROR_INVALID_TOKEN:
        return QT_TRANSLATE_NOOP("formats", "il testo non è XML ben formato (un carattere o un segno non ammesso).");
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_PARTIAL_CHAR:
        return QT_TRANSLATE_NOOP("formats", "il file finisce a metà di un elemento.");
    case XML_ERROR_TAG_MISMATCH:
        return QT_TRANSLATE_NOOP("formats", "un elemento si chiude con un nome diverso da quello con cui si è aperto.");
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
        return QT_TRANSLATE_NOOP("formats", "un elemento ripete lo stesso attributo.");
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
        return QT_TRANSLATE_NOOP("formats", "c'è altro contenuto dopo l'elemento principale.");
    case XML_ERROR_UNDEFINED_ENTITY:
        return QT_TRANSLATE_NOOP("formats", "il testo usa un'entità che non è definita.");
    case XML_ERROR_RECURSIVE_ENTITY_REF:
        return QT_TRANSLATE_NOOP("formats", "un'entità rimanda a se stessa.");
    case XML_ERROR_AMPLIFICATION_LIMIT_BREACH:
        return QT_TRANSLATE_NOOP("formats", "le entità del file si espandono oltre misura.");
    case XML_ERROR_UNKNOWN_ENCODING:
    case XML_ERROR_INCORRECT_ENCODING:
        return QT_TRANSLATE_NOOP("formats", "il file usa una codifica dei caratteri che non si può leggere.");
    case XML_ERROR_BAD_CHAR_REF:
        return QT_TRANSLATE_NOOP("formats", "il testo rimanda a un carattere che non esiste.");
    case XML_ERROR_NO_MEMORY:
        return QT_TRANSLATE_NOOP("formats", "il file è troppo grande per essere letto.");
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
        return QT_TRANSLATE_NOOP("formats", "una sezione CDATA non si chiude.");
    default:
        return QT_TRANSLATE_NOOP("formats", "il testo non è XML ben formato.");
    }
}

bool Feed(XML_Parser parser, std::string_view piece, bool last)
{
    do {
        const std::size_t size = std::min(piece.size(), kMaxPiece);
        const bool final = last && size == piece.size();
        if (XML_Parse(parser, piece.data(), static_cast<int>(size), final ? XML_TRUE : XML_FALSE)
            != XML_STATUS_OK)
            return false;
        piece.remove_prefix(size);
    } while (!piece.empty());
    return true;
}

struct Pass {
    XmlParseResult result;
    XML_Error error = XML_ERROR_NONE;
    std::int64_t firstElementOffset = -1;
};

// One parse of `pieces`, fed one after the other as a single document.
Pass ParsePieces(std::initializer_list<std::string_view> pieces, std::size_t fileSize, bool wrapped,
                 const XmlParseOptions& options)
{
    Pass pass;
    ParserHandle handle(XML_ParserCreate(nullptr));
    if (!handle) {
        pass.result.failure
            = ImportFailure{0, QT_TRANSLATE_NOOP("formats", "Non c'è memoria per leggere il file XML.")};
        return pass;
    }
    XML_Parser parser = handle.get();
    TreeBuilder builder;
    builder.parser = parser;
    builder.wrapperLevels = wrapped ? 1 : 0;
    builder.options = options;
    builder.budget = kBaseBudget + kBudgetPerByte * fileSize;
    builder.maxElements = kMaxXmlElements + static_cast<std::int64_t>(fileSize / 8);
    XML_SetUserData(parser, &builder);
    XML_SetElementHandler(parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser, OnText);
    // External entities and the external DTD are never read: no handler is
    // set for them and parameter entities stay off.
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser, kMaxAmplification);

    bool ok = true;
    std::size_t left = pieces.size();
    for (std::string_view piece : pieces)
        if (ok)
            ok = Feed(parser, piece, --left == 0);
    pass.firstElementOffset = builder.firstElementOffset;
    if (builder.failure) {
        pass.result.failure = std::move(builder.failure);
        return pass;
    }
    if (!ok) {
        pass.error = XML_GetErrorCode(parser);
        const auto line = static_cast<std::int64_t>(XML_GetCurrentLineNumber(parser));
        pass.result.failure = ImportFailure{line, kAtLine({std::to_string(line), ErrorText(pass.error)})};
        return pass;
    }
    pass.result.document = std::move(builder.document);
    return pass;
}

} // namespace

const std::string* XmlElement::attribute(std::string_view attributeName) const
{
    for (const auto& [key, value] : attributes)
        if (key == attributeName)
            return &value;
    return nullptr;
}

std::string_view LocalName(std::string_view name)
{
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

XmlParseResult ParseXml(std::string_view bytes, XmlParseOptions options)
{
    Pass plain = ParsePieces({bytes}, bytes.size(), false, options);
    if (!options.severalTopLevelElements || plain.error != XML_ERROR_JUNK_AFTER_DOC_ELEMENT
        || plain.firstElementOffset < 0)
        return std::move(plain.result);
    // Several top-level elements: again, inside one synthetic element placed
    // after the prolog (declaration, doctype, comments), where expat saw the
    // first element begin.
    const auto split = std::min(static_cast<std::size_t>(plain.firstElementOffset), bytes.size());
    Pass wrapped = ParsePieces({bytes.substr(0, split), kWrapperStart, bytes.substr(split), kWrapperEnd},
                               bytes.size(), true, options);
    if (wrapped.result.failure)
        return std::move(wrapped.result);
    XmlParseResult result;
    if (!wrapped.result.document.children.empty()) {
        result.document.children = std::move(wrapped.result.document.children.front().children);
    }
    return result;
}

std::string XmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            case '\t': out += "&#9;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            default: out += c < 0x20 || c == 0x7f ? ' ' : static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length from the lead byte, then its code point,
        // which must be the shortest form, no surrogate, at most U+10FFFF.
        const int length = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        std::uint32_t code = length == 2 ? c & 0x1fu : length == 3 ? c & 0x0fu : c & 0x07u;
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3fu);
        }
        valid = valid && !(length == 3 && code < 0x800) && !(length == 4 && code < 0x10000)
            && !(code >= 0xd800 && code <= 0xdfff) && code <= 0x10ffff && code != 0xfffe && code != 0xffff;
        if (valid) {
            out.append(text.substr(i, static_cast<std::size_t>(length)));
            i += static_cast<std::size_t>(length);
        } else {
            out += '?';
            ++i;
        }
    }
    return out;
}

} // namespace sfumatrix::formats
