// Tests the .grd reader on versions 3 and 5 (midpoints, colour models, noise skipped), its refusals of broken
// and hostile files, and the writer reading back exactly.

#include "photoshop_gradient.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace sfumatrix::formats {
namespace {

MapEntry Rgb(int r, int g, int b)
{
    return {static_cast<std::int16_t>(r), static_cast<std::int16_t>(g), static_cast<std::int16_t>(b)};
}

// Writes the low 16 bits high byte first, the big-endian order both .grd versions here are built
// in.
void U16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

// High half first, so a 32-bit value becomes four big-endian bytes.
void U32(std::string& out, std::uint32_t v)
{
    U16(out, v >> 16);
    U16(out, v & 0xFFFF);
}

// ---- Version 3, built byte by byte

struct V3Stop {
    // Location runs from 0 to 4096 across the gradient; midpoint is a percentage of the segment.
    std::uint32_t location;
    std::uint32_t midpoint;
    // Selects how c is read: 0 RGB, 1 HSB, 2 CMYK, 7 Lab and 8 grey are read. 3 is a book colour,
    // which is refused unless the stop takes the background.
    std::uint16_t model;
    std::uint16_t c[4];
    // 0 takes the stop's own colour, 1 the foreground (black) and 2 the background (white); 7 is
    // refused.
    std::uint16_t kind = 0;
};

// Builds a one-gradient version 3 file. Signature, version and gradient count fill bytes 0..7,
// then come a one-byte name length and the name, the stop count, and 20 bytes per stop.
std::string Version3(const std::vector<V3Stop>& stops, const std::string& name = "g")
{
    std::string out = "8BGR";
    U16(out, 3);
    U16(out, 1);
    // The name length is a single byte.
    out += static_cast<char>(name.size());
    out += name;
    U16(out, static_cast<std::uint32_t>(stops.size()));
    for (const V3Stop& s : stops) {
        U32(out, s.location);
        U32(out, s.midpoint);
        U16(out, s.model);
        for (std::uint16_t c : s.c)
            U16(out, c);
        U16(out, s.kind);
    }
    // One opaque transparency stop and six zero bytes close the gradient. The reader refuses the
    // file if even the last byte is missing.
    U16(out, 1); // one transparency stop
    U32(out, 0);
    U32(out, 50);
    U16(out, 255);
    out.append(6, '\0');
    return out;
}

V3Stop Grey16(std::uint32_t location, int value, std::uint32_t midpoint = 50)
{
    // 255 * 257 = 65535, so 0..255 spreads over the whole 16-bit range and reads back as the same
    // byte.
    const auto c = static_cast<std::uint16_t>(value * 257);
    return {location, midpoint, 0, {c, c, c, 0}};
}

// Expects exactly one gradient and no failure. On failure it returns an empty gradient so the
// calling test can go on and report.
NamedGradient Only(const std::string& bytes)
{
    const GradientsResult result = ReadPhotoshopGradient(bytes);
    EXPECT_FALSE(result.failure) << result.failure->reason;
    EXPECT_EQ(result.gradients.size(), result.failure ? 0u : 1u);
    return result.gradients.empty() ? NamedGradient{} : result.gradients.front();
}

// Returns the refusal's reason so tests can look for the byte or word it names.
std::string Refusal(const std::string& bytes)
{
    const GradientsResult result = ReadPhotoshopGradient(bytes);
    EXPECT_TRUE(result.failure);
    EXPECT_TRUE(result.gradients.empty());
    return result.failure ? result.failure->reason : std::string();
}

TEST(PhotoshopGradient, Version3BlackToWhiteGivesEntryKTheValueKMinusOne)
{
    const NamedGradient g = Only(Version3({Grey16(0, 0), Grey16(4096, 255)}, "Alba"));
    EXPECT_EQ(g.name, "Alba");
    EXPECT_EQ(g.synthesisTolerance, 1);
    // Locations 0 and 4096 are entries 1 and 256, so entry k samples (k - 1) / 255 of the ramp:
    // value k - 1.
    for (int k = 1; k <= kMapEntries; ++k)
        ASSERT_EQ(g.map(k), Rgb(k - 1, k - 1, k - 1)) << k;
}

// Version 3 keeps a segment's midpoint on the stop that starts it: the first
// stop's 25 governs (the last stop's 90 is unused):
//   entry 52, t = 0.2 <= 0.25: 0.5 * 0.2 / 0.25 = 0.4            -> 102
//   entry 129, t = 128/255: 0.5 + 0.5 (t - 0.25) / 0.75 = 0.66797 -> 170
// Read from the later stop (as version 5 does) it would be 90: 28 and 71.
TEST(PhotoshopGradient, Version3MidpointBelongsToTheStartingStop)
{
    const NamedGradient g = Only(Version3({Grey16(0, 0, 25), Grey16(4096, 255, 90)}));
    EXPECT_EQ(g.map(52), Rgb(102, 102, 102));
    EXPECT_EQ(g.map(129), Rgb(170, 170, 170));
    EXPECT_EQ(g.map(256), Rgb(255, 255, 255));

    // Written back and read again, the bent ramp comes back exactly.
    const NamedGradient back = Only(PhotoshopGradientText(g.map, FitKeyColors(g.map, 0), "g"));
    for (int k = 1; k <= kMapEntries; ++k)
        ASSERT_EQ(back.map(k), g.map(k)) << k;
}

// Entry 128 samples 127 * 4096 / 255 = 2039.9, entry 129 2056.0.
TEST(PhotoshopGradient, StopsAtOneLocationMakeAStep)
{
    // The stops are out of order, and two share location 2048. Sorted with file order kept at the
    // tie, black ends the lower half and white starts the upper. With the tie the other way round,
    // 0..2048 would ramp from black to white instead.
    const NamedGradient g
        = Only(Version3({Grey16(4096, 255), Grey16(2048, 0), Grey16(0, 0), Grey16(2048, 255)}));
    EXPECT_EQ(g.map(128), Rgb(0, 0, 0));
    EXPECT_EQ(g.map(129), Rgb(255, 255, 255));
}

// One stop: every entry takes its colour.
TEST(PhotoshopGradient, Version3ColourModels)
{
    struct Case {
        const char* what;
        V3Stop stop;
        MapEntry colour;
    };
    // HSB hue 21845 / 65535 is a third of the circle, 120 degrees. In CMYK 65535 means no ink, so
    // full magenta and yellow give red. Lab L 5000 is 50. Grey 2500 is 25% ink: 255 * 0.75 =
    // 191.25, which gives 191. The background stop reads white although its model is the book
    // model 3.
    const Case cases[] = {
        {"RGB", {0, 50, 0, {65535, 32896, 0, 0}}, Rgb(255, 128, 0)},
        {"HSB 120 degrees", {0, 50, 1, {21845, 65535, 65535, 0}}, Rgb(0, 255, 0)},
        {"CMYK, 65535 no ink", {0, 50, 2, {65535, 0, 0, 65535}}, Rgb(255, 0, 0)},
        {"Lab 50 0 0", {0, 50, 7, {5000, 0, 0, 0}}, Rgb(119, 119, 119)},
        {"Lab 100 0 0", {0, 50, 7, {10000, 0, 0, 0}}, Rgb(255, 255, 255)},
        {"grey 25% ink", {0, 50, 8, {2500, 0, 0, 0}}, Rgb(191, 191, 191)},
        {"foreground", {0, 50, 0, {65535, 65535, 65535, 0}, 1}, Rgb(0, 0, 0)},
        {"background", {0, 50, 3, {0, 0, 0, 0}, 2}, Rgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        const NamedGradient g = Only(Version3({c.stop}));
        // A single stop fills every entry, so both ends show its colour.
        EXPECT_EQ(g.map(1), c.colour) << c.what;
        EXPECT_EQ(g.map(256), c.colour) << c.what;
    }
}

// Header 8 bytes, name length at 8, name "g" at 9, stop count at 10, the
// first stop at 12: location, midpoint, then its colour model at 20.
TEST(PhotoshopGradient, BrokenVersion3FilesAreRefusedNamingTheByte)
{
    const std::string good = Version3({Grey16(0, 0), Grey16(4096, 255)});
    EXPECT_NE(Refusal(good.substr(0, 30)).find("al byte 12"), std::string::npos); // two stops need 40 bytes
    EXPECT_NE(Refusal(good.substr(0, good.size() - 1)).find("al byte"), std::string::npos);
    EXPECT_NE(Refusal(Version3({{0, 50, 3, {0, 0, 0, 0}}})).find("al byte 20"), std::string::npos); // a book colour
    // The stop starts at 12; location and midpoint take 8 bytes, the model 2 and the components 8,
    // so the kind sits at byte 30.
    EXPECT_NE(Refusal(Version3({{0, 50, 0, {0, 0, 0, 0}, 7}})).find("al byte 30"), std::string::npos);
    std::string version4 = good;
    // The version fills bytes 4 and 5, with 5 as the low byte; the refusal names the field's first
    // byte.
    version4[5] = 4;
    EXPECT_NE(Refusal(version4).find("al byte 4"), std::string::npos);
    // With no stops the file is refused at the stop count.
    EXPECT_NE(Refusal(Version3({})).find("al byte 10"), std::string::npos);
    // Three bytes cannot hold the four-byte signature.
    EXPECT_FALSE(Refusal("8BG").empty());
}

// ---- Version 5: an action descriptor, built item by item

std::string Id(const std::string& id)
{
    // A four-character id is written with length 0; any other id carries its own length first.
    std::string out;
    U32(out, id.size() == 4 ? 0 : static_cast<std::uint32_t>(id.size()));
    return out + id;
}

std::string Unicode(const std::string& ascii)
{
    std::string out;
    // The length counts UTF-16 units including the terminating zero, and each ASCII character
    // becomes one big-endian unit.
    U32(out, static_cast<std::uint32_t>(ascii.size() + 1));
    for (char c : ascii)
        U16(out, static_cast<std::uint8_t>(c));
    U16(out, 0);
    return out;
}

std::string Double(double v)
{
    std::string out;
    // The double's IEEE bits go out big-endian, high word first.
    const auto bits = std::bit_cast<std::uint64_t>(v);
    U32(out, static_cast<std::uint32_t>(bits >> 32));
    U32(out, static_cast<std::uint32_t>(bits));
    return out;
}

// An object value (after its type): class name, class id, items.
std::string Object(const std::string& classId, const std::vector<std::string>& items)
{
    // An empty class name, then the class id, the item count and the items.
    std::string out = Unicode("") + Id(classId);
    U32(out, static_cast<std::uint32_t>(items.size()));
    for (const std::string& item : items)
        out += item;
    return out;
}

std::string Item(const std::string& key, const std::string& type, const std::string& value)
{
    // An item is its key id, a four-character type, then the value in that type's layout.
    return Id(key) + type + value;
}

std::string List(const std::vector<std::string>& typedValues)
{
    std::string out;
    // Each value must already carry its own type, such as "Objc", in front.
    U32(out, static_cast<std::uint32_t>(typedValues.size()));
    for (const std::string& v : typedValues)
        out += v;
    return out;
}

// Negative values go out as their two's-complement bits.
std::string Long(std::int32_t v)
{
    std::string out;
    U32(out, static_cast<std::uint32_t>(v));
    return out;
}

// The enum's type id, then its value id.
std::string Enum(const std::string& type, const std::string& value) { return Id(type) + Id(value); }

std::string ColourStop(const std::string& colourObject, int location, int midpoint = 50, const std::string& kind = "UsrS")
{
    std::vector<std::string> items;
    // An empty colour object leaves out the "Clr " item, as foreground and background stops do.
    if (!colourObject.empty())
        items.push_back(Item("Clr ", "Objc", colourObject));
    items.push_back(Item("Type", "enum", Enum("Clry", kind)));
    items.push_back(Item("Lctn", "long", Long(location)));
    items.push_back(Item("Mdpn", "long", Long(midpoint)));
    // The "Objc" prefix makes the stop a typed value for the colour list.
    return "Objc" + Object("Clrt", items);
}

std::string Gradient(const std::string& name, const std::string& form, const std::vector<std::string>& stops)
{
    // The inner Grdn object holds the name, form, interpolation 4096, the colour stops and one
    // fully opaque transparency stop. The outer one wraps it under "Grad".
    const std::string grad = Object(
        "Grdn", {Item("Nm  ", "TEXT", Unicode(name)), Item("GrdF", "enum", Enum("GrdF", form)),
                 Item("Intr", "doub", Double(4096)), Item("Clrs", "VlLs", List(stops)),
                 Item("Trns", "VlLs", List({"Objc" + Object("TrnS", {Item("Opct", "UntF", "#Prc" + Double(100))})}))});
    return "Objc" + Object("Grdn", {Item("Grad", "Objc", grad)});
}

std::string Version5(const std::vector<std::string>& gradients)
{
    std::string out = "8BGR";
    U16(out, 5);
    U32(out, 16);
    // Every gradient sits in the "GrdL" list of a single descriptor of class "null".
    return out + Object("null", {Item("GrdL", "VlLs", List(gradients))});
}

std::string Rgbc(double r, double g, double b)
{
    return Object("RGBC", {Item("Rd  ", "doub", Double(r)), Item("Grn ", "doub", Double(g)), Item("Bl  ", "doub", Double(b))});
}

TEST(PhotoshopGradient, Version5ReadsCustomGradientsAndSkipsNoise)
{
    const std::string hsb = Object("HSBC", {Item("H   ", "UntF", "#Ang" + Double(240)),
                                            Item("Strt", "doub", Double(100)), Item("Brgh", "doub", Double(100))});
    // The noise gradient ("ClNs") comes first and must be skipped with a warning naming it. The
    // custom one ("CstS") runs from red to HSB hue 240 at full saturation and brightness, which is
    // pure blue.
    const std::string file = Version5({Gradient("Rumore", "ClNs", {}),
                                       Gradient("Viola", "CstS", {ColourStop(Rgbc(255, 0, 0), 0), ColourStop(hsb, 4096)})});
    const GradientsResult result = ReadPhotoshopGradient(file);
    ASSERT_FALSE(result.failure) << result.failure->reason;
    ASSERT_EQ(result.gradients.size(), 1u);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings.front().find("Rumore"), std::string::npos);
    const NamedGradient& g = result.gradients.front();
    EXPECT_EQ(g.name, "Viola");
    EXPECT_EQ(g.map(1), Rgb(255, 0, 0));
    EXPECT_EQ(g.map(128), Rgb(128, 0, 127)); // t = 127/255 in RGB
    EXPECT_EQ(g.map(256), Rgb(0, 0, 255));
}

// Version 5 keeps it on the stop that ends the segment: the same bend as
// above, with the 25 on the last stop and the first stop's 90 unused.
TEST(PhotoshopGradient, Version5MidpointBelongsToTheLaterStop)
{
    const std::string file = Version5({Gradient(
        "g", "CstS", {ColourStop(Rgbc(0, 0, 0), 0, 90), ColourStop(Rgbc(255, 255, 255), 4096, 25)})});
    const NamedGradient g = Only(file);
    EXPECT_EQ(g.map(52), Rgb(102, 102, 102));
    EXPECT_EQ(g.map(129), Rgb(170, 170, 170));
}

TEST(PhotoshopGradient, Version5ColourObjects)
{
    struct Case {
        const char* what;
        std::string stop;
        MapEntry colour;
    };
    // Version 5 gives CMYK, grey and Lab in percent. Magenta and yellow at 100 with black at 50
    // halve red: 127.5 gives 128. Grey 25 and Lab 50 0 0 give the same colours as version 3's 2500
    // and 5000.
    const Case cases[] = {
        {"CMYK", ColourStop(Object("CMYC", {Item("Cyn ", "doub", Double(0)), Item("Mgnt", "doub", Double(100)),
                                            Item("Ylw ", "doub", Double(100)), Item("Blck", "doub", Double(50))}),
                            0),
         Rgb(128, 0, 0)},
        {"grey", ColourStop(Object("Grsc", {Item("Gry ", "doub", Double(25))}), 0), Rgb(191, 191, 191)},
        {"Lab", ColourStop(Object("LbCl", {Item("Lmnc", "doub", Double(50)), Item("A   ", "doub", Double(0)),
                                           Item("B   ", "doub", Double(0))}),
                           0),
         Rgb(119, 119, 119)},
        {"foreground", ColourStop("", 0, 50, "FrgC"), Rgb(0, 0, 0)},
        {"background", ColourStop("", 0, 50, "BckC"), Rgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        const NamedGradient g = Only(Version5({Gradient("x", "CstS", {c.stop})}));
        // One stop fills every entry, so any entry shows its colour.
        EXPECT_EQ(g.map(100), c.colour) << c.what;
    }
}

TEST(PhotoshopGradient, HostileVersion5FilesAreRefusedNamingTheByte)
{
    // Only noise: nothing left to read.
    const GradientsResult noise = ReadPhotoshopGradient(Version5({Gradient("R", "ClNs", {})}));
    // The refusal still carries the warning for the skipped noise gradient.
    ASSERT_TRUE(noise.failure);
    EXPECT_EQ(noise.warnings.size(), 1u);

    // A name claiming two billion characters.
    std::string lying = Version5({Gradient("abc", "CstS", {ColourStop(Rgbc(0, 0, 0), 0)})});
    // A Unicode value starts with its four-byte length, so this offset is that length. 0x7F in its
    // top byte makes it 0x7F000004.
    const std::size_t name = lying.find(Unicode("abc"));
    ASSERT_NE(name, std::string::npos);
    lying[name] = 0x7F;
    // The refusal names byte name + 4, where the characters would begin.
    EXPECT_NE(Refusal(lying).find("al byte " + std::to_string(name + 4)), std::string::npos);

    // A book colour.
    const std::string book = Object("BkCl", {Item("Bk  ", "TEXT", Unicode("PANTONE"))});
    EXPECT_NE(Refusal(Version5({Gradient("b", "CstS", {ColourStop(book, 0)})})).find("catalogo"), std::string::npos);

    // Objects nested past the limit.
    std::string nested = Object("leaf", {});
    // Forty levels of "deep" objects around a leaf, placed straight into the gradient list.
    for (int i = 0; i < 40; ++i)
        nested = Object("deep", {Item("in  ", "Objc", nested)});
    EXPECT_NE(Refusal(Version5({"Objc" + nested})).find("annidato"), std::string::npos);

    // An unknown item type and a cut descriptor.
    const std::string good = Version5({Gradient("g", "CstS", {ColourStop(Rgbc(1, 2, 3), 0)})});
    std::string unknown = good;
    // The first "doub" is the type of the Intr item, so the reader meets an unknown type right
    // after the name and the form.
    unknown.replace(unknown.find("doub"), 4, "zzzz");
    EXPECT_NE(Refusal(unknown).find("zzzz"), std::string::npos);
    // Cuts every seven bytes from byte 6 fall at many different points of the descriptor. Each
    // prefix must be refused naming a byte.
    for (std::size_t cut = 6; cut < good.size(); cut += 7)
        EXPECT_NE(Refusal(good.substr(0, cut)).find("al byte"), std::string::npos) << cut;
}

TEST(PhotoshopGradient, MoreThanTheMostGradientsAreRefusedAtTheOneTooMany)
{
    // Noise gradients are the cheapest to list, and they count too.
    const std::string noise = "Objc" + Object("Grdn", {Item("GrdF", "enum", Enum("GrdF", "ClNs"))});
    // Each noise entry is a Grdn object holding only its form, and the list has one more than the
    // most.
    const std::string file = Version5(std::vector<std::string>(kMostGradients + 1, noise));
    // The last entry ends the file, so it begins noise.size() bytes before the end.
    const std::size_t oneTooMany = file.size() - noise.size();
    const std::string reason = Refusal(file);
    // The trailing space stops a shorter number from matching the start of a longer one.
    EXPECT_NE(reason.find("al byte " + std::to_string(oneTooMany) + " "), std::string::npos) << reason;
    EXPECT_NE(reason.find("più di 100000 gradienti"), std::string::npos) << reason;
}

TEST(PhotoshopGradient, SniffsTheSignature)
{
    // A version 3 file opens with the "8BGR" signature the sniffer looks for.
    EXPECT_TRUE(LooksLikePhotoshopGradient(Version3({Grey16(0, 0)})));
    EXPECT_FALSE(LooksLikePhotoshopGradient("GIMP Gradient\n"));
    EXPECT_FALSE(LooksLikePhotoshopGradient("8BG"));
}

// ---- Writing

MapTableType RandomMap(std::mt19937& random)
{
    std::uniform_int_distribution<int> channel(0, 255);
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map(k) = Rgb(channel(random), channel(random), channel(random));
    return map;
}

std::size_t StopCount(const std::string& bytes, std::size_t nameLength)
{
    // In a one-gradient version 3 file, the stop count follows the 8-byte header, the name-length
    // byte and the name, as two big-endian bytes.
    return (static_cast<std::uint8_t>(bytes[9 + nameLength]) << 8) | static_cast<std::uint8_t>(bytes[10 + nameLength]);
}

TEST(PhotoshopGradientWriter, ReadingBackGivesTheMapExactly)
{
    // A fixed seed keeps the maps the same on every run.
    std::mt19937 random(11);
    std::vector<MapTableType> maps;
    for (int i = 0; i < 5; ++i)
        maps.push_back(RandomMap(random));
    maps.push_back(GeneratePositionedMap(std::vector<PositionedKey>{{0, 0, 0, 1}, {255, 128, 64, 256}}).map);
    // A key at entry 2, right after the first, makes a segment one entry long.
    maps.push_back(GeneratePositionedMap(std::vector<PositionedKey>{
                                             {10, 200, 30, 1}, {250, 0, 90, 2}, {0, 0, 255, 180}, {255, 255, 0, 256}})
                       .map);
    for (const MapTableType& map : maps) {
        // The name has a non-ASCII letter and must come back unchanged.
        const NamedGradient back = Only(PhotoshopGradientText(map, FitKeyColors(map, 0), "Città"));
        EXPECT_EQ(back.name, "Città");
        for (int k = 1; k <= kMapEntries; ++k)
            ASSERT_EQ(back.map(k), map(k)) << k;
    }
}

TEST(PhotoshopGradientWriter, SmoothRampsTakeFewStops)
{
    MapTableType grey;
    for (int k = 1; k <= kMapEntries; ++k)
        grey(k) = Rgb(k - 1, k - 1, k - 1);
    // The grey ramp needs only its two end stops; the name "g" is one byte long.
    EXPECT_EQ(StopCount(PhotoshopGradientText(grey, FitKeyColors(grey, 0), "g"), 1), 2u);

    // Linear with rounding half up, from 0 0 0 to 255 128 64: one piece.
    MapTableType ramp;
    for (int k = 1; k <= kMapEntries; ++k)
        ramp(k) = Rgb(k - 1, (128 * (k - 1) + 127) / 255, (64 * (k - 1) + 127) / 255);
    const std::vector<PositionedKey> ends = {{0, 0, 0, 1}, {255, 128, 64, 256}};
    // The two ends are passed as keys rather than fitted, and the writer keeps just them.
    const std::string bytes = PhotoshopGradientText(ramp, ends, "r");
    EXPECT_EQ(StopCount(bytes, 1), 2u);
    const NamedGradient back = Only(bytes);
    for (int k = 1; k <= kMapEntries; ++k)
        ASSERT_EQ(back.map(k), ramp(k)) << k;
    // The writer emits version 3 holding one gradient.
    EXPECT_EQ(bytes.substr(0, 8), std::string("8BGR\0\3\0\1", 8));
}

} // namespace
} // namespace sfumatrix::formats
