// Kalles Fraktaler's EXR layout: what we write reads back to the bit, a file
// in KF's own layout (written here with OpenEXR) reads as KF reads it, and
// every refusal names the file and why.

#include "files.h"
#include "kf_exr.h"

#include <ImfChannelList.h>
#include <ImfFrameBuffer.h>
#include <ImfHeader.h>
#include <ImfInputFile.h>
#include <ImfIntAttribute.h>
#include <ImfOutputFile.h>
#include <ImfStringAttribute.h>
#include <ImfTiledOutputFile.h>
#include <half.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <variant>

#include <sys/resource.h>

namespace sfumatrix::exr {
namespace {

// Each name gets the prefix kf_exr_ in the gtest temporary folder. Cases that reuse a name
// overwrite the same file.
std::string TempPath(const std::string& name)
{
    return (std::filesystem::path(testing::TempDir()) / ("kf_exr_" + name)).string();
}

// Reads the whole file. A file that is missing or unreadable gives an empty vector, and the copy
// is skipped then because empty data may be null.
std::vector<std::byte> Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::byte> bytes(chars.size());
    if (!chars.empty())
        std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

// A small picture with inside pixels, fractions at both ends and between.
KfPicture Sample(std::uint32_t iterations, bool extras)
{
    // 4 × 3 pixels, so each vector below holds 12 values in row order.
    KfPicture p;
    p.width = 4;
    p.height = 3;
    p.iterations = iterations;
    // Three pixels are inside (0) and carry a fraction of 0. Pixels at the limit and one below
    // test the top of the count range.
    p.escape = {1, 2, 0, 77, iterations, iterations - 1, 0, 3, 1000, 5, 6, 1};
    p.fraction = {0.0f, 0.5f, 0.0f, 1.0f, 0x1p-24f, 0.999999f, 0.0f, 0.25f, 0.125f, 0.3f, 0.7f, 0.9f};
    if (extras) {
        p.phase = {0.0f, 0.1f, 0.0f, 0.99f, 0.5f, 0.25f, 0.0f, 0.75f, 0.3f, 0.2f, 0.1f, 0.6f};
        p.dex = {1.5f, -2.0f, 0.0f, 3.0f, 4.0f, 5.0f, 0.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f};
        p.dey = {0.5f, 2.0f, 0.0f, -3.0f, 4.5f, 5.5f, 0.0f, 6.5f, 7.5f, 8.5f, 9.5f, 10.5f};
    }
    // The parameters are kept as lines ended by CRLF and must come back unchanged.
    p.parameters = "Re: -0.75\r\nIm: 0\r\nZoom: 1\r\nIterations: " + std::to_string(iterations) + "\r\n";
    return p;
}

// Compares every field. The float vectors are compared as raw bits, so -0.0 and 0.0 or differing
// NaNs would count as different.
void ExpectSamePicture(const KfPicture& got, const KfPicture& want)
{
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.iterations, want.iterations);
    EXPECT_EQ(got.escape, want.escape);
    // Bit for bit, not merely equal as numbers.
    const auto bits = [](const std::vector<float>& v) {
        std::vector<std::uint32_t> b(v.size());
        if (!v.empty()) // an empty vector's data may be null
            std::memcpy(b.data(), v.data(), v.size() * sizeof(float));
        return b;
    };
    EXPECT_EQ(bits(got.fraction), bits(want.fraction));
    EXPECT_EQ(bits(got.phase), bits(want.phase));
    EXPECT_EQ(bits(got.dex), bits(want.dex));
    EXPECT_EQ(bits(got.dey), bits(want.dey));
    EXPECT_EQ(got.parameters, want.parameters);
}

TEST(KfExr, ReadsWhatItWritesToTheBit)
{
    struct Case {
        std::uint32_t iterations;
        bool extras;
        bool pair; // N0/N1 instead of N
        bool iterationsString; // Iterations beyond an int
    };
    const Case cases[] = {
        {5000, true, false, false},
        {5000, false, false, false},
        {0x7FFFFFFFu, false, false, false},
        {0x80000000u, true, false, true},
        {0xFFFFFFFFu - 1025, false, false, true}, // N reaches 0xFFFFFFFE at most
        {0xFFFFFFFFu - 1024, true, true, true}, // N would be all-ones, which means inside
        {0xFFFFFFFFu, false, true, true},
    };
    // Each case writes the same path, so every read sees only this case's file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iterations);
        const KfPicture want = Sample(c.iterations, c.extras);
        const std::string path = TempPath("round.exr");
        ASSERT_EQ(WriteKfExr(path, want), "");
        const ReadResult r = ReadKfExr(path);
        ASSERT_TRUE(r.picture) << r.reason;
        ExpectSamePicture(*r.picture, want);

        // Reopens the written file with OpenEXR alone to check the layout KF expects, not just the
        // round trip.
        Imf::InputFile file(path.c_str());
        const Imf::Header& h = file.header();
        EXPECT_EQ(h.channels().findChannel("N") != nullptr, !c.pair);
        EXPECT_EQ(h.channels().findChannel("N0") != nullptr, c.pair);
        EXPECT_EQ(h.channels().findChannel("N1") != nullptr, c.pair);
        EXPECT_EQ(h.channels().findChannel("T") != nullptr, c.extras);
        ASSERT_NE(h.findTypedAttribute<Imf::IntAttribute>("IterationsBias"), nullptr);
        EXPECT_EQ(h.findTypedAttribute<Imf::IntAttribute>("IterationsBias")->value(), 1024);
        // 0x7FFFFFFF still fits an int attribute, while 0x80000000 and above are written as a
        // string.
        EXPECT_EQ(h.findTypedAttribute<Imf::StringAttribute>("Iterations") != nullptr, c.iterationsString);
        EXPECT_EQ(h.findTypedAttribute<Imf::IntAttribute>("Iterations") != nullptr, !c.iterationsString);
    }
}

