// A .kfr file's location: read to the last digit, written back so that it
// reads the same, every location KF would draw otherwise refused, and
// ImagPointsUp drawn as KF draws it.

#include "deep_render.h"
#include "kfr_location.h"
#include "kfr_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace sfumatrix::deepzoom {
namespace {

// A deep location with long decimals, CR LF lines, keys it ignores, and
// later duplicates that must not count.
const std::string kRe = "-1.7490812690237052841065213478623654128364512534617826341528734561283764512873645"
                        "12837645182736451827364518723645817236458172364581726345817263458172634581726";
// Both values run far past the digits a double can hold, so the equality checks on re and im only
// pass if the reader keeps the decimal text exactly as written.
const std::string kIm = "-0.0000000000000000012345678901234567890123456789012345678901234567890123456789"
                        "0123456789012345678901234567890123456789012345678901234567890123456789012345";

// The keys after Power repeat Re, Zoom, Iterations and ImagPointsUp with different values, so
// every expectation in the round trip fails if any later key wins over the first. The colour keys
// are what the round trip expects to read back as a log transfer at 0.25 iterations per unit.
std::string DeepFile(const std::string& eol)
{
    return "Re: " + kRe + eol + "Im: " + kIm + eol + "Zoom: 4.00000000000E533" + eol + "Iterations: 123456" + eol
        + "Version: 2150500" + eol + "Ratio: 381.176471" + eol + "ColorMethod: 3" + eol + "IterDiv: 0.25" + eol
        + "Colors: 255,0,0,0,255,0,0,0,255," + eol + "ImagPointsUp: 1" + eol + "RotateAngle: 0" + eol
        + "Power: 2" + eol + "Re: 0.5" + eol + "Zoom: 1" + eol + "Iterations: 7" + eol + "ImagPointsUp: 0" + eol;
}

// Each file is read, written again both with and without its colours, and read once more; the
// location must come through both writes unchanged.
TEST(KfrLocation, ReadWrittenAndReadAgainGivesTheSameLocationToTheLastDigit)
{
    // Both line endings are tried, so a stray carriage return left at the end of a value would
    // break the exact string checks below.
    for (const std::string eol : {"\r\n", "\n"}) {
        const std::string file = DeepFile(eol);
        const KfrLocationResult read = ReadKfrLocation(file);
        ASSERT_TRUE(read.location) << read.reason;
        const Location& l = read.location->location;
        EXPECT_EQ(l.re, kRe);
        EXPECT_EQ(l.im, kIm);
        // Zoom is kept as the text it was given, with its capital E and trailing zeros, while
        // zoomPower holds its decimal exponent, 533.
        EXPECT_EQ(l.zoom, "4.00000000000E533");
        EXPECT_EQ(l.iterations, 123456u);
        EXPECT_EQ(l.zoomPower, 533);
        // True because the first ImagPointsUp (1) counts, not the later 0.
        EXPECT_TRUE(read.location->imagPointsUp);

        // The colour reader parses the same text on its own, apart from the location reader.
        const colouring::KfrResult colours = colouring::ReadKfrColouring(file);
        ASSERT_TRUE(colours.settings) << colours.reason;
        for (const bool withColours : {true, false}) {
            // A null model asks for no colours, so the colour reader must then find no settings in
            // the written text, as checked at 327.
            const KfrLocationText written = MakeKfrLocationText(
                *read.location, withColours ? &colours.settings->model : nullptr, colours.settings->keys);
            // An empty reason means the writer could express everything it was given.
            ASSERT_TRUE(written.reason.empty()) << written.reason;
            const KfrLocationResult again = ReadKfrLocation(written.text);
            ASSERT_TRUE(again.location) << again.reason;
            EXPECT_EQ(again.location->location.re, l.re);
            EXPECT_EQ(again.location->location.im, l.im);
            EXPECT_EQ(again.location->location.zoom, l.zoom);
            EXPECT_EQ(again.location->location.iterations, l.iterations);
            EXPECT_EQ(again.location->imagPointsUp, read.location->imagPointsUp);
            const colouring::KfrResult coloursAgain = colouring::ReadKfrColouring(written.text);
            EXPECT_EQ(coloursAgain.settings.has_value(), withColours) << coloursAgain.reason;
            if (withColours && coloursAgain.settings) {
                EXPECT_EQ(coloursAgain.settings->keys, colours.settings->keys);
                EXPECT_EQ(coloursAgain.settings->model.transfer, colouring::Transfer::log);
                EXPECT_EQ(coloursAgain.settings->model.iterationsPerUnit, 0.25);
            }
        }
    }
}

// A colour model the writer cannot express gives a reason and leaves out the Colors key, but the
// location is still written and reads back.
TEST(KfrLocation, ColoursTheWriterCannotSayLeaveTheLocationAlone)
{
    const KfrLocationResult read = ReadKfrLocation(DeepFile("\r\n"));
    ASSERT_TRUE(read.location);
    colouring::Model model = colouring::KfPreset();
    // A map table is the case the writer refuses to put into Colors.
    model.table = colouring::Table::map;
    const colouring::Rgb8 keys[] = {{1, 2, 3}, {4, 5, 6}};
    const KfrLocationText written = MakeKfrLocationText(*read.location, &model, keys);
    EXPECT_FALSE(written.reason.empty());
    EXPECT_EQ(written.text.find("Colors"), std::string::npos);
    const KfrLocationResult again = ReadKfrLocation(written.text);
    ASSERT_TRUE(again.location) << again.reason;
    EXPECT_EQ(again.location->location.re, read.location->location.re);
}

TEST(KfrLocation, RefusesEachLocationItCannotDrawWithItsReason)
{
    // A valid base location; each case adds one offending key, so the expected reason can only
    // come from that key.
    const std::string plain = "Re: -0.75\r\nIm: 0.1\r\nZoom: 1e20\r\nIterations: 1000\r\n";
    struct Case {
        std::string file, reason;
    };
    const Case cases[] = {
        {plain + "FractalType: 1\r\n", "FractalType vale 1, ma qui si disegna solo z² + c (FractalType 0)."},
        {plain + "Power: 3\r\n", "Power vale 3, ma qui si disegna solo z² + c (Power 2)."},
        {plain + "Power: two\r\n", "Power vale \"two\", che non è un numero intero."},
        {plain + "UseHybridFormula: 1\r\n", "UseHybridFormula vale 1: le formule ibride non si disegnano, solo z² + c."},
        {plain + "RotateAngle: 12.5\r\n", "RotateAngle vale 12.5, ma una vista ruotata o stirata non si disegna: deve "
                                          "valere 0."},
        {plain + "StretchAngle: -3\r\n", "StretchAngle vale -3, ma una vista ruotata o stirata non si disegna: deve "
                                         "valere 0."},
        {plain + "StretchAmount: 0.01\r\n", "StretchAmount vale 0.01, ma una vista ruotata o stirata non si disegna: "
                                            "deve valere 0."},
        {plain + "StretchAmount: nope\r\n", "StretchAmount vale \"nope\", che non è un numero."},
        {plain + "ImagPointsUp: yes\r\n", "ImagPointsUp vale \"yes\", che non è un numero intero."},
        {"Im: 0\r\nZoom: 1\r\nIterations: 10\r\n", "Il file .kfr non dà Re, che serve alla posizione."},
        {"Re: 0\r\nZoom: 1\r\nIterations: 10\r\n", "Il file .kfr non dà Im, che serve alla posizione."},
        {"Re: 0\r\nIm: 0\r\nIterations: 10\r\n", "Il file .kfr non dà Zoom, che serve alla posizione."},
        {"Re: 0\r\nIm: 0\r\nZoom: 1\r\n", "Il file .kfr non dà Iterations, che serve alla posizione."},
        // The first Re counts, though a later one would do.
        {"Re: 0,5\r\nRe: 0.5\r\nIm: 0\r\nZoom: 1\r\nIterations: 10\r\n",
         "Re vale \"0,5\", che non è un numero decimale."},
        {"Re: 0\r\nIm: 0\r\nZoom: 1e100000\r\nIterations: 10\r\n",
         "Zoom vale 1e100000, ma deve essere minore di 1e100000."},
        {"Re: 0\r\nIm: 0\r\nZoom: 1\r\nIterations: 10000001\r\n",
         "Iterations vale \"10000001\", ma deve essere un numero intero da 1 a 10000000."},
        {plain + std::string(kMostKfrBytes - plain.size() + 1, ' '), "Il file .kfr supera i 1048576 byte ammessi."},
    };
    // A refusal gives no location and exactly the expected reason text.
    for (const Case& c : cases) {
        const KfrLocationResult r = ReadKfrLocation(c.file);
        EXPECT_FALSE(r.location) << c.reason;
        EXPECT_EQ(r.reason, c.reason);
    }
    // The same keys at 0 (or absent, or 2 for Power) are drawn.
    const KfrLocationResult fine = ReadKfrLocation(plain + "FractalType: 0\nPower: 2\nUseHybridFormula: 0\n"
                                                           "RotateAngle: 0\nStretchAngle: 0.0\nStretchAmount: -0\n");
    // Zero written as 0.0 or -0 counts as zero, and LF lines after CRLF ones are read as well.
    EXPECT_TRUE(fine.location) << fine.reason;
    // A file of exactly kMostKfrBytes is accepted while one byte more is refused, so the limit
    // includes the bound itself.
    const KfrLocationResult largest = ReadKfrLocation(plain + std::string(kMostKfrBytes - plain.size(), ' '));
    EXPECT_TRUE(largest.location) << largest.reason;
}

// With ImagPointsUp KF's row j is Im - (j - H/2) s: for an odd height, the
// picture drawn downwards with its rows reversed.
TEST(KfrLocation, ImaginaryAxisUpIsTheDownwardPictureUpsideDown)
{
    const std::string text = "Re: -0.7436438870371587\r\nIm: 0.1318259042053988\r\nZoom: 2e7\r\n"
                             "Iterations: 3000\r\nImagPointsUp: 1\r\n";
    const KfrLocationResult up = ReadKfrLocation(text);
    ASSERT_TRUE(up.location) << up.reason;
    // The downward copy differs from the upward location only in its imagPointsUp flag.
    KfrLocation down = *up.location;
    down.imagPointsUp = false;
    constexpr int w = 12, h = 9;
    DeepCounts upCounts, downCounts;
    // Both pictures use the same escape radius and turn shallowPlain off, so both take the
    // perturbation path and their results can be compared exactly.
    const auto draw = [&](const Location& l, DeepCounts& out) {
        const auto orbit = ReferenceOrbit::Compute(l, 10000.0, h);
        ASSERT_TRUE(orbit);
        DeepOptions options;
        options.shallowPlain = false;
        ASSERT_TRUE(DeepPicture(*orbit, w, h, options).Render(out));
    };
    draw(Downward(*up.location), upCounts);
    draw(Downward(down), downCounts);
    EXPECT_EQ(Downward(*up.location).im, "-0.1318259042053988");
    int escaped = 0;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Row j is matched with row h-1-j. With h = 9, row 0 (offset -4 from H/2 = 4) pairs
            // with row 8 (offset +4), and the centre row 4 pairs with itself.
            const std::size_t a = static_cast<std::size_t>(j * w + i), b = static_cast<std::size_t>((h - 1 - j) * w + i);
            EXPECT_EQ(upCounts.escape[a], downCounts.escape[b]) << i << "," << j;
            // Modulus is compared exactly, not within a tolerance, because mirrored pixels are
            // expected to run the same arithmetic.
            EXPECT_EQ(upCounts.modulus[a], downCounts.modulus[b]) << i << "," << j;
            escaped += upCounts.escape[a] != 0;
        }
    // At least 27 of the 108 pixels must escape, so the comparison is not trivially true over a
    // picture where nothing escapes.
    EXPECT_GT(escaped, w * h / 4) << "a view with counts to compare";
    // A reversed picture that is not its own mirror: the comparison can fail.
    EXPECT_NE(upCounts.escape, downCounts.escape);
}

} // namespace
} // namespace sfumatrix::deepzoom
