// Reading one format's files from raw bytes, through its row of the format
// table; built once per format as fuzz_FORMAT_import, the format named by
// SFUMATRIX_FUZZ_FORMAT. Whatever comes in has a palette's shape and passes
// the format's own checks below; where the format's check says so, the first
// gradient written back in the format reads back the same: every key exact,
// and every entry within 1 where the writer draws the map through keys,
// exactly where it writes the entries themselves.

#include "flame_palette.h"
#include "format_registry.h"
#include "fuzz_common.h"
#include "gimp_gradient.h"
#include "gimp_gradient_writer.h"
#include "kalles_fraktaler.h"
#include "mandelbulber.h"
#include "map_generation.h"
#include "photoshop_gradient.h"
#include "positioned_keys.h"
#include "ultra_fractal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifndef SFUMATRIX_FUZZ_FORMAT
#error "SFUMATRIX_FUZZ_FORMAT names the format table's row under test"
#endif

using namespace sfumatrix;

namespace {

const std::string kTargetName = "fuzz_" + std::string(SFUMATRIX_FUZZ_FORMAT) + "_import";
const char* const kTarget = kTargetName.c_str();

[[noreturn]] void Fail(const char* what) { fuzzing::Fail(kTarget, what); }

// What one format's target checks beyond the shape every import has.
struct FormatChecks {
    std::string_view format;
    // The fractal gradient formats, some sharing an extension, are told apart
    // by content: no bytes look like two of them.
    bool fractalGradient = false;
    // Reads the bytes in place of the row's reader.
    formats::GradientsResult (*read)(std::string_view bytes) = nullptr;
    // The format's own checks of a reading; false: the reading is not
    // written back.
    bool (*own)(std::string_view bytes, const formats::GradientsResult& result) = nullptr;
    // Whether the first gradient is written back and read again.
    bool readsBack = false;
    // What a written map reads back as, for a format that cannot hold every map.
    MapTableType (*held)(const MapTableType& map) = nullptr;
};

void CheckOneLookAtMost(std::string_view bytes)
{
    const int looks = int(formats::LooksLikeUltraFractal(bytes)) + int(formats::LooksLikeKallesFraktaler(bytes))
        + int(formats::LooksLikeMandelbulber(bytes));
    if (looks > 1)
        Fail("bytes look like two fractal gradient formats");
}

bool OneMap(std::string_view, const formats::GradientsResult& result)
{
    if (!result.failure && (result.gradients.size() != 1 || !result.gradients.front().evenKeys.empty()))
        Fail("a file does not come in as one map");
    return true;
}

// The same bytes stand in for flam3's palette collection, asked for at most once.
formats::GradientsResult ReadFlameAskingOnce(std::string_view bytes)
{
    int asked = 0;
    const formats::FlamePaletteLibrary library = [&]() -> std::optional<std::string> {
        ++asked;
        return std::string(bytes);
    };
    formats::GradientsResult result = formats::ReadFlame(bytes, library);
    if (asked > 1)
        Fail("the collection is asked for more than once");
    return result;
}

bool FlameChecks(std::string_view, const formats::GradientsResult& result)
{
    for (const formats::NamedGradient& gradient : result.gradients)
        if (gradient.synthesisTolerance != 0)
            Fail("a flame's colours sit on entries, yet its tolerance is not 0");
    return true;
}

bool SvgChecks(std::string_view, const formats::GradientsResult& result)
{
    for (const formats::NamedGradient& gradient : result.gradients)
        if (gradient.synthesisTolerance != 1)
            Fail("an SVG gradient's tolerance is not 1");
    return true;
}

bool KallesFraktalerChecks(std::string_view, const formats::GradientsResult& result)
{
    if (!result.failure && result.gradients.size() != 1)
        Fail("a palette gives more than one gradient");
    return true;
}

// Evenly spaced keys give the map the window will make of them; only a map
// of entries is written back.
bool GimpPaletteChecks(std::string_view, const formats::GradientsResult& result)
{
    if (result.failure)
        return true;
    const formats::NamedGradient& palette = result.gradients.front();
    if (palette.evenKeys.empty())
        return true;
    if (!(GenerateMap(palette.evenKeys).map == palette.map))
        Fail("evenly spaced keys that do not give their map");
    return false;
}

int Floor255(double c) { return static_cast<int>(std::floor(c * 255.0 + 0.5)); }

void CheckBetween(std::int16_t value, double a, double b)
{
    const int low = Floor255(std::min(a, b));
    const int high = Floor255(std::max(a, b));
    if (value < low - 1 || value > high + 1) // rounding at either end
        Fail("an RGB entry lies outside its segment's two colours");
}

// The segments read run from 0 to 1 without gaps, and every entry an RGB
// segment gives lies between that segment's two end colours (each blend
// function mixes by a factor between 0 and 1).
bool GimpGradientChecks(std::string_view bytes, const formats::GradientsResult& result)
{
    OneMap(bytes, result);
    if (result.failure)
        return true;
    const formats::GradientReadResult read = formats::ParseGimpGradient(bytes);
    if (read.failure || read.segments.empty())
        Fail("the parse disagrees with the import");
    double end = 0.0;
    for (const formats::GradientSegment& s : read.segments) {
        if (s.left != end || !(s.left <= s.middle && s.middle <= s.right))
            Fail("segments with a gap, an overlap or out of order");
        end = s.right;
    }
    if (end != 1.0)
        Fail("the segments do not end at 1");
    // Segments kept as keys with kinds: the map is their generation, and they write back as a gradient.
    const std::vector<PositionedKey>& keys = result.gradients.front().keys;
    if (!keys.empty()) {
        if (GeneratePositionedMap(keys).map != result.gradients.front().map)
            Fail("the keys of a gradient do not generate its map");
        if (formats::ParseGimpGradient(formats::GimpGradientText(keys, "x")).failure)
            Fail("the keys of a gradient do not write back as one");
    }
    for (int k = 1; k <= kMapEntries; ++k) {
        const double x = (k - 1) / 255.0;
        const auto segment = std::find_if(read.segments.begin(), read.segments.end(),
                                          [x](const formats::GradientSegment& s) { return x <= s.right; });
        if (segment->colouring != formats::GradientSegment::Colouring::Rgb)
            continue;
        const MapEntry& e = result.gradients.front().map(k);
        CheckBetween(e.R, segment->leftColour.r, segment->rightColour.r);
        CheckBetween(e.G, segment->leftColour.g, segment->rightColour.g);
        CheckBetween(e.B, segment->leftColour.b, segment->rightColour.b);
    }
    return true;
}

// A refusal names a byte within the file, and there are never more gradients
// than the file has bytes for.
bool PhotoshopChecks(std::string_view bytes, const formats::GradientsResult& result)
{
    if (!result.gradients.empty() && !formats::LooksLikePhotoshopGradient(bytes))
        Fail("gradients read from a file without the signature");
    if (result.failure) {
        const std::string& reason = result.failure->reason;
        // The last mention: a gradient's name quoted before it may hold anything.
        const std::size_t at = reason.rfind("al byte ");
        std::size_t offset = 0;
        if (at != std::string::npos) {
            const char* digits = reason.data() + at + 8;
            const auto [end, error] = std::from_chars(digits, reason.data() + reason.size(), offset);
            if (error != std::errc() || end == digits)
                Fail("a refusal says \"al byte\" without a number");
            if (offset > bytes.size())
                Fail("a refusal names a byte past the end of the file");
        }
    }
    if (result.gradients.size() > bytes.size() / 8)
        Fail("more gradients than the file has room for");
    return true;
}

// A refusal names a line of the file; a table gives at most one gradient.
bool GmtChecks(std::string_view bytes, const formats::GradientsResult& result)
{
    if (result.failure && result.failure->lineNumber > static_cast<std::int64_t>(bytes.size()) + 1)
        Fail("a refusal names a line past the end of the file");
    if (result.gradients.size() > 1)
        Fail("a colour table gives more than one gradient");
    return true;
}

// Entry 256 of a map the format cannot hold becomes entry 1.
MapTableType MandelbulberHeld(const MapTableType& map)
{
    MapTableType held = map;
    held(kMapEntries) = map(1);
    if (formats::MandelbulberCanHold(map) != (held == map))
        Fail("a written gradient does not read back exactly");
    return held;
}

const FormatChecks kChecks[] = {
    {.format = "gpl", .own = GimpPaletteChecks, .readsBack = true},
    {.format = "ggr", .own = GimpGradientChecks},
    {.format = "png", .own = OneMap, .readsBack = true},
    {.format = "grd", .own = PhotoshopChecks},
    {.format = "svg", .own = SvgChecks, .readsBack = true},
    {.format = "flame", .read = ReadFlameAskingOnce, .own = FlameChecks, .readsBack = true},
    {.format = "ugr", .fractalGradient = true, .readsBack = true},
    {.format = "kfp", .fractalGradient = true, .own = KallesFraktalerChecks, .readsBack = true},
    {.format = "mandelbulber", .fractalGradient = true, .readsBack = true, .held = MandelbulberHeld},
    {.format = "cpt", .own = GmtChecks},
};

const FormatChecks& ChecksOfTarget()
{
    for (const FormatChecks& checks : kChecks)
        if (checks.format == SFUMATRIX_FUZZ_FORMAT)
            return checks;
    Fail("no checks for this format");
}

const formats::FileFormat& FormatOfTarget()
{
    const formats::FileFormat* format = formats::FormatNamed(SFUMATRIX_FUZZ_FORMAT);
    if (format == nullptr || format->read == nullptr)
        Fail("no reader of this format in the format table");
    return *format;
}

// The first gradient written in the format (a strip of 1 to 3 rows for a
// picture), read back.
void CheckReadBack(const formats::FileFormat& format, const FormatChecks& checks, const formats::NamedGradient& first,
                   std::size_t size)
{
    if (format.write == nullptr)
        Fail("a format read back has no writer");
    const std::vector<PositionedKey> keys
        = format.writerUsesKeys ? FitKeyColors(first.map, 0) : std::vector<PositionedKey>{};
    formats::WriteOptions options;
    options.stripHeight = 1 + static_cast<int>(size % 3);
    const formats::GradientsResult back = format.read(formats::WrittenBytes(format, first.map, keys, first.name, options));
    if (back.failure || back.gradients.size() != 1)
        Fail("a written gradient does not read back as one");
    const formats::NamedGradient& read = back.gradients.front();
    if (!read.evenKeys.empty())
        Fail("a written map reads back as evenly spaced keys");
    for (const PositionedKey& key : keys)
        if (!(read.map(key.position) == MapEntry{key.R, key.G, key.B}))
            Fail("a written key does not read back exactly");
    const MapTableType expected = checks.held != nullptr ? checks.held(first.map) : first.map;
    const int slack = format.writerUsesKeys ? 1 : 0;
    for (int k = 1; k <= kMapEntries; ++k) {
        const MapEntry& a = expected(k);
        const MapEntry& b = read.map(k);
        if (std::abs(a.R - b.R) > slack || std::abs(a.G - b.G) > slack || std::abs(a.B - b.B) > slack)
            Fail(slack > 0 ? "a written gradient reads back more than 1 away"
                           : "a written gradient does not read back exactly");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const formats::FileFormat& format = FormatOfTarget();
    static const FormatChecks& checks = ChecksOfTarget();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (checks.fractalGradient)
        CheckOneLookAtMost(bytes);
    if (format.looksLike != nullptr)
        static_cast<void>(format.looksLike(bytes)); // only its safety is in question
    const formats::GradientsResult result = checks.read != nullptr ? checks.read(bytes) : format.read(bytes);
    fuzzing::CheckImportShape(kTarget, result);
    if (checks.own != nullptr && !checks.own(bytes, result))
        return 0;
    if (checks.readsBack && !result.failure)
        CheckReadBack(format, checks, result.gradients.front(), size);
    return 0;
}
