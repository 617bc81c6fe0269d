// Tests that render gives each pixel the entry of its escape count, stores the picture indexed, and exits 1 or 2
// on bad input, numbers or output.

#include "tool_runner.h"

#include "coloring.h"
#include "escape_count.h"
#include "plain_iteration.h"

#include <png.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

using fractal::Rgb32;

// Entry j (1..256) is (j - 1, (5 j) mod 256, 255 - (j - 1)): every entry differs.
MapEntry Distinct(int j)
{
    return MapEntry{static_cast<std::int16_t>(j - 1), static_cast<std::int16_t>((5 * j) % 256),
                    static_cast<std::int16_t>(255 - (j - 1))};
}

std::string DistinctMapText()
{
    std::string text;
    for (int j = 1; j <= kMapEntries; ++j) {
        const MapEntry e = Distinct(j);
        text += ' ' + std::to_string(e.R) + ' ' + std::to_string(e.G) + ' ' + std::to_string(e.B) + "\r\n";
    }
    return text;
}

MapTableType DistinctMap()
{
    MapTableType map;
    for (int j = 1; j <= kMapEntries; ++j)
        map(j) = Distinct(j);
    return map;
}

Rgb32 EntryColor(int j)
{
    const MapEntry e = Distinct(j);
    return 0xFF000000u | static_cast<Rgb32>(e.R) << 16 | static_cast<Rgb32>(e.G) << 8 | static_cast<Rgb32>(e.B);
}

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<Rgb32> pixels;
};

// Decodes a PNG with libpng into 0xFFRRGGBB pixels.
Decoded DecodePng(const std::string& bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Decoded decoded;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        ADD_FAILURE() << "not a PNG: " << image.message;
        return decoded;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << "unreadable PNG: " << image.message;
        return decoded;
    }
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        decoded.pixels.push_back(0xFF000000u | rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
    return decoded;
}

// What the file holds as stored: its colour type, its palette and, for a
// palette picture, the index of every pixel; read with libpng, no transform.
struct Stored {
    int colourType = -1;
    std::vector<Rgb32> palette;
    std::vector<std::uint8_t> indices;
};

Stored ReadStored(const std::string& bytes)
{
    struct Source {
        const std::string& bytes;
        std::size_t at = 0;
    } source{bytes};
    Stored stored;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "unreadable PNG";
        png_destroy_read_struct(&png, &info, nullptr);
        return stored;
    }
    png_set_read_fn(png, &source, [](png_structp p, png_bytep data, png_size_t length) {
        auto* from = static_cast<Source*>(png_get_io_ptr(p));
        if (from->at + length > from->bytes.size())
            png_error(p, "short");
        std::copy_n(from->bytes.data() + from->at, length, data);
        from->at += length;
    });
    png_read_info(png, info);
    stored.colourType = png_get_color_type(png, info);
    png_colorp colors = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &colors, &count) != 0)
        for (int i = 0; i < count; ++i)
            stored.palette.push_back(0xFF000000u | colors[i].red << 16 | colors[i].green << 8 | colors[i].blue);
    if (stored.colourType == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8) {
        const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
        stored.indices.resize(static_cast<std::size_t>(width) * height);
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, stored.indices.data() + static_cast<std::size_t>(y) * width, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return stored;
}

struct Rendered {
    ToolRun run;
    Decoded image;
    Stored stored;
};

Rendered Render(const ScratchFolder& folder, std::vector<std::string> options,
                const std::string& mapText = DistinctMapText())
{
    const std::string map = folder.write("mappa.map", mapText);
    const std::string out = (folder.path() / "frattale.png").string();
    std::vector<std::string> args{"render"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"-o", out, map});
    Rendered rendered{RunTool(args), {}, {}};
    if (rendered.run.status == 0) {
        rendered.image = DecodePng(ReadFile(out));
        rendered.stored = ReadStored(ReadFile(out));
    }
    return rendered;
}

