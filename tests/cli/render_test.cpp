// Tests that render gives each pixel the entry of its escape count, stores the picture indexed, and exits 1 or 2
// on bad input, numbers or output; and that its colouring options, presets and .kfr settings colour as the
// fractal programs' rules say.

#include "tool_runner.h"

#include "coloring.h"
#include "colouring.h"
#include "deep_render.h"
#include "kfr_location.h"
#include "kfr_settings.h"
#include "escape_count.h"
#include "kf_exr.h"
#include "plain_iteration.h"

#include <png.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

using fractal::Rgb32;

// Entry j (1..256) is (j - 1, (5 j) mod 256, 255 - (j - 1)): every entry differs.
MapEntry Distinct(int j)
{
    // Worked example: j = 1 gives (0, 5, 255) and j = 256 gives (255, 1280 mod 256 = 0, 0). R
    // alone runs from 0 to 255 without repeating, so a decoded pixel identifies its entry.
    return MapEntry{static_cast<std::int16_t>(j - 1), static_cast<std::int16_t>((5 * j) % 256),
                    static_cast<std::int16_t>(255 - (j - 1))};
}

// Builds the map file text with kMapEntries lines, each a leading space and three components
// ending in CRLF. Render uses this as its default map, so the tool's map reader must accept that
// spacing and those line endings.
std::string DistinctMapText()
{
    std::string text;
    for (int j = 1; j <= kMapEntries; ++j) {
        const MapEntry e = Distinct(j);
        text += ' ' + std::to_string(e.R) + ' ' + std::to_string(e.G) + ' ' + std::to_string(e.B) + "\r\n";
    }
    return text;
}

// Holds the same entries as DistinctMapText, indexed from 1 through map(j). The expected pictures
// are computed from this table, so both sides colour with identical data.
MapTableType DistinctMap()
{
    MapTableType map;
    for (int j = 1; j <= kMapEntries; ++j)
        map(j) = Distinct(j);
    return map;
}

// Packs entry j as 0xFFRRGGBB, the layout DecodePng produces, so pixels compare as plain integers.
// Example: j = 1 gives R 0, G 5, B 255, which is 0xFF0005FF.
Rgb32 EntryColor(int j)
{
    const MapEntry e = Distinct(j);
    return 0xFF000000u | static_cast<Rgb32>(e.R) << 16 | static_cast<Rgb32>(e.G) << 8 | static_cast<Rgb32>(e.B);
}

// When decoding fails the sizes stay 0 and pixels stays empty, so later size or pixel assertions
// fail instead of reading out of range.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<Rgb32> pixels;
};

// Decodes a PNG with libpng into 0xFFRRGGBB pixels.
Decoded DecodePng(const std::string& bytes)
{
    // The simplified libpng API needs a zero-initialised png_image with version set before
    // begin_read; it fills in width, height and the file's own format.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Decoded decoded;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        ADD_FAILURE() << "not a PNG: " << image.message;
        return decoded;
    }
    // Asking for PNG_FORMAT_RGB has libpng expand palette files to three bytes per pixel. Indexed
    // and truecolour outputs therefore decode to the same kind of pixels.
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE derives the buffer size from the chosen format and the image size, with
    // tightly packed rows.
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    // A stride of 0 means rows are packed one after another. No background or colour-map buffer is
    // needed for an RGB result without alpha.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << "unreadable PNG: " << image.message;
        return decoded;
    }
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    // Steps over RGB triples in row-major order, so pixel i is at x = i mod width, y = i / width.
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

// Uses the low-level libpng API with no transforms, so the colour type, the PLTE chunk and the raw
// palette indices come out as written. The simplified API in DecodePng would have expanded them.
Stored ReadStored(const std::string& bytes)
{
    // The in-memory source is a cursor over the caller's bytes; the read callback advances it.
    struct Source {
        const std::string& bytes;
        std::size_t at = 0;
    } source{bytes};
    Stored stored;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Any libpng error, including the short-read error below, longjmps back here. The test then
    // records a failure, frees both structs and returns whatever was gathered so far.
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "unreadable PNG";
        png_destroy_read_struct(&png, &info, nullptr);
        return stored;
    }
    // The lambda captures nothing, so it converts to the plain function pointer libpng expects.
    // Its state comes back through png_get_io_ptr.
    png_set_read_fn(png, &source, [](png_structp p, png_bytep data, png_size_t length) {
        auto* from = static_cast<Source*>(png_get_io_ptr(p));
        // Asking for bytes past the end raises png_error instead of reading beyond the string, and
        // control returns to the setjmp above.
        if (from->at + length > from->bytes.size())
            png_error(p, "short");
        std::copy_n(from->bytes.data() + from->at, length, data);
        from->at += length;
    });
    png_read_info(png, info);
    stored.colourType = png_get_color_type(png, info);
    png_colorp colors = nullptr;
    int count = 0;
    // The palette is collected whenever a PLTE chunk is present. It is 0xFFRRGGBB like the decoded
    // pixels, so it can be compared with ColorsByIndex's colours.
    if (png_get_PLTE(png, info, &colors, &count) != 0)
        for (int i = 0; i < count; ++i)
            stored.palette.push_back(0xFF000000u | colors[i].red << 16 | colors[i].green << 8 | colors[i].blue);
    // Indices are read only for 8-bit palette files. There one byte per pixel is stored, so each
    // row is exactly width bytes of the buffer.
    if (stored.colourType == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8) {
        const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
        stored.indices.resize(static_cast<std::size_t>(width) * height);
        // Reads rows in order into one contiguous buffer, giving the same row-major indexing as
        // the decoded pixels.
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, stored.indices.data() + static_cast<std::size_t>(y) * width, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return stored;
}

// Bundles the run's result with both readings of its output; image and stored stay empty unless
// the run exited 0.
struct Rendered {
    ToolRun run;
    Decoded image;
    Stored stored;
};

// Command order is "render", the caller's options, then -o with the output path, then the map path
// last. Every test reuses the names mappa.map and frattale.png inside its own scratch folder.
Rendered Render(const ScratchFolder& folder, std::vector<std::string> options,
                const std::string& mapText = DistinctMapText())
{
    const std::string map = folder.write("mappa.map", mapText);
    const std::string out = (folder.path() / "frattale.png").string();
    std::vector<std::string> args{"render"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"-o", out, map});
    Rendered rendered{RunTool(args), {}, {}};
    // The output is read only after a successful run, so failing cases never try to decode a
    // missing file.
    if (rendered.run.status == 0) {
        rendered.image = DecodePng(ReadFile(out));
        rendered.stored = ReadStored(ReadFile(out));
    }
    return rendered;
}

