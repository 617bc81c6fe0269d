// Tests that from-image takes maps from PNG and JPEG pictures of every kind, along a line or by dominant colours, and
// refuses broken or huge pictures naming the file.

#include "jpeg_fixture.h"
#include "png_fixture.h"
#include "tool_runner.h"

#include "image_palette.h"
#include "map_file_format.h"
#include "positioned_keys.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

// Builds small PNG and JPEG pictures in memory, writes them to a scratch folder, runs the tool's
// from-image command on them and compares the map it prints or writes with one the test works out.
// For --line the expected map follows from known pixel colours along the line; for --dominant it
// comes from GeneratePositionedMap with the colours at known positions, so the bytes must match
// exactly. Broken and oversized pictures are made by patching good encodings, and each must exit 1
// with one message line and leave no output file. kFour holds the four pixel colours of the test
// row, in pixel order.
const MapEntry kFour[4] = {{200, 30, 40}, {20, 120, 220}, {240, 240, 200}, {0, 0, 0}};

// A --line from the first pixel to the last of a row of four takes pixel 0 up
// to entry 43, 1 up to 128, 2 up to 213, 3 to the end.
std::string FourRunsMap(const MapEntry (&colours)[4])
{
    MapTableType map;
    // Entry k samples x = 3(k-1)/255, rounded to the nearest pixel: k = 43 gives 0.49, so pixel 0,
    // and k = 44 gives 0.51, so pixel 1. The same crossing puts 128/129 between pixels 1 and 2 and
    // 213/214 between pixels 2 and 3.
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = colours[k <= 43 ? 0 : k <= 128 ? 1 : k <= 213 ? 2 : 3];
    // MapFileText gives the text the tool prints, so the whole output can be compared as one
    // string.
    return MapFileText(map);
}

PngPicture FourColourRow(int colourType, int bitDepth, bool interlaced)
{
    // The two empty braces are the palette and the sample function, both filled below; one row of
    // four makes each x a pixel of the line.
    PngPicture picture{4, 1, colourType, bitDepth, interlaced, {}, {}};
    // Palette entry j holds kFour[3 - j], and the sample returns index 3 - x, so pixel x still
    // shows kFour[x]; a map equal to FourRunsMap shows the indices were looked up rather than read
    // as colours.
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        for (int i = 3; i >= 0; --i) // the palette in another order than the pixels
            for (std::int16_t component : {kFour[i].R, kFour[i].G, kFour[i].B})
                picture.paletteRgb.push_back(static_cast<std::uint8_t>(component));
    picture.sample = [colourType, bitDepth](std::uint32_t x, std::uint32_t, int channel) -> std::uint16_t {
        if (colourType == PNG_COLOR_TYPE_PALETTE)
            return static_cast<std::uint16_t>(3 - x);
        const MapEntry& c = kFour[x];
        // Channel 3 is alpha, 77 for every pixel; the expected map is the RGB one, so alpha must
        // be dropped, not blended.
        const int value = channel == 3 ? 77 : channel == 0 ? c.R : channel == 1 ? c.G : c.B;
        // Multiplying by 257 spreads 0..255 exactly over 0..65535 (255 · 257 = 65535), so scaling
        // back to 8 bits gives the same value.
        return static_cast<std::uint16_t>(bitDepth == 16 ? value * 257 : value);
    };
    return picture;
}

TEST(FromImage, LineThroughPngsOfEveryKind)
{
    struct Case {
        const char* name;
        int colourType, bitDepth;
        bool interlaced;
    };
    const Case cases[] = {
        {"RGB", PNG_COLOR_TYPE_RGB, 8, false},
        {"RGB with alpha, dropped", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
        {"16-bit interlaced", PNG_COLOR_TYPE_RGB, 16, true},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, false},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the same row.png, so each run reads the picture of its own case.
        const std::string image = folder.write("row.png", EncodePng(FourColourRow(c.colourType, c.bitDepth, c.interlaced)));
        const ToolRun run = RunTool({"from-image", "--line", "0,0,3,0", image});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, FourRunsMap(kFour));
    }
}

