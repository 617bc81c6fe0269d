#pragma once

// Reading Adobe action descriptors, the serialised trees a version 5 Photoshop gradient file is kept in.

#include "big_endian_reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix::formats {

// One item of an Adobe action descriptor (the serialised form Photoshop
// keeps its presets in), as a small tree.
struct DescriptorItem {
    std::string key;  // the item's key ("Nm  ", "Clrs"); empty for list elements
    std::string type; // its four-letter type ("Objc", "VlLs", "doub", ...)
    std::size_t offset = 0; // where the item starts in the file
    double number = 0;      // doub, UntF, long, comp, bool
    std::string unit;       // UntF: "#Ang", "#Prc", ...
    std::string text;       // TEXT (as UTF-8); enum: its value; Objc, type: the class id
    std::vector<DescriptorItem> children; // Objc: its items; VlLs: its elements

    // The first child with this key, or none.
    const DescriptorItem* find(std::string_view childKey) const;
};

// Limits that keep a hostile file from nesting or branching without end.
inline constexpr int kMaxDescriptorDepth = 32;
inline constexpr std::size_t kMaxDescriptorItems = 200'000;

// The start of a descriptor at the reader: class name, class id and the
// number of its items. The items follow: ReadDescriptorKey then ReadDescriptorValue.
struct DescriptorHeader {
    std::string classId;
    std::uint32_t itemCount = 0;
};
DescriptorHeader ReadDescriptorHeader(BigEndianReader& reader);

// An item's key, and a value of the given type with everything it holds.
// `items` counts the items read so far against kMaxDescriptorItems.
// Throws ByteFormatError for an unknown type, a length past the end of the
// file, too deep a nesting or too many items.
std::string ReadDescriptorKey(BigEndianReader& reader);
DescriptorItem ReadDescriptorValue(BigEndianReader& reader, std::string type, int depth, std::size_t& items);

} // namespace sfumatrix::formats