// Each case renders one pixel whose point is the centre. Across these cases the pixel takes entry
// (escape count + offset) + 1, and a point still bounded when the iterations run out has count 0.
TEST(Render, OnePixelTakesTheEntryItsEscapeCountGives)
{
    struct Case {
        const char* what;
        std::vector<std::string> options;
        int entry;
    };
    // Traces: c = 3 escapes on its first value, count 1, entry 2. c = 1 escapes at 5, count 3,
    // entry 4. With offset 10, c = 0.5's count 5 gives 5 + 10 + 1 = 16. Limiting c = 0.26 to 29
    // iterations turns its escape at 30 into count 0, entry 1.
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
        // A 1x1 picture 1e-9 wide keeps the single pixel's point at the centre, whatever the view
        // adds within that width.
        std::vector<std::string> options{"--size", "1x1", "--width", "1e-9"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        const Rendered rendered = Render(folder, options);
        ASSERT_EQ(rendered.run.status, 0) << rendered.run.err;
        EXPECT_EQ(rendered.run.err, "");
        ASSERT_EQ(rendered.image.pixels.size(), 1u);
        EXPECT_EQ(rendered.image.pixels[0], EntryColor(c.entry));
    }
}

// Checks whole pictures against the library's own iteration and colouring: IteratePlain for the
// counts and ColorImage with the same map and options.
TEST(Render, EveryPixelIsTheEntryOfItsEscapeCount)
{
    struct Case {
        const char* what;
        std::vector<std::string> options;
        fractal::IterationRequest request;
        fractal::Coloring coloring;
    };
    using namespace fractal;
    // The request and coloring fields mirror the command-line options; the defaults case relies on
    // View{} and Fractal{} matching the tool's defaults.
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
        // Smooth colouring blends between entries and is stored as truecolour; plain colouring is
        // stored as a palette image.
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
    // Entry 1 has components above 255 and entry 40 a green of 1000, so the palette's clamping to
    // 255 is exercised. The two entries are 39 apart, the offset of the first case.
    MapTableType map = DistinctMap();
    map(1) = MapEntry{300, 32767, 256};
    map(40) = MapEntry{255, 1000, 0};
    // This map text has no leading space and plain '\n' endings, unlike DistinctMapText, so the
    // reader is checked with both layouts.
    std::string mapText;
    for (int j = 1; j <= kMapEntries; ++j)
        mapText += std::to_string(map(j).R) + ' ' + std::to_string(map(j).G) + ' ' + std::to_string(map(j).B) + '\n';
    struct Case {
        std::vector<std::string> options;
        IterationRequest request;
        int offset;
    };
    // The second case's 400x300 picture with 700 iterations has counts above 255. That tests the
    // wrap of indices modulo 256 on the threaded path.
    const Case cases[] = {
        {{"--size", "37x23", "--offset", "39"}, {View{}, Fractal{}, {37, 23}}, 39},
        {{"--size", "400x300", "--center", "-0.7435,0.1314", "--width", "0.01", "--iterations", "700"},
         {View{{-0.7435, 0.1314}, 0.01}, Fractal{FractalKind::Mandelbrot, {}, 700}, {400, 300}},
         0},
    };
    for (const Case& c : cases) {
        // options[1] is the size string, which names the case in failure output.
        SCOPED_TRACE(c.options[1]);
        const ScratchFolder folder;
        const Rendered rendered = Render(folder, c.options, mapText);
        ASSERT_EQ(rendered.run.status, 0) << rendered.run.err;
        ASSERT_EQ(rendered.stored.colourType, PNG_COLOR_TYPE_PALETTE);
        // The expected palette is the map's colours ordered by index after turning by the offset;
        // the file's PLTE must match it entry for entry.
        const auto colors = ColorsByIndex(map, c.offset);
        EXPECT_EQ(rendered.stored.palette, std::vector<Rgb32>(colors.begin(), colors.end()));
        const EscapeImage counts = IteratePlain(c.request);
        ASSERT_EQ(rendered.stored.indices.size(), counts.counts.size());
        std::size_t differing = 0;
        // For the non-negative counts, count & 0xFF equals count mod 256. Mismatches are tallied
        // rather than asserted per pixel, so a wrong picture gives one failure, not thousands.
        for (std::size_t i = 0; i < counts.counts.size(); ++i)
            differing += rendered.stored.indices[i] != (counts.counts[i] & 0xFF);
        EXPECT_EQ(differing, 0u);
        std::vector<Rgb32> expected(counts.counts.size());
        // {false, c.offset} is plain colouring turned by the case's offset, matching what the
        // palette was built from.
        ColorImage(counts, map, {false, c.offset}, expected);
        EXPECT_EQ(rendered.image.pixels, expected);
    }
}

// Each case puts the bad option between -o and the map. The check after it requires that only the
// map remains in the folder, so no output file was created.
TEST(Render, WrongSizesAndNumbersExitTwoWithAOneLineHint)
{
    // Covered here: a zero, missing, extra, signed, spaced or too large size (8193); a centre that
    // is not two finite numbers; a width that is not a positive finite number; iterations that are
    // not whole or lie above 1000000; offsets outside 0..255; a repeated flag; a missing value;
    // and an unknown option.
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
    // Without -o, without a map, or with two maps, the command is a usage error. These paths are
    // never created, so only argument parsing is involved.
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
    // rfind(prefix, 0) == 0 is a starts-with test: the one line of error output begins with the
    // program name and then the missing file's path.
    EXPECT_EQ(run.err.rfind("sfumatrix-map: " + missing + ": ", 0), 0u) << run.err;

    // The second line's B of 32768 is out of range. The error must carry ":2:", so the reader
    // counts lines from 1 across CRLF endings.
    const std::string tooLarge = folder.write("grande.map", " 1 2 3\r\n 4 5 32768\r\n");
    run = RunTool({"render", "-o", out, tooLarge});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("sfumatrix-map: " + tooLarge + ":2: ", 0), 0u) << run.err;
    // After the refused map nothing else exists in the folder: no PNG is left behind.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"grande.map"}));
}

