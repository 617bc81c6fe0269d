/*
 * Tests how file paths and format names map to a format, and what an import gives. A .map imports
 * as the load reads it, even keys stand for the map generated from them, and a refusal is told
 * together with the file's path. ImportPalette takes a format and the file's text, and its result
 * carries a palette or a failure with a line number.
 */
#include "palette_formats.h"

#include "map_file_format.h"

#include <gtest/gtest.h>

namespace sfumatrix::formats {
namespace {

TEST(PaletteFormats, TheExtensionNamesTheFormatInAnyCase)
{
    // Only the last extension of the last path component counts. A name that is just a dot and an
    // extension has none.
    const std::pair<const char*, std::optional<Format>> cases[] = {
        {"a.map", Format::Map},
        {"/tmp/x.y/FUOCO.GGR", Format::Ggr},
        {"tavolozza.Gpl", Format::Gpl},
        {"striscia.png", Format::Png},
        {"archivio.png.txt", std::nullopt},
        {"senza", std::nullopt},
        {"/tmp/cartella.png/senza", std::nullopt},
        {".png", std::nullopt}, // a hidden file with no extension
        {"-", std::nullopt},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(FormatOfPath(path), format) << path;
    for (Format format : {Format::Map, Format::Gpl, Format::Ggr, Format::Png})
        EXPECT_EQ(FormatNamed(FormatName(format)), format);
    EXPECT_EQ(FormatNamed("PNG"), Format::Png);
    EXPECT_EQ(FormatNamed("jpg"), std::nullopt);
}

TEST(PaletteFormats, AMapImportsAsTheLoadReadsIt)
{
    MapTableType map;
    map(1) = {1, 2, 3};
    // Components of 32767 and 300 must survive the import unchanged.
    map(256) = {32767, 0, 300};
    const ImportResult result = ImportPalette(Format::Map, MapFileText(map));
    ASSERT_TRUE(result.palette);
    EXPECT_EQ(result.palette->map, map);

    const ImportResult refused = ImportPalette(Format::Map, "1 2 3\n4 5 40000\n");
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->lineNumber, 2);
}

TEST(PaletteFormats, EvenKeysStandForTheirGeneratedMap)
{
    ImportedPalette palette;
    palette.kind = ImportedPalette::Kind::EvenKeys;
    palette.keys = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    const MapTableType map = palette.resultingMap();
    // Two even keys from black to white put entry 2 at 1/255 of the way, so it is 1 1 1.
    EXPECT_EQ(map(2), (MapEntry{1, 1, 1}));
    EXPECT_EQ(map(256), (MapEntry{255, 255, 255}));
}

TEST(PaletteFormats, RefusalsAreToldWithTheFileName)
{
    // One byte past kMaxImportBytes is refused on size alone, whatever the bytes are.
    const ImportResult tooLarge = ImportPalette(Format::Gpl, std::string(kMaxImportBytes + 1, ' '));
    ASSERT_TRUE(tooLarge.failure);
    EXPECT_EQ(ImportRefusalMessage("/tmp/grande.gpl", *tooLarge.failure),
              "Non è possibile importare il file /tmp/grande.gpl.\nIl file è troppo grande: si importano file "
              "fino a 64 MB.");
}

} // namespace
} // namespace sfumatrix::formats
