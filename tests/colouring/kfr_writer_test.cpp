// A .kfr text from a view and a colouring: read back by ReadKfrColouring to
// the same model and keys, its location sampling the preview's very points
// as KF samples a location, and every colouring a .kfr cannot say refused.

#include "kfr_settings.h"
#include "kfr_writer.h"
#include "view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

namespace sfumatrix::colouring {
namespace {

// Splits .kfr text into key and value, one line at a time. Every line must end in CR LF and read
// "Key: value"; the key is the text before the first ": ", and the value is the text after those
// two characters.
std::map<std::string, std::string> Keys(const std::string& text)
{
    std::map<std::string, std::string> keys;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        const std::string line = text.substr(at, end - at);
        const std::size_t colon = line.find(": ");
        // A key that appears twice keeps its later value.
        keys[line.substr(0, colon)] = line.substr(colon + 2);
        // Steps past the two characters of CR LF to the next line.
        at = end + 2;
    }
    return keys;
}

// Fills every index from 1 to kMapEntries with a different entry, so a key that is lost or moved
// in the round trip shows. For example, k = 1 gives {0, 37, 250} and k = 2 gives {1, 74, 245}.
MapTableType SomeMap()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = MapEntry{static_cast<std::int16_t>(k - 1), static_cast<std::int16_t>((k * 37) % 256),
                          static_cast<std::int16_t>(255 - (k * 5) % 256)};
    return map;
}

TEST(KfrWriter, ReadsBackTheSameModelAndKeys)
{
    // The sixth field is the iteration count, which the map overload's check below reads back from
    // the Iterations key as 5000. The last field is the Julia flag.
    const KfrLocation location{-0.7436, 0.1318, 0.01, 640, 360, 5000, false};
    // One model for each of the eight transfers on KfPreset, then two that move the count, blend,
    // interior and offset away from the preset: ten models in all.
    std::vector<Model> models;
    for (Transfer t : {Transfer::linear, Transfer::sqrt, Transfer::cbrt, Transfer::root4, Transfer::log,
                       Transfer::loglog, Transfer::atan, Transfer::stretched}) {
        Model m = KfPreset();
        m.transfer = t;
        models.push_back(m);
    }
    Model m = KfPreset();
    m.iterationsPerUnit = 0.1; // not exact in binary: written to the last bit
    m.offset = 1023.0;
    m.blend = false;
    m.count = Count::whole;
    m.phaseStrength = 37.5;
    m.interior = MakeRgb(1, 2, 250);
    models.push_back(m);
    // One third of a thousandth is not exact in binary either. An offset of 384 stays inside the
    // accepted range of 0 to 1023.
    m.iterationsPerUnit = 1e-3 / 3.0;
    m.offset = 384.0;
    models.push_back(m);

    // Three keys and 1024 keys lie near the two ends of the accepted count, which runs from 2 to
    // 1024 keys, as the refusal below reads.
    const std::vector<Rgb8> three = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    std::vector<Rgb8> most(1024);
    for (std::size_t i = 0; i < most.size(); ++i)
        most[i]
            = Rgb8{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 2), static_cast<std::uint8_t>(7 * i)};
    // The map's entries as colours, in table order. They serve as a third key list and as the
    // expected keys from the map overload.
    const auto map = MapKeys(SomeMap());
    const std::vector<Rgb8> mapKeys(map.begin(), map.end());

    // Ten models times three key lists make 30 round trips. Each must read back the same model and
    // the same keys, compared exactly.
    for (const Model& model : models)
        for (const std::vector<Rgb8>* keys : std::initializer_list<const std::vector<Rgb8>*>{&three, &most, &mapKeys}) {
            SCOPED_TRACE(static_cast<int>(model.transfer));
            const KfrText t = MakeKfrText(location, model, *keys);
            // An empty reason means the writer accepted the colouring.
            ASSERT_EQ(t.reason, "");
            const KfrResult r = ReadKfrColouring(t.text);
            ASSERT_TRUE(r.settings) << r.reason;
            EXPECT_EQ(r.settings->model, model);
            EXPECT_EQ(r.settings->keys, *keys);
        }

    // The map overload takes the map's 256 entries as keys.
    const KfrText fromMap = MakeKfrText(location, KfPreset(), SomeMap());
    ASSERT_EQ(fromMap.reason, "");
    // Written through the map overload, the text reads back with the same keys as MapKeys gives
    // for the same table.
    EXPECT_EQ(ReadKfrColouring(fromMap.text).settings->keys, mapKeys);
    // The Iterations key carries the location's iteration count as a plain integer.
    EXPECT_EQ(Keys(fromMap.text)["Iterations"], "5000");
}

