// The map's own table: the model's defaults paint the preview's pictures bit for
// bit, and the transfers, histogram and stretch on one entry per unit.

#include "colouring.h"
#include "coloring.h"
#include "plain_iteration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace sfumatrix::colouring {
namespace {

MapTableType Varied()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>((k * 53) % 256), static_cast<std::int16_t>((k * k) % 300),
                          static_cast<std::int16_t>(k % 7 == 0 ? -5 : 255 - k)};
    return map;
}

// A real picture: the whole set with its surroundings, inside and out.
fractal::EscapeImage RealImage()
{
    fractal::IterationRequest request;
    request.view = fractal::View{{-0.6, 0.05}, 3.2};
    request.fractal.iterations = 700;
    request.size = fractal::ImageSize{97, 61};
    return fractal::IteratePlain(request);
}

TEST(MapsColouring, DefaultsPaintThePreviewsPicturesBitForBit)
{
    const fractal::EscapeImage image = RealImage();
    const std::set<std::uint32_t> distinct(image.counts.begin(), image.counts.end());
    ASSERT_TRUE(distinct.contains(0u));
    ASSERT_GT(distinct.size(), 40u);
    const Counts counts{image.size.width, image.size.height, image.counts, image.fractions, {}, {}};
    const MapTableType map = Varied();
    for (const bool smooth : {false, true})
        for (const int offset : {0, 1, 5, 255, 256 + 17, -3}) {
            SCOPED_TRACE(std::string(smooth ? "smooth" : "plain") + ", offset " + std::to_string(offset));
            std::vector<fractal::Rgb32> today(counts.pixels());
            fractal::ColorImage(image, map, fractal::Coloring{smooth, offset}, today);
            Model model = smooth ? MapsSmoothPreset() : MapsPreset();
            model.offset = offset;
            std::vector<Rgb> ours(counts.pixels());
            ColourImage(model, MapPalette(map, Table::map), counts, {}, ours, 3);
            // Pixel by pixel through the pure functions too, as any other
            // setting is painted.
            const Palette palette = MapPalette(map, Table::map);
            int different = 0, differentByPixel = 0;
            for (std::size_t i = 0; i < ours.size(); ++i) {
                different += (ours[i] | 0xFF000000u) != today[i];
                const std::uint32_t n = image.counts[i];
                const double position = n == 0 ? Position(model, 0.0, 0.0f)
                                               : Position(model,
                                                          Transferred(model.transfer,
                                                                      CountValue(model, n,
                                                                                 SplitFromFraction(n, image.fractions[i])),
                                                                      {}, 256.0),
                                                          0.0f);
                differentByPixel += (PaintMap(palette.entries, position, model.blend) | 0xFF000000u) != today[i];
            }
            EXPECT_EQ(different, 0);
            EXPECT_EQ(differentByPixel, 0);
        }
}

// The GIF's indexed frames: the defaults give the preview's indices, and
// any indexable model's indices are the entries its colours are.
TEST(MapsColouring, IndicesAreThePaintedEntries)
{
    const fractal::EscapeImage image = RealImage();
    const Counts counts{image.size.width, image.size.height, image.counts, image.fractions, {}, {}};
    const MapTableType map = Varied();
    const Palette palette = MapPalette(map, Table::map);
    std::vector<std::uint8_t> today(counts.pixels()), ours(counts.pixels());
    for (int row = 0; row < counts.height; ++row)
        fractal::IndexRow(image, row, std::span(today).subspan(image.index(0, row)));
    IndexRows(MapsPreset(), counts, {}, 0, counts.height, ours);
    EXPECT_EQ(ours, today);

    Model model;
    model.count = Count::continuous;
    model.transfer = Transfer::sqrt;
    model.iterationsPerUnit = 0.3;
    model.offset = 40.0;
    Model turned = MapsPreset();
    turned.offset = 300.0;
    for (const Model& m : {model, turned}) {
        ASSERT_TRUE(Indexable(m));
        std::vector<Rgb> colours(counts.pixels());
        ColourImage(m, palette, counts, {}, colours, 1);
        IndexRows(m, counts, {}, 0, counts.height, ours);
        int different = 0;
        for (std::size_t i = 0; i < ours.size(); ++i)
            different += palette.entries[ours[i]] != colours[i];
        EXPECT_EQ(different, 0) << m.offset;
    }
    EXPECT_FALSE(Indexable(MapsSmoothPreset()));
    EXPECT_FALSE(Indexable(KfPreset()));
}

Rgb Entry(const MapTableType& map, int k)
{
    return MapPalette(map, Table::map).entries[static_cast<std::size_t>(k - 1)];
}

TEST(MapsColouring, TransfersDensityAndOffsetCountInEntries)
{
    const MapTableType map = Varied();
    const std::vector<std::uint32_t> escape = {1, 4, 100, 1000, 70000};
    const Counts counts{5, 1, escape, {}, {}, {}};
    struct Case {
        Transfer transfer;
        double divisor, offset;
        std::vector<int> entries; // 1-based, worked by hand
    };
    const Case cases[] = {
        {Transfer::linear, 1.0, 0.0, {2, 5, 101, 1000 % 256 + 1, 70000 % 256 + 1}},
        {Transfer::linear, 4.0, 10.0, {11, 12, 36, 260 % 256 + 1, 17510 % 256 + 1}}, // floor(n/4) + 10
        {Transfer::sqrt, 0.5, 0.0, {3, 5, 21, 64, 18}}, // 2 sqrt n: 2, 4, 20, 63.2, 529.1 (mod 256: 17)
        {Transfer::log, 0.1, 3.0, {4, 17, 50, 73, 115}},  // floor(10 ln n) + 3 + 1
        {Transfer::atan, 0.01, 0.0, {79, 133, 157, 157, 158}}, // 100 atan n: 78.5, 132.6, 156.08, 156.98, 157.08
    };
    for (const Case& c : cases) {
        Model model;
        model.transfer = c.transfer;
        model.iterationsPerUnit = c.divisor;
        model.offset = c.offset;
        std::vector<Rgb> out(5);
        ColourImage(model, MapPalette(map, Table::map), counts, {}, out, 1);
        for (std::size_t i = 0; i < escape.size(); ++i)
            EXPECT_EQ(out[i], Entry(map, c.entries[i])) << "transfer " << static_cast<int>(c.transfer) << ", n " << escape[i];
    }
}