TEST(Render, AnOutputThatCannotBeWrittenExitsOne)
{
    const ScratchFolder folder;
    const std::string map = folder.write("mappa.map", DistinctMapText());
    // The output sits in a subfolder that does not exist, so writing it fails. The expected
    // message names the output path, not the map.
    const std::string out = (folder.path() / "manca" / "x.png").string();
    const ToolRun run = RunTool({"render", "--size", "4x4", "-o", out, map});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("sfumatrix-map: " + out + ": ", 0), 0u) << run.err;
}

// Each refusal of a colouring option: its message, its exit status, and no
// file written. Usage errors exit 2 before anything is read; a .kfr that
// cannot be used exits 1 naming the file and the line.
TEST(RenderColouring, RefusalsSayWhatIsWrong)
{
    const ScratchFolder folder;
    const std::string map = folder.write("mappa.map", DistinctMapText());
    // The .kfr's IterDiv of 0 sits on its second line, which the ":2:" in the expected message
    // relies on.
    const std::string kfr = folder.write("colori.kfr", "ColorMethod: 1\r\nIterDiv: 0\r\n");
    const std::string missing = (folder.path() / "assente.kfr").string();
    struct Case {
        std::vector<std::string> options;
        std::string message; // what the one line on standard error holds
        int status;
    };
    const Case cases[] = {
        {{"--preset", "ultra"}, "valore non valido 'ultra' per --preset (maps o kf)", 2},
        {{"--radius", "1.5"}, "valore non valido '1.5' per --radius (un numero da 2 a 1e10)", 2},
        {{"--radius", "2e10"}, "valore non valido '2e10' per --radius", 2},
        {{"--count", "half"}, "valore non valido 'half' per --count (whole o continuous)", 2},
        {{"--transfer", "cube"},
         "valore non valido 'cube' per --transfer (linear, sqrt, cbrt, root4, log, loglog, atan, stretched o "
         "histogram)",
         2},
        {{"--divide", "0"}, "valore non valido '0' per --divide (un numero maggiore di 0, al massimo 1000000)", 2},
        {{"--divide", "-1"}, "valore non valido '-1' per --divide", 2},
        {{"--divide", "1e7"}, "valore non valido '1e7' per --divide", 2},
        {{"--table", "rgb"}, "valore non valido 'rgb' per --table (map o kf)", 2},
        {{"--interior", "1,2"}, "valore non valido '1,2' per --interior (R,G,B, tre numeri interi da 0 a 255)", 2},
        {{"--interior", "256,0,0"}, "valore non valido '256,0,0' per --interior", 2},
        {{"--offset", "256"}, "valore non valido '256' per --offset (da 0 a 255)", 2},
        {{"--table", "kf", "--offset", "1024"},
         "valore non valido '1024' per --offset (da 0 a 1023, 1024esimi del ciclo con la tabella kf)", 2},
        {{"--preset", "kf", "--offset", "-1"}, "valore non valido '-1' per --offset (da 0 a 1023", 2},
        {{"--blend", "--no-blend"}, "--blend e --no-blend si escludono", 2},
        {{"--no-blend", "--no-blend"}, "l'opzione --no-blend è ripetuta", 2},
        {{"--smooth", "--preset", "maps"}, "--smooth non vale con --preset né con --settings", 2},
        {{"--settings", kfr, "--smooth"}, "--smooth non vale con --preset né con --settings", 2},
        {{"--preset", "maps", "--settings", kfr}, "--settings non vale con --preset maps", 2},
        {{"--cycle-gif", "8", "--table", "kf"},
         "--cycle-gif vuole la tabella map: la tabella di KF ha 1024 colori, non le 256 voci della mappa", 2},
        {{"--preset", "kf", "--cycle-gif", "8"}, "--cycle-gif vuole la tabella map", 2},
        {{"--cycle-gif", "8", "--settings", kfr}, "--cycle-gif vuole la tabella map", 2},
        {{"--blend", "--cycle-gif", "8"},
         "--cycle-gif non vale con --blend: il GIF mostra i colori delle voci, senza sfumature", 2},
        {{"--cycle-gif", "8", "--interior", "0,0,0"},
         "--cycle-gif non vale con --interior: il colore interno non è una voce della mappa", 2},
        {{"--exr-in", "a.exr", "--exr-out", "b.exr"}, "--exr-in e --exr-out si escludono", 2},
        {{"--exr-in", "a.exr"},
         "--exr-in non vale con --size, --center, --width, --iterations, --julia e --radius: l'immagine EXR ha già "
         "i suoi conteggi",
         2},
        {{"--exr-out", "-"}, "--exr-out vuole un file, non lo standard output", 2},
        {{"--settings", kfr}, kfr + ":2: La riga 2: IterDiv vale 0, ma deve essere maggiore di zero.", 1},
        {{"--settings", missing}, missing + ": ", 1},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.options)
            shown += a + ' ';
        SCOPED_TRACE(shown);
        std::vector<std::string> args{"render", "--size", "4x4", "-o", (folder.path() / "x.png").string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(map);
        // Status-2 cases go through ExpectUsageError and status-1 cases through a plain RunTool;
        // both are then held to one line of error output and no new file.
        const ToolRun run = c.status == 2 ? ExpectUsageError(args) : RunTool(args);
        EXPECT_EQ(run.status, c.status);
        ASSERT_EQ(run.errLines().size(), 1u) << run.err;
        EXPECT_EQ(run.errLines()[0].rfind("sfumatrix-map: ", 0), 0u) << run.err;
        // The message is matched as a substring, so some cases give only its start, such as the
        // --radius and --offset cases that omit the hint.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"colori.kfr", "mappa.map"}));
    }
}