TEST(KfrWriter, KfSamplesThePreviewsPoints)
{
    // KF's pixel (i, j): Re + (i - floor(W/2)) s, Im + (j - floor(H/2)) s
    // with the imaginary axis up, s = 4 / (Zoom H).
    const fractal::View view{{-1.25066, 0.02012}, 1.7e-4};
    for (const fractal::ImageSize size : {fractal::ImageSize{320, 180}, fractal::ImageSize{33, 21},
                                          fractal::ImageSize{64, 17}, fractal::ImageSize{9, 10}}) {
        SCOPED_TRACE(size.width);
        // Only the view's centre and width, the image size and 300 iterations go in. The colouring
        // is the smallest accepted, with two keys.
        const KfrText t = MakeKfrText({view.center.re, view.center.im, view.width, size.width, size.height, 300, false},
                                      KfPreset(), std::vector<Rgb8>{{0, 0, 0}, {255, 255, 255}});
        ASSERT_EQ(t.reason, "");
        auto keys = Keys(t.text);
        EXPECT_EQ(keys["ImagPointsUp"], "1");
        const double re = std::strtod(keys["Re"].c_str(), nullptr);
        const double im = std::strtod(keys["Im"].c_str(), nullptr);
        const double zoom = std::strtod(keys["Zoom"].c_str(), nullptr);
        // Turns Zoom back into the pixel step. For a width of 1.7e-4 over 320 pixels, a pixel is
        // 5.3125e-7; at height 180 that needs a Zoom of about 41830.
        const double s = 4.0 / (zoom * size.height);
        const double pixel = view.width / size.width;
        EXPECT_NEAR(s, pixel, pixel * 1e-12);
        // The first, middle and last rows and columns. The odd sizes 33, 21 and 9 check the floor
        // of half the size, for example 33 / 2 = 16.
        for (int j : {0, size.height / 2, size.height - 1})
            for (int i : {0, size.width / 2, size.width - 1}) {
                const fractal::Complex want = fractal::PointAtPixel(view, size, i, j);
                EXPECT_NEAR(re + (i - size.width / 2) * s, want.re, pixel * 1e-6) << i << "," << j;
                // The row is subtracted: the imaginary axis points up while rows grow downward.
                EXPECT_NEAR(im - (j - size.height / 2) * s, want.im, pixel * 1e-6) << i << "," << j;
            }
    }
}

TEST(KfrWriter, RefusesWhatAKfrCannotSay)
{
    // A default location; julia and flat each change one field of it.
    const KfrLocation here{};
    KfrLocation julia = here;
    julia.julia = true;
    KfrLocation flat = here;
    flat.width = 0.0;
    // Makes KfPreset with a single field changed, so each case breaks one rule only.
    const auto with = [](auto change) {
        Model m = KfPreset();
        change(m);
        return m;
    };
    const std::vector<Rgb8> two = {{0, 0, 0}, {255, 255, 255}};
    const std::vector<Rgb8> one = {{0, 0, 0}};
    struct Case {
        KfrLocation location;
        Model model;
        const std::vector<Rgb8>* keys;
        std::string reason;
    };
    // Each case pairs a colouring with the exact reason the writer must give. The messages carry
    // the numbers that were refused, such as 65536, 2.5 and 1024.
    const Case cases[] = {
        {julia, KfPreset(), &two,
         "Kalles Fraktaler disegna l'insieme di Mandelbrot: un file .kfr non può descrivere un insieme di Julia."},
        {flat, KfPreset(), &two, "La vista da scrivere nel file .kfr non è valida."},
        {here, MapsPreset(), &two,
         "Un file .kfr non può descrivere la tabella della mappa: Kalles Fraktaler colora con la sua tabella di 1024 "
         "voci."},
        {here, with([](Model& m) { m.radius = 65536.0; }), &two,
         "Un file .kfr non può descrivere il raggio di fuga 65536: Kalles Fraktaler conta con il raggio 10000."},
        {here, with([](Model& m) { m.whole = Whole::escape; }), &two,
         "Un file .kfr non può descrivere i conteggi dall'iterazione di fuga: Kalles Fraktaler li conta "
         "dall'iterazione prima."},
        {here, with([](Model& m) { m.transfer = Transfer::histogram; }), &two,
         "La colorazione a istogramma non esiste in Kalles Fraktaler: un file .kfr non può descriverla."},
        {here, with([](Model& m) { m.offset = 2.5; }), &two,
         "Lo scostamento 2.5 non entra in un file .kfr, che vuole un numero intero da 0 a 1023."},
        {here, with([](Model& m) { m.offset = 1024.0; }), &two,
         "Lo scostamento 1024 non entra in un file .kfr, che vuole un numero intero da 0 a 1023."},
        {here, with([](Model& m) { m.dither = false; }), &two,
         "Un file .kfr non può togliere la retinatura con cui Kalles Fraktaler colora ogni pixel."},
        {here, with([](Model& m) { m.interiorOwnColour = false; }), &two,
         "Un file .kfr non può descrivere un interno colorato dalla tabella: Kalles Fraktaler gli dà un colore suo."},
        {here, KfPreset(), &one, "Un file .kfr vuole da 2 a 1024 colori chiave, non 1."},
    };
    // A refusal must come with an empty text, never a partial file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const KfrText t = MakeKfrText(c.location, c.model, *c.keys);
        EXPECT_EQ(t.reason, c.reason);
        EXPECT_EQ(t.text, "");
    }
}

} // namespace
} // namespace sfumatrix::colouring