// 16 x 8 pixels in two flat 8 x 8 blocks; the line runs along row 4, so
// x = 15(k-1)/255 reaches the right block at entry 129.
JpegPicture TwoBlocks(int components, bool progressive)
{
    // y is ignored, so every row is alike and the line along row 4 sees the same two blocks as any
    // row.
    return {16, 8, components, progressive, [components](int x, int, int c) -> std::uint8_t {
                if (components == 4) // Adobe's inverted inks: magenta and yellow full on the left, grey on the right
                    return x < 8 ? (c == 0 || c == 3 ? 255 : 0) : (c == 3 ? 127 : 255);
                const std::uint8_t left[3] = {40, 90, 160};
                const std::uint8_t right[3] = {200, 180, 20};
                return x < 8 ? left[c] : right[c];
            }};
}

// Reads each map line as three decimal numbers; strtol skips the leading space of each field and
// stops at the first non-digit, so the line's trailing carriage return is ignored.
std::vector<MapEntry> Entries(const std::string& mapText)
{
    std::vector<MapEntry> entries;
    for (const std::string& line : SplitLines(mapText)) {
        MapEntry e;
        char* end = nullptr;
        e.R = static_cast<std::int16_t>(std::strtol(line.c_str(), &end, 10));
        e.G = static_cast<std::int16_t>(std::strtol(end, &end, 10));
        e.B = static_cast<std::int16_t>(std::strtol(end, &end, 10));
        entries.push_back(e);
    }
    return entries;
}

TEST(FromImage, LineThroughJpegs)
{
    struct Case {
        const char* name;
        int components;
        bool progressive;
        MapEntry left, right;
        int tolerance; // the colour transform of RGB rounds by a step or so
    };
    const Case cases[] = {
        {"grey", 1, false, {40, 40, 40}, {200, 200, 200}, 0},
        {"grey progressive", 1, true, {40, 40, 40}, {200, 200, 200}, 0},
        {"RGB", 3, false, {40, 90, 160}, {200, 180, 20}, 2},
        {"RGB progressive", 3, true, {40, 90, 160}, {200, 180, 20}, 2},
        // C·K/255 of the stored inks: 255·255/255, 0, 0; then 255·127/255 each.
        {"CMYK", 4, false, {255, 0, 0}, {127, 127, 127}, 0},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string image = folder.write("blocks.jpg", EncodeJpeg(TwoBlocks(c.components, c.progressive)));
        // The working folder is the scratch folder, so -o out.map lands there and is read back and
        // parsed.
        const ToolRun run = RunTool({"from-image", "--line", "0,4,15,4", image, "-o", "out.map"}, {}, folder.path());
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<MapEntry> entries = Entries(ReadFile(folder.path() / "out.map"));
        ASSERT_EQ(entries.size(), 256u);
        // Entries 1 to 128 must be the left colour and 129 to 256 the right: 15·127/255 = 7.47
        // rounds to pixel 7, 15·128/255 = 7.53 to pixel 8.
        for (int k = 1; k <= kMapEntries; ++k) {
            const MapEntry& want = k <= 128 ? c.left : c.right;
            const MapEntry& got = entries[static_cast<std::size_t>(k - 1)];
            ASSERT_LE(std::abs(got.R - want.R), c.tolerance) << k;
            ASSERT_LE(std::abs(got.G - want.G), c.tolerance) << k;
            ASSERT_LE(std::abs(got.B - want.B), c.tolerance) << k;
        }
    }
}

// 10 x 10 pixels: 50 dark, 30 brown, 20 light, the light ones first.
std::string ThreeColourPng()
{
    PngPicture picture{10, 10, PNG_COLOR_TYPE_RGB, 8, false, {}, {}};
    picture.sample = [](std::uint32_t x, std::uint32_t y, int channel) -> std::uint16_t {
        const std::uint32_t index = y * 10 + x;
        // Row-major index y·10 + x: indices 0 to 19 are light, 20 to 69 dark, 70 to 99 brown.
        const MapEntry c = index < 20 ? MapEntry{240, 230, 220} : index < 70 ? MapEntry{10, 10, 10} : MapEntry{120, 60, 30};
        return static_cast<std::uint16_t>(channel == 0 ? c.R : channel == 1 ? c.G : c.B);
    };
    return EncodePng(picture);
}

