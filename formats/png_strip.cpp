#include "png_strip.h"

#include "core_text.h"

#include "eight_bit.h"
#include "even_sampling.h"
#include "png_codec.h"

#include <stdexcept>
#include <vector>

namespace sfumatrix::formats {

namespace {

// Pictures wider or taller than this are refused before any row is decoded,
// so a forged header cannot make the reader allocate gigabytes for one row.
constexpr std::uint32_t kMaxWidth = 1u << 20;
constexpr std::uint32_t kMaxHeight = 1u << 24;

// Decodes the picture's middle row into `middle` (3 bytes per pixel), using
// `scratch` for the rows before it. False when libpng refuses the data.
bool DecodeMiddleRow(std::string_view bytes, std::uint32_t& width, std::vector<unsigned char>& middle,
                     std::vector<unsigned char>& scratch)
{
    pictures::PngReader png(bytes, kMaxWidth, kMaxHeight);
    if (!png.readHeader() || !png.startRgbRows())
        return false;
    width = png.width();
    const std::uint32_t height = png.height();
    middle.assign(static_cast<std::size_t>(width) * 3, 0);
    scratch.assign(static_cast<std::size_t>(width) * 3, 0);
    const std::uint32_t middleRow = height / 2;
    // An interlaced picture spreads each row over several passes: every row
    // is read in each pass, the middle one always into the same buffer.
    const int passes = png.passes();
    const std::uint32_t rowsPerPass = passes > 1 ? height : middleRow + 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::uint32_t y = 0; y < rowsPerPass; ++y)
            if (!png.readRow(y == middleRow ? middle.data() : scratch.data()))
                return false;
    return true;
}

} // namespace

std::string PngStrip(const MapTableType& map, int height)
{
    if (height < 1 || height > kMaxStripHeight)
        throw std::invalid_argument("PNG strip height outside 1.." + std::to_string(kMaxStripHeight));
    std::vector<unsigned char> row;
    row.reserve(kMapEntries * 3);
    for (int entry = 1; entry <= kMapEntries; ++entry)
        for (std::int16_t c : {map(entry).R, map(entry).G, map(entry).B})
            row.push_back(EightBit(c));
    pictures::PngWriter png({.width = kMapEntries, .height = static_cast<std::uint32_t>(height)});
    for (int y = 0; y < height; ++y)
        png.writeRow(row.data());
    if (!png.finish())
        throw std::runtime_error("libpng could not encode the strip");
    return png.takeBytes();
}

bool LooksLikePngStrip(std::string_view bytes) { return pictures::LooksLikePng(bytes); }

GradientsResult ReadPngStrip(std::string_view bytes)
{
    if (!LooksLikePngStrip(bytes))
        return GradientsResult::Refusal(0, QT_TRANSLATE_NOOP("formats", "Il file non è un'immagine PNG."));

    std::uint32_t width = 0;
    std::vector<unsigned char> middle;
    std::vector<unsigned char> scratch;
    if (!DecodeMiddleRow(bytes, width, middle, scratch))
        return GradientsResult::Refusal(
            0,
            QT_TRANSLATE_NOOP("formats", "L'immagine PNG è danneggiata, incompleta o troppo grande (al massimo 1048576 "
                                         "colonne e 16777216 righe) e non si legge."));

    NamedGradient strip;
    for (int entry = 1; entry <= kMapEntries; ++entry) {
        const std::size_t column = static_cast<std::size_t>(SampledItem(entry, width));
        const unsigned char* pixel = middle.data() + column * 3;
        strip.map(entry) = MapEntry{pixel[0], pixel[1], pixel[2]};
    }
    GradientsResult result;
    result.gradients.push_back(std::move(strip));
    return result;
}

} // namespace sfumatrix::formats