TEST(Render, OnePixelTakesTheEntryItsEscapeCountGives)
{
    struct Case {
        const char* what;
        std::vector<std::string> options;
        int entry;
    };
    const Case cases[] = {
        {"inside the cardioid: entry 1", {"--center", "0,0"}, 1},
        {"c = 3 escapes at once: entry 2", {"--center", "3,0"}, 2},
        {"c = 1: 1, 2, 5, escaped at 3: entry 4", {"--center", "1,0"}, 4},
        {"c = 0.5 escapes at 5, rotated by 10: entry 16", {"--center", "0.5,0", "--offset", "10"}, 16},
        {"c = 0.26 escapes at 30; with 29 iterations it is inside", {"--center", "0.26,0", "--iterations", "29"}, 1},
        {"Julia z <- z^2 from 1.1: 1.21, 1.4641, 2.14...: entry 4", {"--center", "1.1,0", "--julia", "0,0"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder;
        std::vector<std::string> options{"--size", "1x1", "--width", "1e-9"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const Rendered rendered = Render(folder, options);
        ASSERT_EQ(rendered.run.status, 0) << rendered.run.err;
        EXPECT_EQ(rendered.run.err, "");
        ASSERT_EQ(rendered.image.pixels.size(), 1u);
        EXPECT_EQ(rendered.image.pixels[0], EntryColor(c.entry));
    }
}

TEST(Render, EveryPixelIsTheEntryOfItsEscapeCount)
{
    struct Case {
        const char* what;
        std::vector<std::string> options;
        fractal::IterationRequest request;
        fractal::Coloring coloring;
    };
    using namespace fractal;
    const Case cases[] = {
        {"defaults at 40x30", {"--size", "40x30"}, {View{}, Fractal{}, {40, 30}}, {}},
        {"a view, iterations, offset and smooth",
         {"--size", "31x17", "--center", "-0.1,0.9", "--width", "0.5", "--iterations", "300", "--offset", "200",
          "--smooth"},
         {View{{-0.1, 0.9}, 0.5}, Fractal{FractalKind::Mandelbrot, {}, 300}, {31, 17}},
         {true, 200}},
        {"Julia", {"--size", "24x24", "--julia", "-0.8,0.156", "--center", "0,0", "--width", "3"},
         {View{{0, 0}, 3}, Fractal{FractalKind::Julia, {-0.8, 0.156}, 256}, {24, 24}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder;
        const Rendered rendered = Render(folder, c.options);
        ASSERT_EQ(rendered.run.status, 0) << rendered.run.err;
        EXPECT_EQ(rendered.image.width, c.request.size.width);
        EXPECT_EQ(rendered.image.height, c.request.size.height);
        const EscapeImage counts = IteratePlain(c.request);
        std::vector<Rgb32> expected(counts.counts.size());
        ColorImage(counts, DistinctMap(), c.coloring, expected);
        EXPECT_EQ(rendered.image.pixels, expected);
        EXPECT_EQ(rendered.stored.colourType, c.coloring.smooth ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE);
        if (!c.coloring.smooth) { // plain colouring uses the map's own colours only
            for (std::size_t i = 0; i < counts.counts.size(); ++i)
                ASSERT_EQ(rendered.image.pixels[i], EntryColor(static_cast<int>(counts.counts[i] % 256) + 1));
        }
    }
}

// Without smooth colouring the picture is stored indexed: its palette is the
// map turned by the offset, components above 255 as 255, and each pixel's
// index is its count mod 256; decoded, it is ColorImage's picture exactly.
// The larger image is shared out between threads, its rows encoded in order.
TEST(Render, APictureOfMapEntriesIsStoredIndexedWithTheTurnedMapAsPalette)
{
    using namespace fractal;
    MapTableType map = DistinctMap();
    map(1) = MapEntry{300, 32767, 256};
    map(40) = MapEntry{255, 1000, 0};
    std::string mapText;
    for (int j = 1; j <= kMapEntries; ++j)
        mapText += std::to_string(map(j).R) + ' ' + std::to_string(map(j).G) + ' ' + std::to_string(map(j).B) + '\n';
    struct Case {
        std::vector<std::string> options;
        IterationRequest request;
        int offset;
    };
    const Case cases[] = {
        {{"--size", "37x23", "--offset", "39"}, {View{}, Fractal{}, {37, 23}}, 39},
        {{"--size", "400x300", "--center", "-0.7435,0.1314", "--width", "0.01", "--iterations", "700"},
         {View{{-0.7435, 0.1314}, 0.01}, Fractal{FractalKind::Mandelbrot, {}, 700}, {400, 300}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options[1]);
        const ScratchFolder folder;
        const Rendered rendered = Render(folder, c.options, mapText);
        ASSERT_EQ(rendered.run.status, 0) << rendered.run.err;
        ASSERT_EQ(rendered.stored.colourType, PNG_COLOR_TYPE_PALETTE);
        const auto colors = ColorsByIndex(map, c.offset);
        EXPECT_EQ(rendered.stored.palette, std::vector<Rgb32>(colors.begin(), colors.end()));
        const EscapeImage counts = IteratePlain(c.request);
        ASSERT_EQ(rendered.stored.indices.size(), counts.counts.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < counts.counts.size(); ++i)
            differing += rendered.stored.indices[i] != (counts.counts[i] & 0xFF);
        EXPECT_EQ(differing, 0u);
        std::vector<Rgb32> expected(counts.counts.size());
        ColorImage(counts, map, {false, c.offset}, expected);
        EXPECT_EQ(rendered.image.pixels, expected);
    }
}

TEST(Render, WrongSizesAndNumbersExitTwoWithAOneLineHint)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "0x480"},     {"--size", "640"},        {"--size", "640x480x2"}, {"--size", "8193x10"},
        {"--size", "-640x480"},  {"--size", "640 x480"},   {"--center", "1"},       {"--center", "a,b"},
        {"--center", "nan,0"},   {"--center", "1e999,0"},  {"--center", "1,2,3"},   {"--width", "0"},
        {"--width", "-1"},       {"--width", "inf"},       {"--width", "1,5"},      {"--iterations", "0"},
        {"--iterations", "2.5"}, {"--iterations", "1000001"}, {"--offset", "256"},  {"--offset", "-1"},
        {"--julia", "0"},        {"--smooth", "--smooth"}, {"--size"},              {"--quadrato", "1"},
    };
    for (const auto& options : cases) {
        std::string shown;
        for (const auto& a : options)
            shown += a + ' ';
        SCOPED_TRACE(shown);
        const ScratchFolder folder;
        const std::string map = folder.write("mappa.map", DistinctMapText());
        std::vector<std::string> args{"render", "-o", (folder.path() / "x.png").string()};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(map);
        ExpectUsageError(args);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"mappa.map"});
    }
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"render", "mappa.map"}, {"render", "-o", "x.png"}, {"render", "-o", "x.png", "a.map", "b.map"}})
        ExpectUsageError(args);
}

TEST(Render, AnUnreadableMapExitsOneNamingTheFileAndTheLine)
{
    const ScratchFolder folder;
    const std::string out = (folder.path() / "x.png").string();
    const std::string missing = (folder.path() / "assente.map").string();
    ToolRun run = RunTool({"render", "-o", out, missing});
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.errLines().size(), 1u) << run.err;
    EXPECT_EQ(run.err.rfind("sfumatrix-map: " + missing + ": ", 0), 0u) << run.err;

    const std::string tooLarge = folder.write("grande.map", " 1 2 3\r\n 4 5 32768\r\n");
    run = RunTool({"render", "-o", out, tooLarge});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("sfumatrix-map: " + tooLarge + ":2: ", 0), 0u) << run.err;
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"grande.map"}));
}

TEST(Render, AnOutputThatCannotBeWrittenExitsOne)
{
    const ScratchFolder folder;
    const std::string map = folder.write("mappa.map", DistinctMapText());
    const std::string out = (folder.path() / "manca" / "x.png").string();
    const ToolRun run = RunTool({"render", "--size", "4x4", "-o", out, map});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("sfumatrix-map: " + out + ": ", 0), 0u) << run.err;
}

} // namespace
} // namespace sfumatrix::test