// The picture is indexed exactly when every pixel is a map entry, and each
// pixel is what the colouring core paints for the counts of the model's
// radius; a stretched or histogram transfer measures the whole picture
// first. Options set over a preset wherever they stand.
TEST(RenderColouring, EveryPixelIsTheModelsColourIndexedWhenItCanBe)
{
    using namespace colouring;
    // One shared view; each case adds only colouring options and the Model that those options are
    // expected to build.
    const fractal::IterationRequest base{fractal::View{{-0.7, 0.3}, 1.2}, fractal::Fractal{}, {29, 19}};
    const std::vector<std::string> view{"--size", "29x19", "--center", "-0.7,0.3", "--width", "1.2"};
    Model sqrtTurned;
    sqrtTurned.transfer = Transfer::sqrt;
    sqrtTurned.iterationsPerUnit = 0.05;
    sqrtTurned.offset = 30;
    Model histogram;
    histogram.transfer = Transfer::histogram;
    Model continuousWide;
    continuousWide.count = Count::continuous;
    continuousWide.radius = 1e6;
    continuousWide.iterationsPerUnit = 0.5;
    // --smooth without a preset is expected to mean MapsSmoothPreset, here with the kf table and
    // an own interior colour set on top.
    Model blendOwnInside = MapsSmoothPreset();
    blendOwnInside.table = Table::kf;
    blendOwnInside.interiorOwnColour = true;
    blendOwnInside.interior = MakeRgb(1, 2, 3);
    // The options in this case stand before --preset kf, yet the expected model is KfPreset with
    // all three overridden. Later preset values do not undo earlier options.
    Model kfOverridden = KfPreset();
    kfOverridden.table = Table::map;
    kfOverridden.blend = false;
    kfOverridden.transfer = Transfer::stretched;
    struct Case {
        std::vector<std::string> options;
        Model model;
        bool indexed;
    };
    const Case cases[] = {
        {{"--transfer", "sqrt", "--divide", "0.05", "--offset", "30"}, sqrtTurned, true},
        {{"--transfer", "histogram"}, histogram, true},
        {{"--count", "continuous", "--radius", "1e6", "--divide", "0.5"}, continuousWide, true},
        {{"--table", "kf", "--interior", "1,2,3", "--smooth"}, blendOwnInside, false},
        {{"--no-blend", "--table", "map", "--preset", "kf", "--transfer", "stretched"}, kfOverridden, false},
    };
    for (const Case& c : cases) {
        // options[1] is the first value the case passes, which is enough to tell the cases apart
        // in a failure.
        SCOPED_TRACE(c.options[1]);
        const ScratchFolder folder;
        std::vector<std::string> options = view;
        options.insert(options.end(), c.options.begin(), c.options.end());
        const Rendered rendered = Render(folder, options);
        ASSERT_EQ(rendered.run.status, 0) << rendered.run.err;
        EXPECT_EQ(rendered.stored.colourType, c.indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB);

        fractal::IterationRequest request = base;
        // The counts depend on the escape radius. The continuous case's radius of 1e6 must be used
        // here too, or the expected counts would not match the rendered ones.
        request.fractal.escapeRadius = c.model.radius;
        const fractal::EscapeImage image = fractal::IteratePlain(request);
        const Counts counts{image.size.width, image.size.height, image.counts, image.fractions, {}, {}};
        std::vector<Rgb> expected(counts.pixels());
        // ImageData::Measure scans the whole counts first. Stretched and histogram transfers need
        // image-wide data such as the range or the distribution before any pixel is painted.
        ColourImage(c.model, MapPalette(DistinctMap(), c.model.table), counts, ImageData::Measure(c.model, counts),
                    expected, 1);
        // ColourImage's colours carry no alpha, so opaque alpha is added to match DecodePng's
        // 0xFFRRGGBB.
        for (Rgb& pixel : expected)
            pixel |= 0xFF000000u;
        EXPECT_EQ(rendered.image.pixels, expected);
        // Not today's picture: the option was taken.
        std::vector<Rgb32> today(counts.pixels());
        // Rendering with the default map colouring must give a different picture, which shows the
        // options were really applied and not ignored.
        fractal::ColorImage(image, DistinctMap(), {}, today);
        EXPECT_NE(rendered.image.pixels, today);
    }
}

// KF's table made from the map's entries as 256 key colours, as the rules
// give it: a cosine ease between key p and key p + 1, cut to a byte.
std::vector<std::array<int, 3>> KfTableOfTheMap()
{
    // Table entry i sits at t = i / 4 between key p = floor(t) and key p + 1, wrapping from key
    // 256 to key 1. The easing e is 0 at each key and 0.5 halfway.
    std::vector<std::array<int, 3>> table(1024);
    for (int i = 0; i < 1024; ++i) {
        const double t = i * 256.0 / 1024.0;
        const int p = static_cast<int>(std::floor(t));
        const int q = (p + 1) % 256;
        const double f = t - p;
        // Worked example i = 5: t = 1.25, f = 0.25, e = sin(-pi/4)/2 + 0.5, about 0.146. The keys
        // are Distinct(2) = (1,10,254) and Distinct(3) = (2,15,253), so R = 1.146, G = 10.73, B =
        // 253.85, which truncate to (1,10,253).
        const double e = std::sin((f - 0.5) * M_PI) / 2 + 0.5;
        const MapEntry kp = Distinct(p + 1), kq = Distinct(q + 1);
        // The unsigned char cast truncates toward zero, so each blend is cut to a byte rather than
        // rounded.
        table[i] = {static_cast<int>(static_cast<unsigned char>(e * kq.R + (1 - e) * kp.R)),
                    static_cast<int>(static_cast<unsigned char>(e * kq.G + (1 - e) * kp.G)),
                    static_cast<int>(static_cast<unsigned char>(e * kq.B + (1 - e) * kp.B))};
    }
    return table;
}

