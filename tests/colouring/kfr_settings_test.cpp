// A .kfr file's colour settings: what is read onto KF's preset, and every refusal with its line and reason.

#include "kfr_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace sfumatrix::colouring {
namespace {

TEST(KfrSettings, ReadsTheColourKeysOverKfsPreset)
{
    const std::string text = "Re: -0.75\r\nIm: 0\r\nZoom: 1.00e014\r\nIterations: 5000\r\nIterDiv: 0.250000\r\n"
                             "ColorMethod: 11\r\nColorOffset: 384\r\nSmooth: 0\r\nFlat: 1\r\n"
                             "InteriorColor: 10,20,30,\r\nColors: 255,0,0,0,255,0,0,0,255,7,\r\n"
                             "ColorOffset: 5\r\n"; // the first of a key counts
    const KfrResult r = ReadKfrColouring(text);
    ASSERT_TRUE(r.settings) << r.reason;
    Model want = KfPreset();
    want.iterationsPerUnit = 0.25;
    want.transfer = Transfer::root4;
    want.offset = 384.0;
    want.blend = false;
    want.count = Count::whole;
    want.interior = MakeRgb(10, 20, 30);
    EXPECT_EQ(r.settings->model, want);
    // The incomplete triple "7," is left out, as KF leaves it.
    EXPECT_EQ(r.settings->keys, (std::vector<Rgb8>{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}));

    // LF alone, one key, the rest KF's preset; no Colors: no keys.
    const KfrResult lf = ReadKfrColouring("ColorMethod: 3\nSmooth: 1\n");
    ASSERT_TRUE(lf.settings) << lf.reason;
    want = KfPreset();
    want.transfer = Transfer::log;
    EXPECT_EQ(lf.settings->model, want);
    EXPECT_TRUE(lf.settings->keys.empty());

    for (const auto& [method, transfer] : {std::pair{0, Transfer::linear}, std::pair{1, Transfer::sqrt},
                                           std::pair{2, Transfer::cbrt}, std::pair{4, Transfer::stretched},
                                           std::pair{9, Transfer::loglog}, std::pair{10, Transfer::atan}}) {
        const KfrResult m = ReadKfrColouring("ColorMethod: " + std::to_string(method) + "\r\n");
        ASSERT_TRUE(m.settings) << method;
        EXPECT_EQ(m.settings->model.transfer, transfer) << method;
    }
}

TEST(KfrSettings, RefusesWithTheLineAndAClearReason)
{
    struct Case {
        std::string text;
        std::int64_t line;
        std::string reason;
    };
    const Case cases[] = {
        {"Re: 0\r\nZoom: 2\r\n", 0,
         "Il file non contiene impostazioni di colore di Kalles Fraktaler (ColorMethod, IterDiv, ColorOffset, Smooth, "
         "Flat, InteriorColor o Colors)."},
        {"", 0,
         "Il file non contiene impostazioni di colore di Kalles Fraktaler (ColorMethod, IterDiv, ColorOffset, Smooth, "
         "Flat, InteriorColor o Colors)."},
        {"Re: 0\r\nColorMethod: 7\r\n", 2,
         "La riga 2: ColorMethod 7 colora con la stima della distanza, che questo programma non calcola."},
        {"ColorMethod: 12\r\n", 1, "La riga 1: ColorMethod 12 non esiste: Kalles Fraktaler usa i metodi da 0 a 11."},
        {"ColorMethod: due\r\n", 1, "La riga 1: il valore di ColorMethod, \"due\", non è un numero intero."},
        {"IterDiv: 0\r\n", 1, "La riga 1: IterDiv vale 0, ma deve essere maggiore di zero."},
        {"IterDiv: -2.5\r\n", 1, "La riga 1: IterDiv vale -2.5, ma deve essere maggiore di zero."},
        {"IterDiv: nan\r\n", 1, "La riga 1: il valore di IterDiv, \"nan\", non è un numero."},
        {"IterDiv: 1,5\r\n", 1, "La riga 1: il valore di IterDiv, \"1,5\", non è un numero."},
        {"ColorOffset: 1024\r\n", 1, "La riga 1: ColorOffset vale 1024, ma i valori ammessi vanno da 0 a 1023."},
        {"ColorOffset: 2.5\r\n", 1, "La riga 1: il valore di ColorOffset, \"2.5\", non è un numero intero."},
        {"Smooth: sì\r\n", 1, "La riga 1: il valore di Smooth, \"sì\", non è un numero intero."},
        {"Flat: \r\n", 1, "La riga 1: il valore di Flat, \"\", non è un numero intero."},
        {"ColorPhaseStrength: x\r\n", 1, "La riga 1: il valore di ColorPhaseStrength, \"x\", non è un numero."},
        {"InteriorColor: 1,2,\r\n", 1, "La riga 1: InteriorColor dà 2 numeri invece di tre (rosso, verde e blu)."},
        {"InteriorColor: 1,2,3,4,5\r\n", 1, "La riga 1: InteriorColor dà più di tre numeri (rosso, verde e blu)."},
        {"InteriorColor: 1,2,300,\r\n", 1, "La riga 1: \"300\" non è un numero intero da 0 a 255."},
        {"Colors: 1,2,3,4,5,\r\n", 1, "La riga 1: Colors dà meno di 2 colori, ma Kalles Fraktaler ne vuole da 2 a 1024."},
        {"Colors: 1,2,3,4,5,-6,\r\n", 1, "La riga 1: \"-6\" non è un numero intero da 0 a 255."},
        {"\r\n\r\nColors: 1,2,3,,5,6,\r\n", 3, "La riga 3: \"\" non è un numero intero da 0 a 255."},
    };
    for (const Case& c : cases) {
        const KfrResult r = ReadKfrColouring(c.text);
        EXPECT_FALSE(r.settings) << c.text;
        EXPECT_EQ(r.lineNumber, c.line) << c.text;
        EXPECT_EQ(r.reason, c.reason) << c.text;
    }
    std::string many = "Colors: ";
    for (int k = 0; k < 1025; ++k)
        many += "1,2,3,";
    const KfrResult r = ReadKfrColouring(many);
    EXPECT_FALSE(r.settings);
    EXPECT_EQ(r.reason, "La riga 1: Colors dà più di 1024 colori, ma Kalles Fraktaler ne vuole da 2 a 1024.");
    many.resize(many.size() - 6);
    EXPECT_TRUE(ReadKfrColouring(many).settings);
}

} // namespace
} // namespace sfumatrix::colouring