// The histogram spreads the escaped pixels over one cycle by their share below
// each count; the stretch by their least and greatest count.
TEST(MapsColouring, HistogramAndStretchSpreadTheImageOverOneCycle)
{
    const MapTableType map = Varied();
    const std::vector<std::uint32_t> escape = {5, 5, 6, 9, 0, 5, 9, 40};
    const std::vector<float> fraction = {0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.25f, 0.0f};
    const Counts counts{4, 2, escape, fraction, {}, {}};
    Model model;
    model.transfer = Transfer::histogram;
    std::vector<Rgb> out(8);
    ColourImage(model, MapPalette(map, Table::map), counts, ImageData::Measure(model, counts), out, 1);
    // Seven escaped: below 5 none, below 6 three, below 9 four, below 40 six.
    const std::vector<int> whole = {0, 0, 3 * 256 / 7, 4 * 256 / 7, 0, 0, 4 * 256 / 7, 6 * 256 / 7};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(out[i], Entry(map, whole[i] + 1)) << "pixel " << i;

    // Continuous, the fraction moves between neighbouring shares: the count
    // 5 + 0.5 lies half way from share 0 to share 3/7 (n = 5, fraction 0.5: 5.5).
    model.count = Count::continuous;
    ColourImage(model, MapPalette(map, Table::map), counts, ImageData::Measure(model, counts), out, 1);
    EXPECT_EQ(out[1], Entry(map, static_cast<int>(256.0 * 1.5 / 7) + 1));
    EXPECT_EQ(out[6], Entry(map, static_cast<int>(256.0 * (4 + 2 * 0.25) / 7) + 1));

    // Counts far apart (kept as a sorted list, not a table by count): the
    // same shares.
    const std::vector<std::uint32_t> apart = {5, 7, 100000, 100000};
    const std::vector<float> apartFraction = {0.0f, 0.0f, 0.0f, 0.5f};
    const Counts sparse{4, 1, apart, apartFraction, {}, {}};
    ColourImage(model, MapPalette(map, Table::map), sparse, ImageData::Measure(model, sparse), out, 1);
    EXPECT_EQ(out[0], Entry(map, 1));
    EXPECT_EQ(out[1], Entry(map, 65));  // a quarter below 7
    EXPECT_EQ(out[2], Entry(map, 129)); // half below 100000
    EXPECT_EQ(out[3], Entry(map, 193)); // half way from 1/2 to all of them

    model = Model{};
    model.transfer = Transfer::stretched;
    ColourImage(model, MapPalette(map, Table::map), counts, ImageData::Measure(model, counts), out, 1);
    EXPECT_EQ(out[2], Entry(map, 256 * 1 / 35 + 1));
    EXPECT_EQ(out[3], Entry(map, 256 * 4 / 35 + 1));
    EXPECT_EQ(out[7], Entry(map, 1)); // 256: a whole cycle on

    // A uniform image stays at the table's start.
    const std::vector<std::uint32_t> same = {7, 7};
    const Counts uniform{2, 1, same, {}, {}, {}};
    ColourImage(model, MapPalette(map, Table::map), uniform, ImageData::Measure(model, uniform), out, 1);
    EXPECT_EQ(out[0], Entry(map, 1));
}

// A row coloured alone, into a buffer of that row only, is the whole image's
// row: on the map's table as the preview paints it and by the general rule,
// and on KF's table, whose dither depends on the row.
TEST(MapsColouring, ARowColouredAloneIsTheImagesRow)
{
    const fractal::EscapeImage image = RealImage();
    const Counts counts{image.size.width, image.size.height, image.counts, image.fractions, {}, {}};
    const MapTableType map = Varied();
    Model sqrtBlend = MapsSmoothPreset();
    sqrtBlend.transfer = Transfer::sqrt;
    sqrtBlend.offset = 3.5;
    for (const Model& model : {MapsPreset(), MapsSmoothPreset(), sqrtBlend, KfPreset()}) {
        const Palette palette = MapPalette(map, model.table);
        std::vector<Rgb> whole(counts.pixels());
        ColourImage(model, palette, counts, {}, whole, 2);
        const auto width = static_cast<std::size_t>(counts.width);
        int differentRows = 0;
        for (int y = 0; y < counts.height; ++y) {
            std::vector<Rgb> row(width, 0xFF000000u);
            ColourRow(model, palette, counts, {}, y, row);
            differentRows += !std::equal(row.begin(), row.end(), whole.begin() + static_cast<std::ptrdiff_t>(y * width));
        }
        EXPECT_EQ(differentRows, 0) << (model.table == Table::kf ? "KF" : "map");
    }
}

} // namespace
} // namespace sfumatrix::colouring