// render --preset kf, iterating or from an EXR in KF's layout holding the
// same counts: every pixel against KF's rules computed here from the escape
// alone (KF's count N = n - 1 and its stored fraction, each transfer,
// IterDiv, ColorOffset, the 1024-entry table, the blend and the dither),
// within 1 per channel.
TEST(RenderColouring, KfPresetFollowsKfsRulesForEveryTransfer)
{
    const fractal::View view{{-0.7, 0.3}, 1.2};
    const fractal::ImageSize size{24, 16};
    fractal::Fractal fractal;
    fractal.iterations = 300;
    // --preset kf is given no --radius in this test. The expected counts match the rendered ones
    // only if the preset's radius is 10000, as the EXR test's kf case also assumes.
    fractal.escapeRadius = 10000.0;
    struct Pixel {
        bool inside;
        std::int64_t n; // KF's N
        float trans;    // KF's stored 1 - fraction
    };
    std::vector<Pixel> pixels;
    for (int py = 0; py < size.height; ++py)
        for (int px = 0; px < size.width; ++px) {
            // An escape count of 0 marks a point that never escaped. For the others KF's N is
            // count - 1 and its stored value is 1 - fraction.
            const fractal::Escape e = fractal::EscapeOf(fractal, fractal::PointAtPixel(view, size, px, py));
            pixels.push_back({e.count == 0, static_cast<std::int64_t>(e.count) - 1,
                              static_cast<float>(1.0 - static_cast<double>(e.fraction))});
        }
    // The whole counts' least and greatest, and the share below each.
    std::int64_t least = 1 << 30, most = -1;
    std::size_t outside = 0;
    for (const Pixel& p : pixels)
        if (!p.inside) {
            least = std::min(least, p.n);
            most = std::max(most, p.n);
            ++outside;
        }
    // A spread of more than 20 counts gives the stretched transfer a non-zero denominator.
    // Requiring some inside pixels means the interior colour is checked too.
    ASSERT_GT(most - least, 20);
    ASSERT_LT(outside, pixels.size());
    // shareBelow(k) is the share of outside pixels whose N is below k. Example: 30 of 100 outside
    // pixels below k give 0.3.
    const auto shareBelow = [&](std::int64_t k) {
        std::size_t below = 0;
        for (const Pixel& p : pixels)
            below += !p.inside && p.n < k;
        return static_cast<double>(below) / static_cast<double>(outside);
    };
    const auto table = KfTableOfTheMap();
    // The same counts as an EXR in KF's layout, for --exr-in.
    const ScratchFolder exrFolder;
    const std::string exrFile = (exrFolder.path() / "kf.exr").string();
    {
        exr::KfPicture picture;
        picture.width = size.width;
        picture.height = size.height;
        picture.iterations = fractal.iterations;
        for (const Pixel& p : pixels) {
            // The EXR holds the escape as N + 1, the original count, with 0 for inside pixels, and
            // the fraction as 1 - trans. Both inputs then carry the same counts.
            picture.escape.push_back(p.inside ? 0u : static_cast<std::uint32_t>(p.n + 1));
            picture.fraction.push_back(p.inside ? 0.0f : static_cast<float>(1.0 - static_cast<double>(p.trans)));
        }
        // WriteKfExr returns an empty string on success and a reason otherwise, which the
        // assertion prints.
        ASSERT_EQ(exr::WriteKfExr(exrFile, picture), "");
    }

    struct Case {
        const char* transfer;
        double divide;
        int offset;
        bool blend;
    };
    // Every transfer is tried with its own IterDiv and offset, including offset 1023, the top of
    // the kf range. A final case turns the blend off.
    const Case cases[] = {
        {"linear", 0.25, 100, true},   {"sqrt", 0.02, 7, true},      {"cbrt", 0.01, 3, true},
        {"root4", 0.005, 0, true},     {"log", 0.005, 500, true},    {"loglog", 0.002, 11, true},
        {"atan", 0.001, 1023, true},   {"stretched", 1, 64, true},   {"histogram", 0.5, 900, true},
        {"linear", 1, 0, false},
    };
    for (const Case& c : cases)
        for (const bool fromExr : {false, true}) {
            SCOPED_TRACE(std::string(c.transfer) + (c.blend ? "" : ", no blend") + (fromExr ? ", from the EXR" : ""));
            const ScratchFolder folder;
            std::vector<std::string> options{"--preset", "kf", "--transfer", c.transfer, "--divide",
                                             std::to_string(c.divide), "--offset", std::to_string(c.offset)};
            const std::vector<std::string> source
                = fromExr ? std::vector<std::string>{"--exr-in", exrFile}
                          : std::vector<std::string>{"--size", "24x16", "--center", "-0.7,0.3", "--width", "1.2",
                                                     "--iterations", "300"};
            // The source options go first, so the map-free kf colouring options follow them as in
            // the other tests.
            options.insert(options.begin(), source.begin(), source.end());
            if (!c.blend)
                options.push_back("--no-blend");
            const Rendered rendered = Render(folder, options);
            ASSERT_EQ(rendered.run.status, 0) << rendered.run.err;
            ASSERT_EQ(rendered.image.pixels.size(), pixels.size());
            int worst = 0, insideWrong = 0;
            std::set<Rgb32> distinct;
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * size.width + x);
                    const Pixel& p = pixels[i];
                    const Rgb32 got = rendered.image.pixels[i];
                    distinct.insert(got);
                    if (p.inside) {
                        // Inside pixels must be opaque black under every transfer.
                        insideWrong += got != 0xFF000000u;
                        continue;
                    }
                    // KF's smooth iteration is N plus the fraction, recovered here as 1 - trans.
                    double iter = static_cast<double>(p.n) + (1.0 - static_cast<double>(p.trans));
                    const std::string t = c.transfer;
                    if (t == "sqrt")
                        iter = std::sqrt(std::max(0.0, iter));
                    else if (t == "cbrt")
                        iter = std::pow(std::max(0.0, iter), 1.0 / 3.0);
                    else if (t == "root4")
                        iter = std::sqrt(std::sqrt(std::max(0.0, iter)));
                    else if (t == "log")
                        iter = std::log(std::max(1.0, iter));
                    else if (t == "loglog")
                        iter = std::log(1.0 + std::log(1.0 + iter));
                    else if (t == "atan")
                        iter = std::atan(iter);
                    else if (t == "stretched")
                        iter = 1024.0 * (iter - static_cast<double>(least)) / static_cast<double>(most - least);
                    else if (t == "histogram")
                        iter = 1024.0
                            * (shareBelow(p.n)
                               + (shareBelow(p.n + 1) - shareBelow(p.n)) * (1.0 - static_cast<double>(p.trans)));
                    if (c.divide != 1)
                        iter = iter / c.divide;
                    iter = iter + c.offset;
                    // m is the table step and o the weight of that step's colour. Example: 10.25
                    // gives m = 10, o = 0.75, so col 10 and next 11.
                    const auto m = static_cast<std::int64_t>(std::floor(iter));
                    const double o = 1 - (iter - static_cast<double>(m));
                    // Taking the remainder twice keeps the index in 0..1023 even for a negative m.
                    const std::size_t col = static_cast<std::size_t>(((m % 1024) + 1024) % 1024);
                    const std::size_t next = (col + 1) % 1024;
                    for (int ch = 0; ch < 3; ++ch) {
                        // With blending, colour col and the next one are mixed by o; without it,
                        // col's colour is taken alone, as a fraction of 255.
                        const float s = c.blend && o != 0
                            ? static_cast<float>((table[col][ch] * o + table[next][ch] * (1 - o)) / 255)
                            : static_cast<float>(table[col][ch]) / 255.0f;
                        // The dither mask comes from the pixel's x, y and channel and lies between
                        // 0 and 255/256. It is added before truncation, so it can raise a channel
                        // by at most one step.
                        const float mask = static_cast<float>(((x + 67 * ch) + 236 * y) * 119 & 255) / 256.0f;
                        const int want = static_cast<int>(static_cast<unsigned char>(255.0f * s + mask));
                        // Channel 0 is red at bits 16 to 23, channel 1 green and channel 2 blue,
                        // matching the 0xFFRRGGBB layout.
                        const int have = static_cast<int>(got >> (16 - 8 * ch) & 0xFF);
                        worst = std::max(worst, std::abs(have - want));
                    }
                }
            // A tolerance of 1 allows for float rounding differences against the tool while still
            // catching a wrong table step, which moves colours much further.
            EXPECT_LE(worst, 1);
            EXPECT_EQ(insideWrong, 0);
            // More than 25 distinct colours shows the picture spans many table steps, not a few
            // flat bands.
            EXPECT_GT(distinct.size(), 25u); // the picture spans much of the table
        }
}