TEST(KfExr, WritesKfsCountsAndInterior)
{
    // n = 1 is KF's N = 0, stored as the bias; inside is all-ones with NF 0.
    KfPicture p = Sample(5000, false);
    const std::string path = TempPath("kf_counts.exr");
    ASSERT_EQ(WriteKfExr(path, p), "");
    Imf::InputFile file(path.c_str());
    // One value per pixel, read back straight from the file and not through ReadKfExr.
    std::vector<std::uint32_t> n(p.pixels());
    std::vector<float> nf(p.pixels());
    Imf::FrameBuffer fb;
    // The x stride is 4 bytes and the y stride is 16 bytes, one row of 4 pixels. readPixels(0, 2)
    // covers rows 0 to 2, all 3 rows.
    fb.insert("N", Imf::Slice(Imf::UINT, reinterpret_cast<char*>(n.data()), 4, 4 * 4));
    fb.insert("NF", Imf::Slice(Imf::FLOAT, reinterpret_cast<char*>(nf.data()), 4, 4 * 4));
    file.setFrameBuffer(fb);
    file.readPixels(0, 2);
    for (std::size_t i = 0; i < p.pixels(); ++i) {
        SCOPED_TRACE(i);
        if (p.escape[i] == 0) {
            EXPECT_EQ(n[i], 0xFFFFFFFFu);
            EXPECT_EQ(nf[i], 0.0f);
        } else {
            // Stored N = n - 1 + 1024. For example, escape 77 is stored as 1100 and escape 1 as
            // 1024.
            EXPECT_EQ(n[i], p.escape[i] - 1 + 1024);
            EXPECT_EQ(nf[i], p.fraction[i]);
        }
    }
}

// A file as KF lays it out, written with OpenEXR alone: 4 x 2 pixels.
using Attribute = std::variant<std::monostate, int, std::string>;

// monostate inserts nothing, which lets a case leave the attribute out.
void InsertAttribute(Imf::Header& h, const char* name, const Attribute& a)
{
    if (const int* i = std::get_if<int>(&a))
        h.insert(name, Imf::IntAttribute(*i));
    else if (const std::string* s = std::get_if<std::string>(&a))
        h.insert(name, Imf::StringAttribute(*s));
}

