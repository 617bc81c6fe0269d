// Tests that the registry tells each file's format by content and extension, names its gradients, tells its refusals,
// and that every writer reads back.

#include "format_registry.h"

#include "map_file_format.h"
#include "map_generation.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <set>

namespace sfumatrix::formats {
namespace {

// Maps no format to "nessuno" so that tables can hold an expected name and compare it with
// EXPECT_EQ.
std::string_view IdOf(const FileFormat* format) { return format ? format->name : "nessuno"; }

TEST(FormatRegistry, TheExtensionNamesTheFormatInAnyCase)
{
    // The extension is matched in any case, and only the final one counts, so "png.txt" matches
    // nothing. Dots in folder names are ignored. A leading dot marks a hidden file, not an
    // extension, and "-" has none.
    const std::pair<const char*, std::string_view> cases[] = {
        {"a.map", "map"},
        {"/tmp/x.y/FUOCO.GGR", "ggr"},
        {"tavolozza.Gpl", "gpl"},
        {"striscia.png", "png"},
        {"archivio.png.txt", "nessuno"},
        {"senza", "nessuno"},
        {"/tmp/cartella.png/senza", "nessuno"},
        {".png", "nessuno"}, // a hidden file with no extension
        {"-", "nessuno"},
    };
    for (const auto& [path, id] : cases)
        EXPECT_EQ(IdOf(FormatOfPath(path)), id) << path;
    // Every registered format is found by its own name, and lookup by name also ignores case.
    for (const FileFormat* format : FileFormats())
        EXPECT_EQ(FormatNamed(format->name), format);
    EXPECT_EQ(IdOf(FormatNamed("PNG")), "png");
    EXPECT_EQ(FormatNamed("jpg"), nullptr);
}

// Every row is whole, ids and extensions are unique and lower case, and the
// .map, which has no mark, is last.
TEST(FormatRegistry, EveryRowIsCompleteAndUnique)
{
    std::set<std::string_view> ids, extensions;
    for (const FileFormat* row : FileFormats()) {
        const FileFormat& format = *row;
        SCOPED_TRACE(format.name);
        // insert's second is false on a duplicate, so a repeated id fails here.
        EXPECT_TRUE(ids.insert(format.name).second);
        EXPECT_FALSE(format.description.empty());
        ASSERT_FALSE(format.extensions.empty());
        EXPECT_NE(format.read, nullptr);
        for (std::string_view extension : format.extensions) {
            // A shared extension is told apart by content.
            if (!extensions.insert(extension).second) {
                EXPECT_NE(format.looksLike, nullptr) << extension;
            }
            // Extensions and ids are kept in lower case with no dot or space, which is why "GGR"
            // and "PNG" above are found only by case-insensitive matching.
            EXPECT_EQ(extension.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ. "), std::string_view::npos);
        }
        EXPECT_EQ(format.name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ. "), std::string_view::npos);
    }
    // The map format has no mark to sniff, so it must come last and have no looksLike.
    EXPECT_EQ(FileFormats().back()->name, "map");
    EXPECT_EQ(FileFormats().back()->looksLike, nullptr);
}

TEST(FormatRegistry, ContentComesBeforeTheExtension)
{
    // A black-to-red map is written by three formats that carry a mark. Each must be recognised
    // and read back from its bytes whatever the path says, including an empty path or another
    // format's extension.
    const MapTableType map = GenerateMap(std::vector<KeyColor>{{0, 0, 0, 0}, {255, 0, 0, 0}}).map;
    const FileFormat& gpl = *FormatNamed("gpl");
    const FileFormat& png = *FormatNamed("png");
    const FileFormat& ggr = *FormatNamed("ggr");
    const std::vector<PositionedKey> keys = FitKeyColors(map, 0);
    const std::pair<std::string, std::string_view> cases[] = {
        {WrittenBytes(gpl, map, keys, "x"), "gpl"},
        {WrittenBytes(png, map, keys, "x", {.stripHeight = 2}), "png"},
        {WrittenBytes(ggr, map, keys, "x"), "ggr"},
    };
    for (const auto& [bytes, id] : cases) {
        SCOPED_TRACE(id);
        for (const char* path : {"a.map", "a.txt", "", "a.ggr"}) {
            EXPECT_EQ(IdOf(RecognisedFormat(bytes, path)), id) << path;
            const GradientsResult read = ReadAnyFormat(bytes, path);
            ASSERT_EQ(read.gradients.size(), 1u) << path;
            EXPECT_EQ(read.gradients.front().map, map);
        }
    }
    // No mark: the extension decides, and nothing decides without one.
    const std::string mapText = MapFileText(map);
    EXPECT_EQ(IdOf(RecognisedFormat(mapText, "/tmp/m.MAP")), "map");
    EXPECT_EQ(RecognisedFormat(mapText, "/tmp/m.txt"), nullptr);
    const GradientsResult unknown = ReadAnyFormat(mapText, "/tmp/m.txt");
    ASSERT_TRUE(unknown.failure);
    EXPECT_TRUE(unknown.gradients.empty());
    EXPECT_EQ(unknown.failure->fileName, "/tmp/m.txt");
    EXPECT_EQ(unknown.failure->reason,
              "Il formato del file non si riconosce: né il contenuto né l'estensione (.gpl, .ggr, .png, .grd, .jgd, "
              ".pspgradient, .svg, .flame, .flam3, .xml, .ugr, .gradient, .kfp, .kfr, .fract, .cpt o .map) indicano "
              "un formato noto.");
}

// An old map: a comment after the colour on line 1, as many have. A GMT
// sniffer judging on that one line takes it for a table slice "z0 c0 z1 c1".
std::string OldMapText()
{
    std::string text = "117 122 127 wind.ftl\n";
    for (int k = 2; k <= kMapEntries; ++k)
        text += std::to_string(k - 1) + " " + std::to_string(255 - (k - 1)) + " 7\n";
    return text;
}

// Which format reads a file: the extension's when its reader takes the file
// whole; else one whose mark the content bears; one line of numbers is
// evidence only beside a palette's extension.
TEST(FormatRegistry, TheExtensionWinsWhenItsReaderTakesTheFile)
{
    const MapTableType map = GenerateMap(std::vector<KeyColor>{{0, 0, 0, 0}, {255, 0, 0, 0}}).map;
    const std::vector<PositionedKey> keys = FitKeyColors(map, 0);
    const std::string gpl = WrittenBytes(*FormatNamed("gpl"), map, keys, "x");
    const std::string twoSlices = "0 0/0/0 128 255/0/0\n128 255/0/0 255 255/255/0\n";
    const std::string oneSlice = "0 black 255 red\n";
    // Traced outcomes: palette bytes named .map or .cpt are refused by that extension's reader, so
    // the palette's own mark decides. Two slices named .ggr likewise become a table. One slice is
    // evidence only beside a palette extension. Map text named .cpt is taken as a table but fails
    // to read, so the format is found yet nothing is read.
    const struct {
        const char* what;
        std::string bytes;
        const char* path;
        std::string_view id; // "nessuno": no format
        bool read;
    } cases[] = {
        {"an old map by its name", OldMapText(), "/tmp/hls17.map", "map", true},
        {"an old map without its name", OldMapText(), "/tmp/hls17.txt", "nessuno", false},
        {"a palette called a map", gpl, "/tmp/x.map", "gpl", true},
        {"a palette called a table", gpl, "/tmp/x.cpt", "gpl", true},
        {"a table called a gradient", twoSlices, "/tmp/x.ggr", "cpt", true},
        {"one slice called a palette", oneSlice, "/tmp/x.gpl", "cpt", true},
        {"one slice without a palette's name", oneSlice, "/tmp/x.txt", "nessuno", false},
        {"two slices without a palette's name", twoSlices, "/tmp/x.txt", "cpt", true},
        {"a map called a table", MapFileText(map), "/tmp/x.cpt", "cpt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RecognisedReading reading = ReadRecognised(c.bytes, c.path);
        EXPECT_EQ(IdOf(reading.format), c.id);
        EXPECT_EQ(IdOf(RecognisedFormat(c.bytes, c.path)), c.id);
        // A failure and an empty gradient list must go together, whether or not a format was
        // found.
        EXPECT_EQ(reading.result.failure.has_value(), !c.read)
            << (reading.result.failure ? reading.result.failure->reason : std::string());
        EXPECT_EQ(reading.result.gradients.empty(), !c.read);
    }
    const GradientsResult old = ReadAnyFormat(OldMapText(), "/tmp/hls17.map");
    ASSERT_EQ(old.gradients.size(), 1u);
    EXPECT_EQ(old.gradients.front().map(1), (MapEntry{117, 122, 127}));
    EXPECT_EQ(old.gradients.front().map(256), (MapEntry{255, 0, 7}));
}

// Content alone: a file with no palette's extension is a palette only by a
// format's own mark or a whole table, never by a line of numbers.
TEST(FormatRegistry, ALineOfNumbersIsNoPaletteByContentAlone)
{
    // A single slice becomes a palette only under a color-model header. Two slices, or a palette
    // header even after a byte order mark, suffice on their own.
    const struct {
        std::string bytes;
        bool palette;
    } cases[] = {
        {"0 0\n", false},
        {"1 2 3 4\n", false},
        {"0 black 255 red\n", false},
        {"# COLOR_MODEL = RGB\n0 black 255 red\n", true},
        {"0 0/0/0 128 255/0/0\n128 255/0/0 255 255/255/0\n", true},
        {"GIMP Palette\n0 0 0\n", true},
        {"\xEF\xBB\xBFGIMP Palette\n0 0 0\n", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PaletteByContentAlone(c.bytes), c.palette) << c.bytes;
        // The path has no extension, so content alone must decide here too.
        EXPECT_EQ(ReadRecognised(c.bytes, "/sys/devices/x/online").format != nullptr, c.palette) << c.bytes;
    }
}

// A UTF-8 byte order mark before any text format is skipped, by the sniffer
// and the reader alike: the same gradients, and refusals that do not quote it.
TEST(FormatRegistry, EveryTextFormatSkipsALeadingByteOrderMark)
{
    // Each text format that can write is given three keys. Its first extension names the path, and
    // its bytes are read with and without the mark.
    const MapTableType map = GenerateMap(std::vector<KeyColor>{{0, 0, 0, 0}, {255, 128, 0, 0}, {0, 0, 255, 0}}).map;
    const std::vector<PositionedKey> keys = FitKeyColors(map, 0);
    const std::string mark = "\xEF\xBB\xBF";
    int textFormats = 0;
    for (const FileFormat* format : FileFormats()) {
        if (format->binary || !format->write)
            continue;
        SCOPED_TRACE(format->name);
        ++textFormats;
        const std::string bytes = WrittenBytes(*format, map, keys, "x");
        const std::string path = "/tmp/prova." + std::string(format->extensions.front());
        const GradientsResult plain = ReadAnyFormat(bytes, path);
        const GradientsResult marked = ReadAnyFormat(mark + bytes, path);
        ASSERT_FALSE(plain.failure) << plain.failure->reason;
        ASSERT_FALSE(marked.failure) << marked.failure->reason;
        ASSERT_EQ(marked.gradients.size(), plain.gradients.size());
        EXPECT_EQ(marked.gradients.front().map, plain.gradients.front().map);
        EXPECT_EQ(marked.gradients.front().name, plain.gradients.front().name);
        // Only formats with a sniffer are checked by content alone. The others must still be
        // recognised through the path.
        if (format->looksLike) {
            EXPECT_EQ(FormatOfContent(mark + bytes), format);
        }
        EXPECT_EQ(IdOf(RecognisedFormat(mark + bytes, path)), format->name);
    }
    // At least eight text formats must be exercised, so the loop cannot pass with nothing checked.
    EXPECT_GE(textFormats, 8);
    // Broken inputs in three text formats must fail on the same line with the same reason with or
    // without the mark, so the mark neither shifts line counts nor is quoted.
    for (const char* broken : {"GIMP Palette\n1 2 3\n4 5\n", "GIMP Gradient\nName: x\n1\n0 1\n", "0 red 255 nonno\n"}) {
        SCOPED_TRACE(broken);
        const GradientsResult plain = ReadAnyFormat(broken, "x.cpt");
        const GradientsResult marked = ReadAnyFormat(mark + broken, "x.cpt");
        ASSERT_TRUE(plain.failure);
        ASSERT_TRUE(marked.failure);
        EXPECT_EQ(marked.failure->reason, plain.failure->reason);
        EXPECT_EQ(marked.failure->lineNumber, plain.failure->lineNumber);
        EXPECT_EQ(marked.failure->reason.find(mark), std::string::npos);
    }
}

TEST(FormatRegistry, AMapImportsAsTheLoadReadsIt)
{
    MapTableType map;
    // Components beyond 255, up to 32767, survive a map import unchanged. The gradient is named
    // after the file's stem and is exact, with tolerance 0.
    map(1) = {1, 2, 3};
    map(256) = {32767, 0, 300};
    const GradientsResult result = ReadAs(*FormatNamed("map"), MapFileText(map), "/tmp/fuoco.map");
    ASSERT_EQ(result.gradients.size(), 1u);
    EXPECT_EQ(result.gradients.front().map, map);
    EXPECT_EQ(result.gradients.front().name, "fuoco");
    EXPECT_EQ(result.gradients.front().synthesisTolerance, 0);

    const GradientsResult refused = ReadAs(*FormatNamed("map"), "1 2 3\n4 5 40000\n", "/tmp/rotta.map");
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->lineNumber, 2);
    EXPECT_EQ(refused.failure->fileName, "/tmp/rotta.map");
}

// A name in the file wins; else the file's name; else "Senza nome".
TEST(FormatRegistry, GradientsAreNamedByTheFileOrItsName)
{
    // The name in the file is trimmed of its surrounding spaces. Without a name, the stem is used
    // even under a folder with a dot, and an empty path or "-" falls back to "Senza nome".
    const std::string named = "GIMP Gradient\nName:  Alba rosa \n1\n0 0.5 1 0 0 0 1 1 1 1 1 0 0\n";
    const std::string unnamed = "GIMP Gradient\n1\n0 0.5 1 0 0 0 1 1 1 1 1 0 0\n";
    const struct {
        std::string bytes;
        std::string path;
        std::string name;
    } cases[] = {
        {named, "/tmp/x.ggr", "Alba rosa"},
        {unnamed, "/tmp/cartella.d/tramonto.ggr", "tramonto"},
        {unnamed, "", "Senza nome"},
        {unnamed, "-", "Senza nome"},
        {"GIMP Palette\nName: Due\n0 0 0\n9 9 9\n", "a.gpl", "Due"},
    };
    for (const auto& c : cases) {
        const GradientsResult read = ReadAnyFormat(c.bytes, c.path);
        ASSERT_EQ(read.gradients.size(), 1u) << c.path;
        EXPECT_EQ(read.gradients.front().name, c.name);
    }
    // A gradient read from a file gets tolerance 1, unlike the exact map import.
    EXPECT_EQ(ReadAnyFormat(unnamed, "a.ggr").gradients.front().synthesisTolerance, 1);
}

// Several gradients without names: the file's name, then numbered from 2.
// The row is not registered: ReadAs reads through any row.
TEST(FormatRegistry, UnnamedGradientsOfOneFileAreNumbered)
{
    // Of three gradients, only the second is named. The first takes the stem, and the third takes
    // the stem plus its position, 3.
    const FileFormat several{.name = "tre",
                             .description = "Tre gradienti",
                             .extensions = {"tre"},
                             .read = [](std::string_view) {
                                 GradientsResult result;
                                 result.gradients.resize(3);
                                 result.gradients[1].name = "Secondo";
                                 return result;
                             }};
    const GradientsResult read = ReadAs(several, "", "/tmp/raccolta.tre");
    ASSERT_EQ(read.gradients.size(), 3u);
    EXPECT_EQ(read.gradients[0].name, "raccolta");
    EXPECT_EQ(read.gradients[1].name, "Secondo");
    EXPECT_EQ(read.gradients[2].name, "raccolta 3");
    EXPECT_EQ(FormatNamed("tre"), nullptr);
}

// 2..255 colours of a palette stay evenly spaced keys, the map their generation.
TEST(FormatRegistry, AShortPaletteKeepsItsEvenKeys)
{
    // Two palette colours become two keys with the fourth field 0. The map is generated linearly
    // from 0 to 255 over 255 steps, so entry 2 is 1, 1, 1.
    const GradientsResult read = ReadAnyFormat("GIMP Palette\n0 0 0\n255 255 255\n", "");
    ASSERT_EQ(read.gradients.size(), 1u);
    const NamedGradient& g = read.gradients.front();
    EXPECT_EQ(g.evenKeys, (std::vector<KeyColor>{{0, 0, 0, 0}, {255, 255, 255, 0}}));
    EXPECT_EQ(g.map(2), (MapEntry{1, 1, 1}));
    EXPECT_EQ(g.map(256), (MapEntry{255, 255, 255}));
}

// Every writing row read back by its own reader: the map exactly, or within 1
// where the writer draws it through keys.
TEST(FormatRegistry, EveryWriterReadsBack)
{
    // With a fixed seed, four random maps are written by every writing row and read back by that
    // same row.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> component(0, 255);
    for (int trial = 0; trial < 4; ++trial) {
        MapTableType map;
        for (int k = 1; k <= kMapEntries; ++k)
            map(k) = MapEntry{static_cast<std::int16_t>(component(random)),
                              static_cast<std::int16_t>(component(random)),
                              static_cast<std::int16_t>(component(random))};
        const std::vector<PositionedKey> keys = FitKeyColors(map, 0);
        for (const FileFormat* row : FileFormats()) {
            const FileFormat& format = *row;
            if (!format.write)
                continue;
            SCOPED_TRACE(format.name);
            // A format that cannot hold every map says so, and holds the map it can.
            MapTableType held = map;
            // If a row's check says it cannot hold the map, copying entry 1 into the last entry
            // must satisfy it. Keys are refitted only when the map changed.
            if (format.cannotHold && format.cannotHold(held)) {
                held(kMapEntries) = held(1);
                ASSERT_FALSE(format.cannotHold(held));
            }
            const std::vector<PositionedKey> heldKeys = held == map ? keys : FitKeyColors(held, 0);
            const std::string bytes = WrittenBytes(format, held, heldKeys, "prova");
            const GradientsResult back = ReadAs(format, bytes, "");
            ASSERT_EQ(back.gradients.size(), 1u);
            const MapTableType& again = back.gradients.front().map;
            for (int k = 1; k <= kMapEntries; ++k) {
                // Writers that go through keys may be off by 1 in each component. The others must
                // be exact.
                EXPECT_LE(std::abs(again(k).R - held(k).R), format.writerUsesKeys ? 1 : 0) << k;
                EXPECT_LE(std::abs(again(k).G - held(k).G), format.writerUsesKeys ? 1 : 0) << k;
                EXPECT_LE(std::abs(again(k).B - held(k).B), format.writerUsesKeys ? 1 : 0) << k;
            }
        }
    }
}

TEST(FormatRegistry, RefusalsAreToldWithTheFileName)
{
    // One byte over kMaxImportBytes is refused before any parsing, and the message gives the limit
    // in MB.
    const GradientsResult tooLarge = ReadAs(*FormatNamed("gpl"), std::string(kMaxImportBytes + 1, ' '), "/tmp/grande.gpl");
    ASSERT_TRUE(tooLarge.failure);
    EXPECT_TRUE(tooLarge.gradients.empty());
    EXPECT_EQ(tooLarge.failure->fileName, "/tmp/grande.gpl");
    EXPECT_EQ(ImportRefusalMessage("/tmp/grande.gpl", *tooLarge.failure),
              "Non è possibile importare il file /tmp/grande.gpl.\nIl file è troppo grande: si importano file "
              "fino a 64 MB.");
}

// A reader that always throws bad_alloc, standing for running out of memory.
GradientsResult ReadBeyondMemory(std::string_view) { throw std::bad_alloc(); }

TEST(FormatRegistry, RunningOutOfMemoryRefusesTheFileNamingTheLimit)
{
    const FileFormat hungry{"hungry", "Affamato", {"hungry"}, nullptr, ReadBeyondMemory};
    // The limit is set far above anything this process takes: only its figure is read.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
    rlimit limit = saved;
    // The soft limit is raised to at most the hard limit, which needs no privilege, and at most
    // 2^60 bytes. The message's figure is the limit shifted right by 20, bytes to MB. The old
    // limit is restored before any ASSERT that could return early.
    limit.rlim_cur = std::min<rlim_t>(saved.rlim_max, rlim_t{1} << 60);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    const GradientsResult bounded = ReadAs(hungry, "x", "/tmp/enorme.cpt");
    ASSERT_EQ(setrlimit(RLIMIT_AS, &saved), 0);
    ASSERT_TRUE(bounded.failure);
    EXPECT_TRUE(bounded.gradients.empty());
    EXPECT_EQ(ImportRefusalMessage("/tmp/enorme.cpt", *bounded.failure),
              "Non è possibile importare il file /tmp/enorme.cpt.\nMemoria insufficiente per leggere il file: il "
              "programma può usarne al massimo "
                  + std::to_string(limit.rlim_cur >> 20) + " MB.");

    // Only when the process had no limit does the message carry no figure.
    if (saved.rlim_cur == RLIM_INFINITY) {
        const GradientsResult unbounded = ReadAs(hungry, "x", "/tmp/enorme.cpt");
        ASSERT_TRUE(unbounded.failure);
        EXPECT_EQ(unbounded.failure->reason, "Memoria insufficiente per leggere il file.");
    }
}

TEST(FormatRegistry, AFlameFindsFlam3sCollectionBesideItsFile)
{
    // mkdtemp fills the XXXXXX in place, so the folder string needs writable storage. Every one of
    // the kMapEntries entries is "00FF0000", red.
    std::string folder = (std::filesystem::temp_directory_path() / "sfumatrix-flame-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    // Palette 3 all red: turned half round the hue circle it is cyan.
    std::string data;
    for (int k = 0; k < kMapEntries; ++k)
        data += "00FF0000";
    std::ofstream(std::filesystem::path(folder) / "flam3-palettes.xml")
        << "<palettes>\n<palette number=\"3\" name=\"rosso\" data=\"" << data << "\"/>\n</palettes>\n";
    const std::string flame = folder + "/a.flame";

    // The collection file is found beside the path given, not in the text, and turning red by half
    // a turn makes every entry cyan.
    const GradientsResult found = ReadAnyFormat("<flame name=\"f\" palette=\"3\" hue=\"0.5\"/>", flame);
    ASSERT_FALSE(found.failure) << found.failure->reason;
    EXPECT_EQ(found.gradients.front().map(1), (MapEntry{0, 255, 255}));
    EXPECT_EQ(found.gradients.front().map(256), (MapEntry{0, 255, 255}));

    // The collection beside the file is the one asked, whatever is installed.
    const GradientsResult missing = ReadAnyFormat("<flame palette=\"3\">\n</flame>\n<flame palette=\"9\"/>", flame);
    ASSERT_TRUE(missing.failure);
    EXPECT_EQ(missing.failure->lineNumber, 3);
    EXPECT_NE(missing.failure->reason.find("che non la contiene"), std::string::npos) << missing.failure->reason;
    std::filesystem::remove_all(folder);
}

TEST(FormatRegistry, ItalianListsJoinWithCommasAndO)
{
    // An empty list gives an empty string, and "o" joins the last two items with commas before
    // them. WritableFormatsText lists every writing format's id this way.
    EXPECT_EQ(ItalianList({}), "");
    EXPECT_EQ(ItalianList({"a"}), "a");
    EXPECT_EQ(ItalianList({"a", "b"}), "a o b");
    EXPECT_EQ(ItalianList({"a", "b", "c"}), "a, b o c");
    EXPECT_EQ(WritableFormatsText(), "gpl, ggr, png, grd, svg, flame, ugr, kfp, mandelbulber, cpt o map");
}

} // namespace
} // namespace sfumatrix::formats
