#include "location.h"

#include "core_text.h"

#include <charconv>
#include <cmath>

namespace sfumatrix::deepzoom {

namespace {

const i18n::CorePattern kNotDecimal{"formats",
                                    QT_TRANSLATE_NOOP("formats", "%1 vale \"%2\", che non è un numero decimale."), {2}};
const i18n::CorePattern kTooLong{
    "formats", QT_TRANSLATE_NOOP("formats", "%1 è lungo %2 caratteri, ma se ne accettano al massimo %3.")};
const i18n::CorePattern kCentreFar{
    "formats", QT_TRANSLATE_NOOP("formats", "%1 vale %2, ma le coordinate del centro vanno da -%3 a %3."), {2}};
const i18n::CorePattern kZoomNotPositive{
    "formats", QT_TRANSLATE_NOOP("formats", "Zoom vale %1, ma deve essere maggiore di zero."), {1}};
const i18n::CorePattern kZoomTooDeep{
    "formats", QT_TRANSLATE_NOOP("formats", "Zoom vale %1, ma deve essere minore di 1e%2."), {1}};
const i18n::CorePattern kZoomTooShallow{
    "formats", QT_TRANSLATE_NOOP("formats", "Zoom vale %1, ma deve essere almeno 1e%2."), {1}};
const i18n::CorePattern kIterationsOutside{
    "formats", QT_TRANSLATE_NOOP("formats", "Iterations vale \"%1\", ma deve essere un numero intero da 1 a %2."), {1}};
const i18n::CorePattern kSizeOutside{
    "formats", QT_TRANSLATE_NOOP("formats", "L'immagine di %1x%2 pixel non è ammessa: ogni lato va da 1 a %3 pixel.")};

// A value for a message: long decimals cut, so that a refusal stays short.
std::string Shown(std::string_view text)
{
    constexpr std::size_t kShownCharacters = 40;
    if (text.size() <= kShownCharacters)
        return std::string(text);
    return std::string(text.substr(0, kShownCharacters)) + "...";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<DecimalShape> ReadDecimalShape(std::string_view text)
{
    if (text.size() > kMostCharacters)
        return std::nullopt;
    DecimalShape shape;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        shape.negative = text[i++] == '-';
    // Where the first non-zero digit stands against the decimal point.
    std::int64_t digitsBeforePoint = 0;
    std::int64_t firstNonZero = -1; // its index among all mantissa digits
    std::int64_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            if (c != '0' && firstNonZero < 0)
                firstNonZero = digits;
            ++digits;
            if (!point)
                ++digitsBeforePoint;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    std::int64_t exponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const std::size_t first = i;
        for (; i < text.size(); ++i) {
            // At most 9 digits, checked before they are summed.
            if (!IsDigit(text[i]) || i - first >= 9)
                return std::nullopt;
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == first)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (firstNonZero < 0)
        return shape; // zero
    shape.zero = false;
    shape.power = digitsBeforePoint - 1 - firstNonZero + exponent;
    return shape;
}

LocationResult ReadLocation(std::string_view re, std::string_view im, std::string_view zoom,
                            std::string_view iterations)
{
    LocationResult result;
    const std::string most = std::to_string(kMostCharacters);
    const auto checked = [&](const char* name, std::string_view text) -> std::optional<DecimalShape> {
        if (text.size() > kMostCharacters) {
            result.reason = kTooLong({name, std::to_string(text.size()), most});
            return std::nullopt;
        }
        auto shape = ReadDecimalShape(text);
        if (!shape)
            result.reason = kNotDecimal({name, Shown(text)});
        return shape;
    };
    const auto farthestPower = static_cast<std::int64_t>(std::log10(kFarthestCentre)); // |x| < 10^this
    for (const auto& [name, text] : {std::pair{"Re", re}, std::pair{"Im", im}}) {
        const auto shape = checked(name, text);
        if (!shape)
            return result;
        if (!shape->zero && shape->power >= farthestPower) {
            result.reason = kCentreFar({name, Shown(text), "1000"});
            return result;
        }
    }
    const auto zoomShape = checked("Zoom", zoom);
    if (!zoomShape)
        return result;
    if (zoomShape->zero || zoomShape->negative) {
        result.reason = kZoomNotPositive({Shown(zoom)});
        return result;
    }
    if (zoomShape->power >= kDeepestZoomPower) {
        result.reason = kZoomTooDeep({Shown(zoom), std::to_string(kDeepestZoomPower)});
        return result;
    }
    if (zoomShape->power < kShallowestZoomPower) {
        result.reason = kZoomTooShallow({Shown(zoom), std::to_string(kShallowestZoomPower)});
        return result;
    }
    std::uint64_t limit = 0;
    const char* end = iterations.data() + iterations.size();
    const auto [stop, error] = std::from_chars(iterations.data(), end, limit);
    if (iterations.empty() || error != std::errc() || stop != end || limit < 1 || limit > kMostIterations) {
        result.reason = kIterationsOutside({Shown(iterations), std::to_string(kMostIterations)});
        return result;
    }
    result.location = Location{std::string(re), std::string(im), std::string(zoom), static_cast<std::uint32_t>(limit),
                               zoomShape->power};
    return result;
}

std::string SizeRefusal(int width, int height)
{
    if (width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide)
        return {};
    return kSizeOutside({std::to_string(width), std::to_string(height), std::to_string(kLargestSide)});
}

long PrecisionBits(const Location& location, int height)
{
    // log2(10) = 3.3219...; the zoom's power is floor(log10 Zoom), so one
    // more decade covers its mantissa.
    const double zoomBits = static_cast<double>(location.zoomPower + 1) * 3.3219280948873623;
    const double heightBits = std::log2(static_cast<double>(std::max(height, 1)));
    return static_cast<long>(std::ceil(std::max(0.0, zoomBits) + heightBits)) + 64;
}

} // namespace sfumatrix::deepzoom