TEST(KfExr, ReadsKfsOwnLayoutAsKfReadsIt)
{
    struct Case {
        Attribute bias;
        Attribute iterations;
        std::uint32_t base; // what the counts below are stored over
        std::uint32_t limit;
    };
    // String attributes are read as numbers too. Without a bias the counts sit over 0. 3000000000
    // cast to int turns negative and must read back as the unsigned limit. Without Iterations the
    // limit is the greatest n read: N = b + 42 gives 43.
    const Case cases[] = {
        {1024, 5000, 1024, 5000},
        {std::string("1024"), std::string("5000"), 1024, 5000},
        {std::monostate{}, 5000, 0, 5000},
        // KF's int attribute wraps beyond 2^31 - 1.
        {1024, static_cast<int>(3000000000u), 1024, 3000000000u},
        // No limit: the greatest count read.
        {1024, std::monostate{}, 1024, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        const std::uint32_t b = c.base;
        // Inside, not computed, KF's N = 0, 5 and 42, a count below the bias
        // (only when there is one), NF = 1 from float rounding, and N = 0
        // with a fraction (computed).
        std::vector<std::uint32_t> n = {0xFFFFFFFFu, 0, b, b + 5, b + 42, b == 0 ? 7 : b - 1, b + 2, 0};
        std::vector<float> nf = {0.0f, 0.0f, 0.75f, 0.25f, 0.5f, 0.5f, 1.0f, 0.125f};
        std::vector<half> t
            = {half(0.0f), half(0.0f), half(0.5f), half(0.25f), half(0.75f), half(0.125f), half(0.0f), half(0.5f)};
        const std::string path = TempPath("kf_layout.exr");
        {
            Imf::Header h(4, 2);
            h.channels().insert("N", Imf::Channel(Imf::UINT));
            h.channels().insert("NF", Imf::Channel(Imf::FLOAT));
            h.channels().insert("T", Imf::Channel(Imf::HALF));
            h.insert("KallesFraktaler2+", Imf::StringAttribute("Iterations: 5000\r\n"));
            InsertAttribute(h, "IterationsBias", c.bias);
            InsertAttribute(h, "Iterations", c.iterations);
            Imf::FrameBuffer fb;
            // The strides are 4 bytes a pixel and 16 a row for the 4-wide picture. The half
            // channel uses sizeof(half) per pixel instead.
            fb.insert("N", Imf::Slice(Imf::UINT, reinterpret_cast<char*>(n.data()), 4, 16));
            fb.insert("NF", Imf::Slice(Imf::FLOAT, reinterpret_cast<char*>(nf.data()), 4, 16));
            fb.insert("T", Imf::Slice(Imf::HALF, reinterpret_cast<char*>(t.data()), sizeof(half), 4 * sizeof(half)));
            Imf::OutputFile out(path.c_str(), h);
            out.setFrameBuffer(fb);
            out.writePixels(2);
        }
        const ReadResult r = ReadKfExr(path);
        ASSERT_TRUE(r.picture) << r.reason;
        const KfPicture& p = *r.picture;
        EXPECT_EQ(p.width, 4);
        EXPECT_EQ(p.height, 2);
        EXPECT_EQ(p.iterations, c.limit);
        EXPECT_EQ(p.parameters, "Iterations: 5000\r\n");
        // n = N - bias + 1; below the bias n = 1 with no fraction; inside
        // and not computed alike 0.
        const std::uint32_t below = b == 0 ? 8 : 1;
        const float belowFraction = b == 0 ? 0.5f : 0.0f;
        EXPECT_EQ(p.escape, (std::vector<std::uint32_t>{0, 0, 1, 6, 43, below, 3, b == 0 ? 1u : 1u}));
        EXPECT_EQ(p.fraction,
                  (std::vector<float>{0.0f, 0.0f, 0.75f, 0.25f, 0.5f, belowFraction, 1.0f, b == 0 ? 0.125f : 0.0f}));
        // T is stored as half and must come back as the same values widened to float.
        std::vector<float> phase(t.begin(), t.end());
        EXPECT_EQ(p.phase, phase);
        EXPECT_TRUE(p.dex.empty());

        // What the colouring reads: nu = n - 1 + fraction = N - bias + NF.
        const colouring::Counts counts = p.counts();
        EXPECT_EQ(counts.escape.data(), p.escape.data());
        EXPECT_EQ(counts.fraction.data(), p.fraction.data());
        EXPECT_EQ(counts.phase.data(), p.phase.data());
        EXPECT_EQ(counts.pixels(), 8u);
    }
}

// The header with one attribute given another type. OpenEXR 3.1's
// Header::erase keeps the erased attribute allocated, and insert refuses a
// change of type, so the header is made again without it.
void Retyped(Imf::Header& h, const char* name, const Imf::Attribute& value)
{
    // Copies every attribute except the named one into a header with the same windows, then adds
    // the new value.
    Imf::Header fresh(h.displayWindow(), h.dataWindow());
    for (auto i = h.begin(); i != h.end(); ++i)
        if (std::string_view(i.name()) != name)
            fresh.insert(i.name(), i.attribute());
    fresh.insert(name, value);
    h = fresh;
}

// The bytes of a small good file, to be broken in the refusals.
std::vector<std::byte> GoodBytes(const std::function<void(Imf::Header&)>& edit = {})
{
    // With no edit, these are exactly the bytes the writer produced. With an edit, OpenEXR
    // rewrites the same pixels under the edited header.
    const std::string path = TempPath("good.exr");
    KfPicture p = Sample(100, true);
    EXPECT_EQ(WriteKfExr(path, p), "");
    if (!edit)
        return Bytes(path);
    // The same counts under an edited header, written by OpenEXR.
    Imf::InputFile in(path.c_str());
    Imf::Header h = in.header();
    edit(h);
    // Every uint32 channel holds the counts as written, every float one the
    // fractions.
    std::vector<std::uint32_t> n(p.pixels());
    for (std::size_t i = 0; i < n.size(); ++i)
        n[i] = p.escape[i] == 0 ? 0xFFFFFFFFu : p.escape[i] - 1 + 1024;
    std::vector<float> f = p.fraction;
    const std::string edited = TempPath("edited.exr");
    Imf::FrameBuffer fb;
    for (auto c = h.channels().begin(); c != h.channels().end(); ++c) {
        // Each uint channel reads from the counts and every other channel from the fractions, so a
        // channel retyped to uint carries counts. The strides of 4 and 16 fit the 4-wide sample.
        char* base
            = c.channel().type == Imf::UINT ? reinterpret_cast<char*>(n.data()) : reinterpret_cast<char*>(f.data());
        fb.insert(c.name(), Imf::Slice(c.channel().type, base, 4, 16));
    }
    {
        Imf::OutputFile out(edited.c_str(), h);
        out.setFrameBuffer(fb);
        out.writePixels(p.height);
    }
    return Bytes(edited);
}

// Sets the data window's four numbers in a file's header bytes.
std::vector<std::byte> WithDataWindow(std::vector<std::byte> bytes, std::array<std::int32_t, 4> box)
{
    // In the header, the attribute name and the type name are each ended by NUL, then a 4-byte
    // size follows, then xMin, yMin, xMax, yMax. The +4 skips the size.
    const std::string key("dataWindow\0box2i\0", 17);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t at = text.find(key);
    EXPECT_NE(at, std::string_view::npos);
    std::memcpy(bytes.data() + at + key.size() + 4, box.data(), 16);
    return bytes;
}

// Sets a flag of the version field (multi-part 0x1000, deep 0x800).
std::vector<std::byte> WithVersionFlag(std::vector<std::byte> bytes, std::uint32_t flag)
{
    std::uint32_t version = 0;
    // The version field is the 4 bytes right after the 4-byte magic number.
    std::memcpy(&version, bytes.data() + 4, 4);
    version |= flag;
    std::memcpy(bytes.data() + 4, &version, 4);
    return bytes;
}

TEST(KfExr, RefusesWithTheFileAndTheReason)
{
    const std::string name = "prova.exr";
    std::vector<std::byte> good = GoodBytes();
    // Three quarters of a good file, then only its first 40 bytes: both must read as damaged, not
    // as missing.
    std::vector<std::byte> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() * 3 / 4));
    std::vector<std::byte> headerOnly(good.begin(), good.begin() + 40);
    const std::string text = "Re: 0\r\nIm: 0\r\n";
    std::vector<std::byte> notExr(text.size());
    std::memcpy(notExr.data(), text.data(), text.size());

    // Rebuilds the channel list without the named channel and puts it back in the header.
    const auto drop = [](const char* channel) {
        return [channel](Imf::Header& h) {
            Imf::ChannelList kept;
            for (auto c = h.channels().begin(); c != h.channels().end(); ++c)
                if (std::string(c.name()) != channel)
                    kept.insert(c.name(), c.channel());
            h.channels() = kept;
        };
    };
    const auto retype = [](const char* channel, Imf::PixelType type) {
        // Changes only the pixel type of a channel already in the header.
        return [channel, type](Imf::Header& h) { h.channels()[channel].type = type; };
    };
    struct Case {
        std::string what;
        std::vector<std::byte> bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"missing N", GoodBytes(drop("N")),
         "Nel file prova.exr manca il canale N (o la coppia N0 e N1) con i conteggi delle iterazioni."},
        {"missing NF", GoodBytes(drop("NF")),
         "Nel file prova.exr manca il canale NF con la parte frazionaria dei conteggi."},
        {"N as float", GoodBytes(retype("N", Imf::FLOAT)),
         "Nel file prova.exr il canale N è di tipo float, ma deve essere di tipo uint32."},
        {"NF as uint", GoodBytes(retype("NF", Imf::UINT)),
         "Nel file prova.exr il canale NF è di tipo uint32, ma deve essere di tipo float."},
        {"T as uint", GoodBytes(retype("T", Imf::UINT)),
         "Nel file prova.exr il canale T è di tipo uint32, ma deve essere di tipo float."},
        {"bias not a number", GoodBytes([](Imf::Header& h) {
             Retyped(h, "IterationsBias", Imf::StringAttribute("x"));
         }),
         "Nel file prova.exr l'attributo IterationsBias non è un numero intero."},
        {"count beyond 32 bits", GoodBytes([](Imf::Header& h) {
             // Bias -4294967295 makes n = N + 4294967296 for the first pixel, past what 32 bits
             // hold.
             Retyped(h, "IterationsBias", Imf::StringAttribute("-4294967295"));
         }),
         "Nel file prova.exr il pixel (0, 0) ha un conteggio di iterazioni oltre 4294967295, più di quanti se ne "
         "leggono."},
        {"limit beyond 32 bits", GoodBytes([](Imf::Header& h) {
             Retyped(h, "Iterations", Imf::StringAttribute("4294967296"));
         }),
         "Nel file prova.exr il limite delle iterazioni è 4294967296: se ne leggono al più 4294967295."},
        {"multi-part", WithVersionFlag(good, 0x1000),
         "Il file prova.exr contiene più immagini OpenEXR: Kalles Fraktaler ne scrive una sola per file."},
        {"deep", WithVersionFlag(good, 0x800),
         "Il file prova.exr è un'immagine OpenEXR profonda (deep): Kalles Fraktaler scrive i conteggi in "
         "un'immagine piana."},
        {"window inside out", WithDataWindow(good, {0, 0, -5, 2}),
         "Nel file prova.exr la finestra dei dati va da (0, 0) a (-5, 2): non è un'immagine possibile."},
        {"window too wide", WithDataWindow(good, {0, 0, 1 << 20, 2}),
         "L'immagine del file prova.exr misura 1048577 × 3 pixel: se ne leggono al più 65536 per lato e 268435456 "
         "in tutto."},
        {"window too large", WithDataWindow(good, {0, 0, 20000, 20000}),
         "L'immagine del file prova.exr misura 20001 × 20001 pixel: se ne leggono al più 65536 per lato e "
         "268435456 in tutto."},
        {"channels too large", WithDataWindow(good, {0, 0, 16383, 16383}),
         "I canali del file prova.exr occuperebbero 5120 MB: se ne leggono al più 2048 MB."},
        {"window larger than the data", WithDataWindow(good, {0, 0, 3, 1000}),
         "Il file prova.exr è un'immagine OpenEXR rovinata o incompleta."},
        {"truncated", truncated, "Il file prova.exr è un'immagine OpenEXR rovinata o incompleta."},
        {"header cut", headerOnly, "Il file prova.exr è un'immagine OpenEXR rovinata o incompleta."},
        {"not EXR", notExr, "Il file prova.exr non è un'immagine OpenEXR."},
    };
    // The bytes are read under the name prova.exr, so each reason names that file and not a
    // temporary path.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult r = ReadKfExrBytes(c.bytes, name);
        EXPECT_FALSE(r.picture);
        EXPECT_EQ(r.reason, c.reason);
    }

    // The same picture, but tiled in 2 × 2 blocks; the counts in it do not matter because it is
    // refused first.
    const std::string tiled = TempPath("tiled.exr");
    {
        Imf::Header h(4, 3);
        h.channels().insert("N", Imf::Channel(Imf::UINT));
        h.setTileDescription(Imf::TileDescription(2, 2));
        std::vector<std::uint32_t> n(12, 1030);
        Imf::TiledOutputFile out(tiled.c_str(), h);
        Imf::FrameBuffer fb;
        fb.insert("N", Imf::Slice(Imf::UINT, reinterpret_cast<char*>(n.data()), 4, 16));
        out.setFrameBuffer(fb);
        out.writeTiles(0, out.numXTiles() - 1, 0, out.numYTiles() - 1);
    }
    EXPECT_EQ(ReadKfExr(tiled).reason,
              "Il file " + tiled
                  + " è un'immagine OpenEXR a riquadri (tiled): Kalles Fraktaler la scrive per "
                    "righe, e solo così si legge.");
    const std::string missing = TempPath("missing.exr");
    // A missing file is reported with the system's text for ENOENT after the file name.
    EXPECT_EQ(ReadKfExr(missing).reason, "Il file " + missing + " non si legge: " + files::ReasonForError(ENOENT));
    // A folder is no file to read.
    EXPECT_EQ(ReadKfExr(testing::TempDir()).reason.rfind("Il file " + testing::TempDir() + " non si legge: ", 0), 0u);
}

