#include "action_descriptor.h"

#include "core_text.h"

namespace sfumatrix::formats {

namespace {

const i18n::CorePattern kTooManyItems{
    "formats", QT_TRANSLATE_NOOP("formats", "Il descrittore al byte %1 contiene più di %2 elementi.")};
const i18n::CorePattern kTooDeep{
    "formats", QT_TRANSLATE_NOOP("formats", "Il descrittore al byte %1 è annidato più di %2 livelli.")};
const i18n::CorePattern kUnknownItem{
    "formats",
    QT_TRANSLATE_NOOP("formats", "Il descrittore contiene al byte %1 un elemento di tipo sconosciuto (\"%2\")."),
    {2}};

// An id: a length, then that many bytes, or four bytes when the length is 0.
std::string ReadId(BigEndianReader& reader)
{
    const std::uint32_t length = reader.u32();
    return std::string(reader.bytes(length == 0 ? 4 : length));
}

void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A UTF-16 string: a count of code units, then the units. A final NUL is
// dropped; a lone surrogate becomes U+FFFD.
std::string ReadUnicode(BigEndianReader& reader)
{
    const std::uint32_t units = reader.u32();
    reader.need(2 * static_cast<std::size_t>(units));
    std::string text;
    for (std::uint32_t i = 0; i < units; ++i) {
        std::uint32_t code = reader.u16();
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < units) {
            BigEndianReader peek = reader;
            const std::uint16_t low = peek.u16();
            if (low >= 0xDC00 && low < 0xE000) {
                reader.u16();
                ++i;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
        }
        if (code >= 0xD800 && code < 0xE000)
            code = 0xFFFD;
        if (code == 0 && i + 1 == units)
            break;
        AppendUtf8(text, code);
    }
    return text;
}

void Count(std::size_t& items, std::size_t offset)
{
    if (++items > kMaxDescriptorItems)
        throw ByteFormatError(offset, kTooManyItems({std::to_string(offset), std::to_string(kMaxDescriptorItems)}));
}

} // namespace

const DescriptorItem* DescriptorItem::find(std::string_view childKey) const
{
    for (const DescriptorItem& child : children)
        if (child.key == childKey)
            return &child;
    return nullptr;
}

DescriptorHeader ReadDescriptorHeader(BigEndianReader& reader)
{
    ReadUnicode(reader); // the class's display name
    DescriptorHeader header;
    header.classId = ReadId(reader);
    header.itemCount = reader.u32();
    return header;
}

std::string ReadDescriptorKey(BigEndianReader& reader) { return ReadId(reader); }

DescriptorItem ReadDescriptorValue(BigEndianReader& reader, std::string type, int depth, std::size_t& items)
{
    DescriptorItem item;
    item.offset = reader.offset();
    Count(items, item.offset);
    if (depth > kMaxDescriptorDepth)
        throw ByteFormatError(item.offset,
                              kTooDeep({std::to_string(item.offset), std::to_string(kMaxDescriptorDepth)}));
    item.type = std::move(type);
    const std::string& t = item.type;
    if (t == "Objc" || t == "GlbO") {
        const DescriptorHeader header = ReadDescriptorHeader(reader);
        item.text = header.classId;
        for (std::uint32_t i = 0; i < header.itemCount; ++i) {
            std::string key = ReadDescriptorKey(reader);
            std::string childType(reader.bytes(4));
            DescriptorItem child = ReadDescriptorValue(reader, std::move(childType), depth + 1, items);
            child.key = std::move(key);
            item.children.push_back(std::move(child));
        }
    } else if (t == "VlLs") {
        const std::uint32_t count = reader.u32();
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string childType(reader.bytes(4));
            item.children.push_back(ReadDescriptorValue(reader, std::move(childType), depth + 1, items));
        }
    } else if (t == "doub") {
        item.number = reader.f64();
    } else if (t == "UntF") {
        item.unit = std::string(reader.bytes(4));
        item.number = reader.f64();
    } else if (t == "UnFl") {
        item.unit = std::string(reader.bytes(4));
        const std::uint32_t count = reader.u32();
        reader.bytes(8 * static_cast<std::size_t>(count));
    } else if (t == "TEXT") {
        item.text = ReadUnicode(reader);
    } else if (t == "enum") {
        ReadId(reader); // the enumeration's type
        item.text = ReadId(reader);
    } else if (t == "long") {
        item.number = reader.i32();
    } else if (t == "comp") {
        const std::uint64_t high = reader.u32();
        const std::uint64_t low = reader.u32();
        item.number = static_cast<double>(static_cast<std::int64_t>((high << 32) | low));
    } else if (t == "bool") {
        item.number = reader.u8() != 0 ? 1 : 0;
    } else if (t == "type" || t == "GlbC") {
        ReadUnicode(reader);
        item.text = ReadId(reader);
    } else if (t == "alis" || t == "tdta" || t == "Pth ") {
        const std::uint32_t length = reader.u32();
        reader.bytes(length);
    } else {
        throw ByteFormatError(item.offset, kUnknownItem({std::to_string(item.offset), t}));
    }
    return item;
}

} // namespace sfumatrix::formats