TEST(FromImage, DominantColoursFromDarkToLight)
{
    // Dark, brown, light: evenly at 1, 129, 256; by share (0.5, 0.3, 0.2) runs of
    // 127, 77 and 52 entries put the brown at 128 + 38.
    const auto keys = [](int middle) {
        // Keys run dark, brown, light; only the brown key's entry changes between the even and the
        // proportional run.
        const std::vector<PositionedKey> list = {{10, 10, 10, 1}, {120, 60, 30, middle}, {240, 230, 220, 256}};
        // The expected bytes come from the same generator the tool uses, so the check is on the
        // colours found and their positions.
        return MapFileText(GeneratePositionedMap(list).map);
    };
    ScratchFolder folder;
    const std::string image = folder.write("three.png", ThreeColourPng());
    // With a fixed --seed the run is repeatable and the tool writes nothing to standard error.
    const ToolRun even = RunTool({"from-image", "--dominant", "3", "--seed", "9", image});
    EXPECT_EQ(even.status, 0) << even.err;
    EXPECT_EQ(even.err, "");
    EXPECT_EQ(even.out, keys(129));
    const ToolRun proportional = RunTool({"from-image", "--proportional", "--dominant", "3", "--seed", "9", image});
    EXPECT_EQ(proportional.status, 0) << proportional.err;
    EXPECT_EQ(proportional.out, keys(166));
}

TEST(FromImage, ADrawnSeedIsToldAndGivesTheSameMapAgain)
{
    PngPicture picture{64, 4, PNG_COLOR_TYPE_RGB, 8, false, {}, {}};
    picture.sample = [](std::uint32_t x, std::uint32_t y, int channel) -> std::uint16_t {
        // Every channel varies with x and y, so the six dominant colours are drawn from many
        // colours rather than a few flat ones.
        return static_cast<std::uint16_t>((x * 4 + y * 37 * static_cast<std::uint32_t>(channel + 1)) % 256);
    };
    ScratchFolder folder;
    const std::string image = folder.write("ramp.png", EncodePng(picture));
    // Without --seed the tool draws one and reports it as the only line on standard error, after
    // the "seme: " prefix.
    const ToolRun drawn = RunTool({"from-image", "--dominant", "6", image});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const std::vector<std::string> lines = drawn.errLines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].rfind("seme: ", 0), 0u) << lines[0];
    // The six prefix characters are skipped and the rest passed back as --seed; the second run
    // must print the same map and no seed line.
    const std::string seed = lines[0].substr(6);
    const ToolRun again = RunTool({"from-image", "--dominant", "6", "--seed", seed, image});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(again.out, drawn.out);
}

// A PNG whose header says width x height, with its checksum right; its data is for 4 x 1.
std::string PngOfSize(std::uint32_t width, std::uint32_t height)
{
    // Offsets follow the PNG layout: 8 signature bytes, then the IHDR chunk's 4-byte length and
    // its 4-byte type at 12, with width at 16 and height at 20, big-endian.
    std::string bytes = EncodePng(FourColourRow(PNG_COLOR_TYPE_RGB, 8, false));
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    // The chunk CRC covers type and data, 4 + 13 = 17 bytes from offset 12, and is stored at 29
    // right after them; recomputing it keeps the size as the only thing wrong with the picture.
    const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17));
    for (int i = 0; i < 4; ++i)
        bytes[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return bytes;
}

// A JPEG whose frame header says width x height; its data is for 16 x 8.
std::string JpegOfSize(std::uint16_t width, std::uint16_t height, bool progressive = false)
{
    std::string bytes = EncodeJpeg(TwoBlocks(3, progressive));
    // The frame header starts with the SOF marker, FF C0 for baseline or FF C2 for progressive;
    // after its two-byte length and one-byte precision come height at +5 and width at +7, each
    // big-endian.
    const std::size_t frame = bytes.find(progressive ? "\xFF\xC2" : "\xFF\xC0");
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width);
    return bytes;
}

// A JPEG whose data begins with a code no Huffman table has (all ones).
std::string JpegWithABadCode()
{
    std::string bytes = EncodeJpeg(TwoBlocks(3, false));
    const std::size_t scan = bytes.find("\xFF\xDA");
    // The scan header's two-byte length counts itself but not the marker, so the coded data starts
    // at scan + 2 + length.
    const std::size_t data = scan + 2 + (static_cast<unsigned char>(bytes[scan + 2]) << 8)
        + static_cast<unsigned char>(bytes[scan + 3]);
    // In coded data FF 00 stands for a literal FF byte, so these six bytes put 24 one bits at the
    // start of the scan.
    bytes.replace(data, 6, std::string("\xFF\x00\xFF\x00\xFF\x00", 6));
    return bytes;
}