TEST(KfExr, TakesThePreviewsCounts)
{
    // Three by two pixels. A count of 0 is inside and 300 reaches the limit passed below.
    fractal::EscapeImage image({3, 2});
    image.counts.assign({0, 1, 2, 300, 0, 7});
    image.fractions.assign({0.5f, 0.0f, 0.25f, 1.0f, 0.0f, 0.75f}); // 0.5 inside is dropped
    const KfPicture p = PictureFromEscapes(image, 300, "Iterations: 300\r\n");
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 2);
    EXPECT_EQ(p.iterations, 300u);
    EXPECT_EQ(p.escape, (std::vector<std::uint32_t>{0, 1, 2, 300, 0, 7}));
    EXPECT_EQ(p.fraction, (std::vector<float>{0.0f, 0.0f, 0.25f, 1.0f, 0.0f, 0.75f}));
    EXPECT_TRUE(p.phase.empty());
    EXPECT_EQ(p.parameters, "Iterations: 300\r\n");

    // Counts kept without fractions give zeros.
    image.fractions.clear();
    // With no fractions, every pixel gets a fraction of 0.
    EXPECT_EQ(PictureFromEscapes(image, 300, "").fraction, std::vector<float>(6, 0.0f));

    // Refused when the picture is not whole.
    KfPicture broken = p;
    // One fraction short of the 6 pixels, the picture is not whole and nothing is written.
    broken.fraction.pop_back();
    const std::string path = TempPath("broken.exr");
    EXPECT_EQ(WriteKfExr(path, broken), "Nel file " + path + " non si scrive niente: l'immagine è vuota o incompleta.");
}

