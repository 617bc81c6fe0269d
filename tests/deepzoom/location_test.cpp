/*
 * Tests the decimal reader and the location checks. ReadDecimalShape gives the sign, zero flag and
 * decimal power of a number written out in text of any length, and rejects anything that is not a
 * plain decimal. ReadLocation refuses each out-of-range value with an Italian reason that names
 * the bound and shortens long values. SizeRefusal checks both picture sides, and PrecisionBits is
 * checked at the deepest and at the shallowest zoom.
 */
#include "location.h"

#include <gtest/gtest.h>

#include <string>

namespace sfumatrix::deepzoom {
namespace {

// power is the decimal exponent of the first nonzero digit: "-0.00123" gives -3, "+123.5e2"
// (12350) gives 4, and longOne, with 5000 zeros before 17, gives -5001. For zero values power is
// not checked.
TEST(DeepLocation, ReadsDecimalsOfAnyLengthAndTheirSize)
{
    struct Case {
        std::string text;
        bool negative, zero;
        std::int64_t power;
    };
    const std::string longOne = "0." + std::string(5000, '0') + "17";
    for (const Case& c : {Case{"1", false, false, 0}, {"-0.00123", true, false, -3}, {"+123.5e2", false, false, 4},
                          {"9.99E-321", false, false, -321}, {"0.000", false, true, 0}, {".5", false, false, -1},
                          {"5.", false, false, 0}, {longOne, false, false, -5001}, {"-0e7", true, true, 0}}) {
        const auto shape = ReadDecimalShape(c.text);
        ASSERT_TRUE(shape) << c.text;
        EXPECT_EQ(shape->negative, c.negative) << c.text;
        EXPECT_EQ(shape->zero, c.zero) << c.text;
        if (!c.zero) {
            EXPECT_EQ(shape->power, c.power) << c.text;
        }
    }
    // Empty or lone signs, a missing exponent, spaces, commas, hex, inf and nan are all rejected,
    // and so are huge exponents, even 1e1234567890, which would fit in 64 bits.
    for (const char* bad : {"", "-", ".", "e5", "1e", "1e+", "1.2.3", "1,5", " 1", "1 ", "0x10", "inf", "nan",
                            "1e1234567890", "1e11111111111111111111111", "--1", "1e5.5"})
        EXPECT_FALSE(ReadDecimalShape(bad)) << bad;
}

TEST(DeepLocation, RefusesEachBadLocationNamingItsBound)
{
    struct Case {
        std::string re, im, zoom, iterations, reason;
    };
    // One character past kMostCharacters, so the reason reports 100001 against 100000.
    const std::string tooLong(kMostCharacters + 1, '1');
    const Case cases[] = {
        {"-0.75x", "0", "1", "100", "Re vale \"-0.75x\", che non è un numero decimale."},
        {"0", "", "1", "100", "Im vale \"\", che non è un numero decimale."},
        {"0", "0", "1e", "100", "Zoom vale \"1e\", che non è un numero decimale."},
        {tooLong, "0", "1", "100", "Re è lungo 100001 caratteri, ma se ne accettano al massimo 100000."},
        {"0", "-1000", "1", "100", "Im vale -1000, ma le coordinate del centro vanno da -1000 a 1000."},
        {"2e5", "0", "1", "100", "Re vale 2e5, ma le coordinate del centro vanno da -1000 a 1000."},
        {"0", "0", "0", "100", "Zoom vale 0, ma deve essere maggiore di zero."},
        {"0", "0", "-1e5", "100", "Zoom vale -1e5, ma deve essere maggiore di zero."},
        {"0", "0", "1e100000", "100", "Zoom vale 1e100000, ma deve essere minore di 1e100000."},
        {"0", "0", "2e999999999", "100", "Zoom vale 2e999999999, ma deve essere minore di 1e100000."},
        {"0", "0", "0.0009", "100", "Zoom vale 0.0009, ma deve essere almeno 1e-3."},
        {"0", "0", "1", "0", "Iterations vale \"0\", ma deve essere un numero intero da 1 a 10000000."},
        {"0", "0", "1", "10000001", "Iterations vale \"10000001\", ma deve essere un numero intero da 1 a 10000000."},
        {"0", "0", "1", "-5", "Iterations vale \"-5\", ma deve essere un numero intero da 1 a 10000000."},
        {"0", "0", "1", "99999999999999999999999", "Iterations vale \"99999999999999999999999\", ma deve essere un "
                                                  "numero intero da 1 a 10000000."},
    };
    // Each refusal gives no location and exactly the reason that names the broken bound.
    for (const Case& c : cases) {
        const LocationResult r = ReadLocation(c.re, c.im, c.zoom, c.iterations);
        EXPECT_FALSE(r.location) << c.reason;
        EXPECT_EQ(r.reason, c.reason);
    }
    // An empty string means the size is allowed; 8192 by 8192 is the largest accepted.
    EXPECT_EQ(SizeRefusal(0, 10), "L'immagine di 0x10 pixel non è ammessa: ogni lato va da 1 a 8192 pixel.");
    EXPECT_EQ(SizeRefusal(8193, 1), "L'immagine di 8193x1 pixel non è ammessa: ogni lato va da 1 a 8192 pixel.");
    EXPECT_EQ(SizeRefusal(8192, 8192), "");
    // A long value is cut in the message.
    const std::string many = "1" + std::string(200, '0');
    // A value longer than 40 characters is cut to its first 40, followed by "...".
    EXPECT_EQ(ReadLocation(many, "0", "1", "1").reason,
              "Re vale " + many.substr(0, 40) + "..., ma le coordinate del centro vanno da -1000 a 1000.");
}

TEST(DeepLocation, TakesTheDeepestAndLongestAllowedWithItsPrecision)
{
    // "-1." followed by kMostCharacters - 3 sevens is exactly kMostCharacters long, the longest
    // value accepted.
    const std::string re = "-1." + std::string(kMostCharacters - 3, '7');
    // Im 999.9, zoom 9.9e99999 (just under 1e100000) and 10000000 iterations all sit at the edges
    // of what is accepted.
    const LocationResult r = ReadLocation(re, "999.9", "9.9e99999", "10000000");
    ASSERT_TRUE(r.location) << r.reason;
    EXPECT_EQ(r.location->re, re);
    EXPECT_EQ(r.location->zoomPower, 99999);
    EXPECT_EQ(r.location->iterations, 10000000u);
    // log2(1e100000) = 332193 bits, plus 64 and the height's.
    EXPECT_EQ(PrecisionBits(*r.location, 1024), 332193 + 10 + 64);
    const LocationResult shallow = ReadLocation("-0.75", "0", "0.001", "1");
    ASSERT_TRUE(shallow.location);
    // At zoom 0.001 with a single row, the precision is no more than the base 64 bits.
    EXPECT_EQ(PrecisionBits(*shallow.location, 1), 64);
}

} // namespace
} // namespace sfumatrix::deepzoom