TEST(FromImage, BrokenAndHugePicturesAreRefusedNamingTheFile)
{
    const std::string png = EncodePng(FourColourRow(PNG_COLOR_TYPE_RGB, 8, false));
    const std::string jpeg = EncodeJpeg(TwoBlocks(3, false));
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Each picture is saved as "picture" with no extension, so the tool must tell PNG from JPEG by
    // content.
    const Case cases[] = {
        {"not a picture", "R G B\n1 2 3\n", "non è un'immagine PNG né JPEG"},
        {"empty", "", "non è un'immagine PNG né JPEG"},
        {"PNG cut short", png.substr(0, png.size() - 20), "PNG è danneggiata o incompleta"},
        {"PNG of 120 megapixels", PngOfSize(20000, 6000), "20000 x 6000 pixel, più dei 100000000"},
        {"JPEG cut short", jpeg.substr(0, jpeg.size() / 2), "JPEG è incompleta"},
        {"JPEG without its frame", std::string("\xFF\xD8").append(jpeg, jpeg.find("\xFF\xDA")), "JPEG è danneggiata"},
        {"JPEG of 108 megapixels", JpegOfSize(12000, 9000), "12000 x 9000 pixel, più dei 100000000"},
        {"JPEG whose data ends before its picture", JpegOfSize(64, 64),
         "(libjpeg: Corrupt JPEG data: premature end of data segment)"},
        {"JPEG with a bad code", JpegWithABadCode(), "(libjpeg: Corrupt JPEG data"},
        {"progressive JPEG of 81 megapixels", JpegOfSize(9000, 9000, true),
         "l'immagine JPEG chiede più di 512 MiB di memoria per essere decodificata."},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string image = folder.write("picture", c.bytes);
        // One mode for every case; the message must come from reading the picture, not from the
        // options.
        const ToolRun run = RunTool({"from-image", "--dominant", "4", image, "-o", "out.map"}, {}, folder.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> lines = run.errLines();
        ASSERT_EQ(lines.size(), 1u) << run.err;
        // rfind(..., 0) == 0 checks a prefix: the line starts with the tool's name and the path as
        // given.
        EXPECT_EQ(lines[0].rfind("sfumatrix-map: " + image + ": ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        // Only "picture" remains: a failed run leaves no out.map, not even a partial one.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"picture"});
    }
    // A missing file fails in --line mode too, with a message naming the file.
    const ToolRun missing = RunTool({"from-image", "--line", "0,0,1,1", (folder.path() / "none.png").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.png: impossibile leggere il file"), std::string::npos) << missing.err;
}

TEST(FromImage, UsageErrorsExitTwo)
{
    // Cases: no mode, both modes, an option of one mode with the other, --dominant counts 1 and
    // 33, --line with three, two or an empty field, nan or 2e9 coordinates, --radius 101, seeds -1
    // and 2^64 (one past the largest 64-bit value), "-" as the picture, two pictures and none.
    const std::vector<std::vector<std::string>> cases = {
        {"from-image", "a.png"},
        {"from-image", "--line", "0,0,1,1", "--dominant", "3", "a.png"},
        {"from-image", "--dominant", "3", "--radius", "2", "a.png"},
        {"from-image", "--line", "0,0,1,1", "--seed", "2", "a.png"},
        {"from-image", "--line", "0,0,1,1", "--proportional", "a.png"},
        {"from-image", "--dominant", "1", "a.png"},
        {"from-image", "--dominant", "33", "a.png"},
        {"from-image", "--line", "0,0,1", "a.png"},
        {"from-image", "--line", "0,0", "a.png"},
        {"from-image", "--line", "0,0,1,nan", "a.png"},
        {"from-image", "--line", "0,0,1,2e9", "a.png"},
        {"from-image", "--line", "0,0,,1,1", "a.png"},
        {"from-image", "--line", "0,0,1,1", "--radius", "101", "a.png"},
        {"from-image", "--dominant", "3", "--seed", "-1", "a.png"},
        {"from-image", "--dominant", "3", "--seed", "18446744073709551616", "a.png"},
        {"from-image", "--dominant", "3", "-"},
        {"from-image", "--dominant", "3", "a.png", "b.png"},
        {"from-image", "--dominant", "3"},
    };
    for (const auto& args : cases)
        ExpectUsageError(args);
}

} // namespace
} // namespace sfumatrix::test