// A save that fails part way, here at a file size limit, says why and leaves
// the file that was there whole; one into a missing folder says why too.
TEST(KfExr, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    const std::string path = TempPath("kept.exr");
    const KfPicture old = Sample(5000, false);
    ASSERT_EQ(WriteKfExr(path, old), "");
    const auto oldBytes = Bytes(path);

    // 60000 pixels with counts spread below the limit, so the file must pass the size cap set
    // below and the write fails part way.
    KfPicture large;
    large.width = 300;
    large.height = 200;
    large.iterations = 100000;
    for (std::size_t i = 0; i < large.pixels(); ++i) {
        large.escape.push_back(static_cast<std::uint32_t>(i * 2654435761u % 100000));
        large.fraction.push_back(static_cast<float>(i % 977) / 977.0f);
    }
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default, writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process. With the
    // signal ignored, the write fails with EFBIG instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The cap sits just 100 bytes above the old file's size.
    small.rlim_cur = oldBytes.size() + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string reason = WriteKfExr(path, large);
    // The limit and the handler are restored before any check, so later writes in this process are
    // not capped.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(reason, "Il file " + path + " non si scrive: " + files::ReasonForError(EFBIG));
    // The failed save must leave the old file byte for byte, and it must still read as the old
    // picture.
    EXPECT_TRUE(Bytes(path) == oldBytes) << "the old file changed";
    const ReadResult back = ReadKfExr(path);
    ASSERT_TRUE(back.picture) << back.reason;
    ExpectSamePicture(*back.picture, old);

    const std::string missing = TempPath("no_such_folder/picture.exr");
    // A folder that does not exist fails the write at once, and the reason gives ENOENT.
    EXPECT_EQ(WriteKfExr(missing, old), "Il file " + missing + " non si scrive: " + files::ReasonForError(ENOENT));
}

} // namespace
} // namespace sfumatrix::exr
