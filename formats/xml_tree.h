#pragma once

// A small XML reader (expat underneath) for the palette formats written in XML, with limits against hostile files.

#include "imported_palette.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sfumatrix::formats {

// One element of an XML file, as the palette readers need it: names are kept
// as written (prefix included, no namespace processing), entities expanded.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;         // the character data directly inside, joined
    std::int64_t line = 0;    // where its start tag begins

    // The value of the attribute named exactly `attributeName`, if any.
    const std::string* attribute(std::string_view attributeName) const;
};

// The name after its prefix: "linearGradient" for "svg:linearGradient".
std::string_view LocalName(std::string_view name);

struct XmlParseOptions {
    // Take several top-level elements (a flame file lists its flames without a
    // root element): the document node then holds them all.
    bool severalTopLevelElements = false;
    // Which elements to hold, by name (all when empty). The elements inside one
    // left out still count: they go to its nearest held ancestor.
    std::function<bool(std::string_view name)> keep;
};

inline constexpr int kMaxXmlDepth = 256;
// Held elements: this many, and one more for each 8 bytes of the file.
inline constexpr std::int64_t kMaxXmlElements = 1'000'000;

// The document node (no name) whose children are the top-level elements, or
// the refusal: malformed XML, entities that expand beyond measure, nesting
// deeper than kMaxXmlDepth, too many elements held or more held in memory
// than a file of its size could need, with the line where it happens.
// Internal entities are expanded; external ones are never loaded.
struct XmlParseResult {
    XmlElement document;
    std::optional<ImportFailure> failure;
};
XmlParseResult ParseXml(std::string_view bytes, XmlParseOptions options = {});

// Text made safe for an attribute value or character data: markup characters
// escaped, control characters and bytes that are not UTF-8 turned into spaces
// and '?' (XML 1.0 cannot hold them).
std::string XmlEscaped(std::string_view text);

} // namespace sfumatrix::formats