// --settings applies a .kfr's ColorMethod, IterDiv, ColorOffset, Smooth, Flat
// and InteriorColor over KF's preset: the very picture the options give, and
// an option set beside it wins whatever its place.
TEST(RenderColouring, SettingsFromAKfrAreKfsPresetWithItsValues)
{
    const ScratchFolder folder;
    // The file sets ColorMethod 1, IterDiv, ColorOffset, Smooth 0, Flat 1 and InteriorColor, plus
    // Re and Colors lines. The next checks show which command-line options each setting equals.
    const std::string kfr = folder.write("colori.kfr", "Re: -0.75\r\nColorMethod: 1\r\nIterDiv: 0.03\r\n"
                                                       "ColorOffset: 200\r\nSmooth: 0\r\nFlat: 1\r\n"
                                                       "InteriorColor: 10,20,30,\r\nColors: 0,0,0,255,255,255,\r\n");
    const std::vector<std::string> view{"--size", "24x16", "--center", "-0.7,0.3", "--width", "1.2"};
    // Each render prepends the view and returns only the pixels. A failed run is reported but
    // still compared, as an empty picture.
    const auto render = [&](std::vector<std::string> options) {
        options.insert(options.begin(), view.begin(), view.end());
        const Rendered rendered = Render(folder, options);
        EXPECT_EQ(rendered.run.status, 0) << rendered.run.err;
        return rendered.image.pixels;
    };
    const auto fromFile = render({"--settings", kfr});
    // The equivalence shown: ColorMethod 1 is --transfer sqrt, Smooth 0 is --count whole, Flat 1
    // is --no-blend, and IterDiv, ColorOffset and InteriorColor map onto --divide, --offset and
    // --interior.
    EXPECT_EQ(fromFile, render({"--preset", "kf", "--transfer", "sqrt", "--divide", "0.03", "--offset", "200",
                                "--no-blend", "--count", "whole", "--interior", "10,20,30"}));
    EXPECT_NE(fromFile, render({"--preset", "kf"}));
    // --offset 5 before --settings still beats the file's 200, and --blend undoes Flat 1. So the
    // expected command has offset 5 and no --no-blend.
    EXPECT_EQ(render({"--offset", "5", "--settings", kfr, "--blend"}),
              render({"--preset", "kf", "--transfer", "sqrt", "--divide", "0.03", "--offset", "5", "--count",
                      "whole", "--interior", "10,20,30"}));
}

// --exr-out writes the counts of the picture it renders, in KF's layout,
// without changing the picture; --exr-in colours them back into the very
// same bytes, a PNG or a GIF, whatever the colouring. An EXR that cannot be
// read exits 1 naming it, and nothing is written.
TEST(RenderColouring, CountsWrittenToAnExrColourTheSameFromIt)
{
    const std::vector<std::string> view{"--size", "37x23", "--center", "-0.7,0.3", "--width", "1.2", "--iterations",
                                        "400"};
    struct Case {
        std::vector<std::string> colouring;
        // The radius the tool is expected to use for each colouring: 10000 with the kf preset and
        // 2 otherwise. The counts recomputed below must match the ones written to the EXR.
        double radius;
        const char* output;
    };
    const Case cases[] = {
        {{}, 2.0, "x.png"},
        {{"--smooth"}, 2.0, "x.png"},
        {{"--preset", "kf", "--transfer", "histogram"}, 10000.0, "x.png"},
        {{"--transfer", "sqrt", "--divide", "0.05", "--cycle-gif", "4"}, 2.0, "x.gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colouring.empty() ? "defaults" : c.colouring[0]);
        const ScratchFolder folder;
        const std::string map = folder.write("mappa.map", DistinctMapText());
        const std::string exrFile = (folder.path() / "conteggi.exr").string();
        // Each run puts the case's colouring options after the given ones, then -o and the map.
        // Every run must succeed silently, and the output file's bytes are returned.
        const auto run = [&](std::vector<std::string> options, const std::string& name) {
            options.insert(options.begin(), "render");
            options.insert(options.end(), c.colouring.begin(), c.colouring.end());
            const std::string out = (folder.path() / name).string();
            options.insert(options.end(), {"-o", out, map});
            const ToolRun ran = RunTool(options);
            EXPECT_EQ(ran.status, 0) << ran.err;
            EXPECT_EQ(ran.err, "");
            return ReadFile(out);
        };
        std::vector<std::string> writing = view;
        writing.insert(writing.end(), {"--exr-out", exrFile});
        const std::string written = run(writing, std::string("a-") + c.output);
        ASSERT_FALSE(written.empty());
        // Rendering the same view without --exr-out must give identical bytes, so writing the EXR
        // leaves the picture unchanged.
        EXPECT_EQ(written, run(view, std::string("b-") + c.output));
        // The run from the EXR passes no view options, since --exr-in refuses them, and must still
        // reproduce the first output byte for byte.
        EXPECT_EQ(run({"--exr-in", exrFile}, std::string("c-") + c.output), written);

        fractal::IterationRequest request{fractal::View{{-0.7, 0.3}, 1.2}, fractal::Fractal{}, {37, 23}};
        request.fractal.iterations = 400;
        request.fractal.escapeRadius = c.radius;
        const fractal::EscapeImage counts = fractal::IteratePlain(request);
        const exr::ReadResult read = exr::ReadKfExr(exrFile);
        ASSERT_TRUE(read.picture) << read.reason;
        EXPECT_EQ(read.picture->iterations, 400u);
        // The four-iterator std::equal also fails on differing lengths, so the EXR must hold
        // exactly one escape per pixel.
        EXPECT_TRUE(std::equal(counts.counts.begin(), counts.counts.end(), read.picture->escape.begin(),
                               read.picture->escape.end()));
        EXPECT_TRUE(std::equal(counts.fractions.begin(), counts.fractions.end(), read.picture->fraction.begin(),
                               read.picture->fraction.end()));
    }

    const ScratchFolder folder;
    const std::string map = folder.write("mappa.map", DistinctMapText());
    const std::string notExr = folder.write("testo.exr", "non un'immagine\n");
    const std::string missing = (folder.path() / "assente.exr").string();
    // One file that exists but is not an EXR and one that does not exist. Each is expected to exit
    // 1 with a message naming it.
    for (const auto& [file, message] : {std::pair{notExr, "Il file " + notExr + " non è un'immagine OpenEXR."},
                                        std::pair{missing, "Il file " + missing + " non si legge: "}}) {
        const ToolRun run = RunTool({"render", "--exr-in", file, "-o", (folder.path() / "x.png").string(), map});
        EXPECT_EQ(run.status, 1);
        ASSERT_EQ(run.errLines().size(), 1u) << run.err;
        EXPECT_EQ(run.errLines()[0].rfind("sfumatrix-map: " + message, 0), 0u) << run.err;
    }
    // Only the map and the text file remain: neither refused run wrote x.png.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"mappa.map", "testo.exr"}));
}

// A deep location near the Misiurewicz point i, past double precision.
std::string DeepLocationText(const std::string& extra = {})
{
    return "Re: -2.1e-31\r\nIm: 1." + std::string(30, '0') + "4\r\nZoom: 1.7e30\r\nIterations: 3000\r\n" + extra;
}

// The deep core's counts of a location file, coloured by the colouring core
// itself, as 0xFFRRGGBB pixels.
std::vector<Rgb32> ColouredDirectly(const std::string& kfrText, int width, int height,
                                    const std::optional<MapTableType>& map)
{
    // The location is parsed from the same text given to the tool. When parsing fails, the test
    // records a failure and returns no pixels.
    const deepzoom::KfrLocationResult where = deepzoom::ReadKfrLocation(kfrText);
    EXPECT_TRUE(where.location) << where.reason;
    if (!where.location)
        return {};
    const colouring::KfrResult colours = colouring::ReadKfrColouring(kfrText);
    // A file without colour settings falls back to KfPreset, which the tool is expected to do as
    // well.
    const colouring::Model model = colours.settings ? colours.settings->model : colouring::KfPreset();
    const auto orbit = deepzoom::ReferenceOrbit::Compute(deepzoom::Downward(*where.location), model.radius, height);
    EXPECT_TRUE(orbit);
    deepzoom::DeepCounts counts;
    EXPECT_TRUE(deepzoom::DeepPicture(*orbit, width, height).Render(counts));
    // Without a map the palette comes from the file's own Colors keys. Callers must then pass a
    // file with colour settings, since the settings are dereferenced.
    const colouring::Palette palette
        = map ? colouring::MapPalette(*map, model.table) : colouring::KeysPalette(colours.settings->keys);
    std::vector<colouring::Rgb> pixels(counts.escape.size());
    colouring::ColourImage(model, palette, counts.counts(),
                           colouring::ImageData::Measure(model, counts.counts()), pixels);
    std::vector<Rgb32> out;
    // ColourImage's colours carry no alpha; it is added to match the decoded PNG.
    for (const colouring::Rgb p : pixels)
        out.push_back(0xFF000000u | p);
    return out;
}

// A location file renders as the deep core's counts coloured directly:
// with its own Colors in KF's table, or with a map; ImagPointsUp and every
// colour setting of the file taken, options set over them.
TEST(RenderLocation, ALocationFileIsTheDeepCoresCountsColoured)
{
    const ScratchFolder folder;
    const std::string colours = "ColorMethod: 1\r\nIterDiv: 0.1\r\nColorOffset: 100\r\n"
                                "Colors: 255,0,0,0,255,0,0,0,255,250,250,20,\r\n";
    struct Case {
        std::string extra;
        bool withMap;
        std::vector<std::string> options;
    };
    // The cases are the file's colours, the same with ImagPointsUp, the same with a map, a map
    // with no colour settings, and an option laid over the file's colours.
    const Case cases[] = {
        {colours, false, {}},
        {colours + "ImagPointsUp: 1\r\n", false, {}},
        {colours, true, {}},
        {"", true, {}},
        {colours, false, {"--transfer", "log"}},
    };
    std::vector<std::vector<Rgb32>> pictures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra + (c.withMap ? " with a map" : ""));
        const std::string text = DeepLocationText(c.extra);
        const std::string kfr = folder.write("posizione.kfr", text);
        const std::string out = (folder.path() / "profondo.png").string();
        std::vector<std::string> args{"render", "--location", kfr, "--size", "32x18", "-o", out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // The map, when used, is the last argument; without it the tool must colour with the
        // file's Colors.
        if (c.withMap)
            args.push_back(folder.write("mappa.map", DistinctMapText()));
        const ToolRun run = RunTool(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const Decoded image = DecodePng(ReadFile(out));
        EXPECT_EQ(image.width, 32);
        EXPECT_EQ(image.height, 18);
        // --transfer log is ColorMethod 3, set before the file's own.
        const std::string file = c.options.empty() ? text : DeepLocationText("ColorMethod: 3\r\n" + c.extra);
        const std::vector<Rgb32> direct
            = ColouredDirectly(file, 32, 18, c.withMap ? std::optional(DistinctMap()) : std::nullopt);
        EXPECT_EQ(image.pixels, direct);
        // More than 8 colours makes sure the comparison is not between near-uniform pictures,
        // where many settings would agree by chance.
        EXPECT_GT(std::set<Rgb32>(direct.begin(), direct.end()).size(), 8u) << "a picture of many colours";
        pictures.push_back(image.pixels);
    }
    // Each case must differ from the first, so ImagPointsUp, the map and the override each change
    // the picture.
    for (std::size_t i = 1; i < pictures.size(); ++i)
        EXPECT_NE(pictures[i], pictures[0]) << "case " << i << " shows its own difference";
}

// --center and --zoom give what a location file with the same numbers
// gives, at any length of decimals, counts written to an EXR included.
TEST(RenderLocation, CenterAndZoomAreTheLocationFileWithTheSameNumbers)
{
    const ScratchFolder folder;
    const std::string map = folder.write("mappa.map", DistinctMapText());
    const std::string im = "1." + std::string(30, '0') + "4";
    const std::string kfr = folder.write("posizione.kfr", DeepLocationText());
    const auto run = [&](std::vector<std::string> options, const std::string& name) {
        const std::string out = (folder.path() / (name + ".png")).string();
        const std::string exrFile = (folder.path() / (name + ".exr")).string();
        options.insert(options.begin(), "render");
        // Every run also writes its counts to an EXR, so the escapes are compared as well as the
        // PNG bytes.
        options.insert(options.end(), {"--size", "32x18", "--exr-out", exrFile, "-o", out, map});
        const ToolRun ran = RunTool(options);
        EXPECT_EQ(ran.status, 0) << ran.err;
        const exr::ReadResult read = exr::ReadKfExr(exrFile);
        EXPECT_TRUE(read.picture) << read.reason;
        return std::pair{ReadFile(out), read.picture ? read.picture->escape : std::vector<std::uint32_t>()};
    };
    const auto fromFile = run({"--location", kfr}, "a");
    // The location file has no colour settings and so falls back to KF's preset; the command line
    // must ask for --preset kf to colour alike.
    const auto fromLine
        = run({"--preset", "kf", "--center", "-2.1e-31," + im, "--zoom", "1.7e30", "--iterations", "3000"}, "b");
    EXPECT_FALSE(fromFile.first.empty());
    EXPECT_EQ(fromFile.first, fromLine.first);
    EXPECT_EQ(fromFile.second, fromLine.second);
    // More than 8 distinct escape counts makes the comparison meaningful rather than a flat
    // picture.
    EXPECT_GT(std::set<std::uint32_t>(fromFile.second.begin(), fromFile.second.end()).size(), 8u);
    // One digit at the 31st place moves the picture.
    const auto moved
        = run({"--preset", "kf", "--center", "-2.1e-31,1." + std::string(30, '0') + "5", "--zoom", "1.7e30",
               "--iterations", "3000"},
              "c");
    EXPECT_NE(moved.second, fromFile.second);
}

TEST(RenderLocation, RefusalsSayWhatIsWrong)
{
    const ScratchFolder folder;
    const std::string map = folder.write("mappa.map", DistinctMapText());
    const std::string plain = folder.write("piana.kfr", DeepLocationText());
    const std::string power = folder.write("potenza.kfr", DeepLocationText("Power: 3\r\n"));
    const std::string rotated = folder.write("ruotata.kfr", DeepLocationText("RotateAngle: 30\r\n"));
    const std::string badColour = folder.write("colore.kfr", DeepLocationText("IterDiv: 0\r\n"));
    // This file gives Re, Im and Iterations but no Zoom.
    const std::string noZoom = folder.write("senzazoom.kfr", "Re: 0\r\nIm: 0\r\nIterations: 10\r\n");
    struct Case {
        std::vector<std::string> options;
        bool withMap;
        std::string message;
        int status;
    };
    // Usage conflicts exit 2. Files that ask for an unsupported Power or RotateAngle, lack Zoom,
    // carry a bad colour setting, or lack Colors with no map given exit 1 naming the file.
    const Case cases[] = {
        {{"--location", plain, "--center", "0,0"}, true,
         "--location non vale con --center, --zoom, --width, --iterations e --julia: la posizione è nel file", 2},
        {{"--location", plain, "--iterations", "10"}, true, "--location non vale con --center", 2},
        {{"--location", plain, "--settings", plain}, true,
         "--location non vale con --settings, --preset e --smooth: i colori sono nel file", 2},
        {{"--location", plain, "--table", "map"}, false,
         "--table map vuole un FILEMAP: senza, i colori sono i Colors del file nella tabella kf", 2},
        {{"--location", plain, "--exr-in", "a.exr"}, true, "--exr-in non vale con --location né con --zoom", 2},
        {{"--zoom", "1e5", "--width", "1"}, true,
         "--zoom non vale con --width né con --julia: la vista è alta 4/Z sull'insieme di Mandelbrot", 2},
        {{"--zoom", "0"}, true, "Zoom vale 0, ma deve essere maggiore di zero;", 2},
        {{"--zoom", "1e5", "--center", "1"}, true,
         "valore non valido '1' per --center (X,Y con il punto decimale, di qualunque lunghezza)", 2},
        {{"--zoom", "1e5", "--center", "0,1,2"}, true, "Im vale \"1,2\", che non è un numero decimale;", 2},
        {{"--zoom", "1e5", "--iterations", "10000001"}, true,
         "Iterations vale \"10000001\", ma deve essere un numero intero da 1 a 10000000;", 2},
        {{"--location", power}, true, power + ": Power vale 3, ma qui si disegna solo z² + c (Power 2).", 1},
        {{"--location", rotated}, true,
         rotated + ": RotateAngle vale 30, ma una vista ruotata o stirata non si disegna: deve valere 0.", 1},
        {{"--location", noZoom}, true, noZoom + ": Il file .kfr non dà Zoom, che serve alla posizione.", 1},
        {{"--location", badColour}, true,
         badColour + ":5: La riga 5: IterDiv vale 0, ma deve essere maggiore di zero.", 1},
        {{"--location", plain}, false,
         plain + ": il file non ha i Colors di Kalles Fraktaler: indica un FILEMAP", 1},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.options)
            shown += a + ' ';
        SCOPED_TRACE(shown);
        std::vector<std::string> args{"render", "--size", "4x4", "-o", (folder.path() / "x.png").string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        if (c.withMap)
            args.push_back(map);
        const ToolRun run = c.status == 2 ? ExpectUsageError(args) : RunTool(args);
        EXPECT_EQ(run.status, c.status);
        ASSERT_EQ(run.errLines().size(), 1u) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Six entries are the map and the five .kfr files, so a refused run must leave no PNG
        // behind.
        EXPECT_EQ(folder.entries().size(), 6u) << "nothing written";
    }
}

} // namespace
} // namespace sfumatrix::test
