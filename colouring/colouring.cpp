// The colouring's arithmetic: counts, transfers, positions, table lookups and
// whole images on threads.

#include "colouring.h"
#include "kf_positions.h"
#include "kf_quotient.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace sfumatrix::colouring {

double ContinuousCount(std::uint32_t n, double modulus, double radius)
{
    const double t = std::log2(std::log(modulus) / std::log(radius));
    return static_cast<double>(n) - (std::isfinite(t) ? t : 0.0);
}

SplitCount SplitFromModulus(std::uint32_t n, double modulus, double radius)
{
    const double i = ContinuousCount(n, modulus, radius);
    const double whole = std::floor(i);
    return {static_cast<std::int64_t>(whole), i - whole};
}

double CountValue(const Model& model, std::uint32_t n, SplitCount split)
{
    if (model.count == Count::whole)
        return model.whole == Whole::escape ? static_cast<double>(n) : static_cast<double>(split.whole);
    if (model.whole == Whole::escape)
        return static_cast<double>(split.whole + 1) + split.fraction;
    const float trans = static_cast<float>(1.0 - split.fraction);
    return static_cast<double>(split.whole) + (1.0 - static_cast<double>(trans));
}

namespace {

// The pixel's split count, from whichever the counts hold.
inline SplitCount SplitAt(const Counts& counts, std::size_t i, double radius)
{
    const std::uint32_t n = counts.escape[i];
    if (i < counts.modulus.size())
        return SplitFromModulus(n, counts.modulus[i], radius);
    return SplitFromFraction(n, i < counts.fraction.size() ? counts.fraction[i] : 0.0f);
}

} // namespace

namespace {

inline std::int64_t WholePart(double count)
{
    constexpr double kLimit = 4611686018427387904.0; // 2^62
    return static_cast<std::int64_t>(std::clamp(std::floor(count), -kLimit, kLimit));
}

} // namespace

ImageData ImageData::Measure(const Model& model, const Counts& counts)
{
    ImageData data;
    std::vector<std::int64_t> wholes;
    const std::size_t pixels = std::min(counts.pixels(), counts.escape.size());
    wholes.reserve(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        if (counts.escape[i] == 0)
            continue;
        const double c = CountValue(model, counts.escape[i], SplitAt(counts, i, model.radius));
        // A count that is not finite paints the table's start and takes no
        // share; whole parts are kept where their differences fit.
        if (!std::isfinite(c))
            continue;
        wholes.push_back(WholePart(c));
    }
    data.total_ = wholes.size();
    if (wholes.empty())
        return data;
    const auto [lo, hi] = std::minmax_element(wholes.begin(), wholes.end());
    data.least_ = static_cast<double>(*lo);
    data.most_ = static_cast<double>(*hi);
    data.base_ = *lo;
    const auto range = static_cast<std::uint64_t>(*hi - *lo) + 1;
    if (range <= 2 * wholes.size() + 4096) {
        // cumulative_[j]: pixels whose whole part is below base + j.
        data.cumulative_.assign(range + 1, 0);
        for (std::int64_t w : wholes)
            ++data.cumulative_[static_cast<std::size_t>(w - data.base_) + 1];
        for (std::size_t j = 1; j < data.cumulative_.size(); ++j)
            data.cumulative_[j] += data.cumulative_[j - 1];
    } else {
        std::sort(wholes.begin(), wholes.end());
        for (std::size_t i = 0; i < wholes.size(); ++i)
            if (i == 0 || wholes[i] != wholes[i - 1]) {
                data.values_.push_back(wholes[i]);
                data.cumulative_.push_back(i);
            }
    }
    data.shares_.reserve(data.cumulative_.size());
    for (std::uint64_t below : data.cumulative_)
        data.shares_.push_back(static_cast<double>(below) / static_cast<double>(data.total_));
    return data;
}

double ImageData::ShareBelow(std::int64_t k) const
{
    if (total_ == 0)
        return 0.0;
    if (values_.empty()) {
        const std::int64_t j = std::clamp<std::int64_t>(k - base_, 0, static_cast<std::int64_t>(shares_.size()) - 1);
        return shares_[static_cast<std::size_t>(j)];
    }
    const auto at = std::lower_bound(values_.begin(), values_.end(), k);
    return at == values_.end() ? 1.0 : shares_[static_cast<std::size_t>(at - values_.begin())];
}

namespace {

// Transferred's body, inlined where the transfer is fixed for a whole image.
inline double TransferredInline(Transfer transfer, double count, const ImageData& image, double cycle)
{
    switch (transfer) {
    case Transfer::linear:
        return count;
    case Transfer::sqrt:
        return std::sqrt(std::max(0.0, count));
    case Transfer::cbrt:
        return std::pow(std::max(0.0, count), 1.0 / 3.0);
    case Transfer::root4:
        return std::sqrt(std::sqrt(std::max(0.0, count)));
    case Transfer::log:
        return std::log(std::max(1.0, count));
    case Transfer::loglog:
        return std::log(1.0 + std::log(1.0 + count));
    case Transfer::atan:
        return std::atan(count);
    case Transfer::stretched: {
        // A uniform image, where KF divides by zero, stays at the table's start.
        const double span = image.most() - image.least();
        return span > 0.0 ? cycle * (count - image.least()) / span : 0.0;
    }
    case Transfer::histogram: {
        if (!std::isfinite(count))
            return count;
        const double whole = std::floor(count);
        const std::int64_t k = WholePart(count);
        const double below = image.ShareBelow(k);
        return cycle * (below + (image.ShareBelow(k + 1) - below) * (count - whole));
    }
    }
    return count;
}

} // namespace

double Transferred(Transfer transfer, double count, const ImageData& image, double cycle)
{
    return TransferredInline(transfer, count, image, cycle);
}

double Position(const Model& model, double transferred, float phase)
{
    double p = transferred;
    if (model.iterationsPerUnit != 1.0)
        p = p / model.iterationsPerUnit;
    if (model.offset != 0.0)
        p = p + model.offset;
    if (model.phaseStrength != 0.0)
        p = p + model.phaseStrength / 100.0 * CycleOf(model.table) * static_cast<double>(phase);
    return p;
}

namespace {

std::uint32_t Byte(std::int16_t v) { return static_cast<std::uint32_t>(std::clamp<int>(v, 0, 255)); }

// floor(p) reduced into 0..cycle - 1 (a power of two) and p's fraction; a
// position that is not finite, or too large to keep a fraction, is the
// table's start. Whole-number arithmetic: floor is a library call here.
inline std::size_t Entry(double p, std::int64_t cycle, double& fraction)
{
    if (!(std::fabs(p) < 9007199254740992.0)) {
        fraction = 0.0;
        return 0;
    }
    auto m = static_cast<std::int64_t>(p);
    if (static_cast<double>(m) > p)
        --m;
    fraction = p - static_cast<double>(m);
    return static_cast<std::size_t>(m & (cycle - 1));
}

} // namespace

Palette MapPalette(const MapTableType& map, Table table)
{
    Palette palette;
    palette.table = table;
    for (int k = 1; k <= kMapEntries; ++k)
        palette.entries[static_cast<std::size_t>(k - 1)] = Byte(map(k).R) << 16 | Byte(map(k).G) << 8 | Byte(map(k).B);
    if (table == Table::kf) {
        const auto keys = MapKeys(map);
        palette.kf = MakeKfTable(keys);
    }
    return palette;
}

Palette KeysPalette(std::span<const Rgb8> keys)
{
    Palette palette;
    palette.table = Table::kf;
    palette.kf = MakeKfTable(keys);
    for (int k = 0; k < kMapEntries; ++k) {
        const Rgb8 e = palette.kf[static_cast<std::size_t>(4 * k)];
        palette.entries[static_cast<std::size_t>(k)] = MakeRgb(e.r, e.g, e.b);
    }
    return palette;
}

Rgb BlendRgb(Rgb from, Rgb to, std::uint32_t weight)
{
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t redBlue
        = ((from & 0x00FF00FFu) * keep + (to & 0x00FF00FFu) * weight + 0x00800080u) >> 8 & 0x00FF00FFu;
    const std::uint32_t green = ((from & 0x0000FF00u) * keep + (to & 0x0000FF00u) * weight + 0x00008000u) >> 8
        & 0x0000FF00u;
    return redBlue | green;
}

Rgb PaintMap(const std::array<Rgb, kMapEntries>& entries, double position, bool blend)
{
    double fraction = 0.0;
    const std::size_t index = Entry(position, kMapEntries, fraction);
    if (!blend)
        return entries[index];
    const auto weight = static_cast<std::uint32_t>(static_cast<float>(fraction) * 256.0f + 0.5f);
    return BlendRgb(entries[index], entries[(index + 1) % kMapEntries], weight);
}

namespace {

// KF's ordered dither at pixel (x, y), channel c: ((x + 67 c) + 236 y) * 119
// mod 256, over 256. Arithmetic modulo 2^32 keeps the low byte.
inline float KfDither(std::uint32_t x, std::uint32_t y, std::uint32_t c)
{
    return static_cast<float>(((x + 67u * c + 236u * y) * 119u) & 255u) / 256.0f;
}

// A byte over 255 in single precision, as KF divides an unblended entry.
const std::array<float, 256> kByteOver255 = [] {
    std::array<float, 256> table{};
    for (int v = 0; v < 256; ++v)
        table[static_cast<std::size_t>(v)] = static_cast<float>(v) / 255.0f;
    return table;
}();

inline Rgb PaintKfInline(const KfTable& table, double position, bool blend, bool dither, int x, int y)
{
    double fraction = 0.0;
    const std::size_t col = Entry(position, kKfTableEntries, fraction);
    const Rgb8 from = table[col];
    const Rgb8 to = table[(col + 1) % kKfTableEntries];
    const double o = 1.0 - fraction;
    const bool blended = blend && o != 0.0;
    const std::uint8_t a[3] = {from.r, from.g, from.b};
    const std::uint8_t b[3] = {to.r, to.g, to.b};
    Rgb out = 0;
    for (int c = 0; c < 3; ++c) {
        const float s = blended ? QuotientBy255(a[c] * o + b[c] * (1.0 - o)) : kByteOver255[a[c]];
        const float v
            = 255.0f * s
            + (dither ? KfDither(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), static_cast<std::uint32_t>(c))
                      : 0.5f);
        // Never negative, at most 255 + 255/256: cut as KF cuts it to a byte.
        out = out << 8 | std::min(static_cast<std::uint32_t>(v), 255u);
    }
    return out;
}

} // namespace

Rgb PaintKf(const KfTable& table, double position, bool blend, bool dither, int x, int y)
{
    return PaintKfInline(table, position, blend, dither, x, y);
}

namespace {

// The .map programs' rule with a whole-entry offset and one entry per
// iteration: a lookup per pixel, and a blend by the stored fraction, as the
// preview has always painted. The same pixels as the general path.
bool PaintLikeThePreview(const Model& model, const Counts& counts)
{
    return model.table == Table::map && model.transfer == Transfer::linear && model.iterationsPerUnit == 1.0
        && model.phaseStrength == 0.0 && model.whole == Whole::escape && !model.interiorOwnColour
        && counts.modulus.empty() && std::fabs(model.offset) < 2147483648.0
        && model.offset == std::trunc(model.offset);
}

// `out` holds the pixels from index `outFirst` of the image on.
void PreviewRows(const Model& model, const std::array<Rgb, kMapEntries>& entries, const Counts& counts, int first,
                 int rows, std::span<Rgb> out, std::size_t outFirst)
{
    const std::size_t width = static_cast<std::size_t>(std::max(counts.width, 0));
    const std::size_t begin = std::max(static_cast<std::size_t>(first) * width, outFirst);
    const std::size_t end
        = std::min({static_cast<std::size_t>(first + rows) * width, outFirst + out.size(), counts.escape.size()});
    if (begin >= end)
        return;
    const auto rotation = static_cast<std::uint32_t>(static_cast<std::int64_t>(model.offset));
    const std::uint32_t* escape = counts.escape.data();
    Rgb* target = out.data();
    const bool fractions = model.count == Count::continuous && counts.fraction.size() >= end;
    if (!fractions) {
        // Whole positions: the blend has nothing to blend; inside is position 0.
        for (std::size_t i = begin; i < end; ++i)
            target[i - outFirst] = entries[(escape[i] + rotation) & 0xFF];
        return;
    }
    const float* fraction = counts.fraction.data();
    for (std::size_t i = begin; i < end; ++i) {
        const std::uint32_t n = escape[i];
        const float f = n == 0 ? 0.0f : fraction[i];
        const std::uint32_t at = n + rotation;
        if (!(f >= 0.0f && f <= 1.0f)) {
            // Outside what an iteration stores: the general rule.
            target[i - outFirst]
                = PaintMap(entries, static_cast<double>(n) + static_cast<double>(f) + model.offset, model.blend);
            continue;
        }
        if (model.blend)
            target[i - outFirst] = BlendRgb(entries[at & 0xFF], entries[(at + 1) & 0xFF],
                                            static_cast<std::uint32_t>(f * 256.0f + 0.5f));
        else
            target[i - outFirst] = entries[(at + (f >= 1.0f ? 1u : 0u)) & 0xFF];
    }
}

} // namespace

namespace {

// The general rule with the map's table, the transfer fixed for the whole loop.
template <Transfer T>
void GeneralRows(const Model& model, const Palette& palette, const Counts& counts, const ImageData& image, int first,
                 int rows, std::span<Rgb> out, std::size_t outFirst)
{
    constexpr double cycle = kMapEntries;
    const Rgb interior = model.interiorOwnColour ? model.interior : 0;
    const bool withPhase = model.phaseStrength != 0.0 && !counts.phase.empty();
    const std::size_t width = static_cast<std::size_t>(std::max(counts.width, 0));
    for (int y = first; y < first + rows; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t i = row + x;
            if (i < outFirst)
                continue;
            if (i - outFirst >= out.size() || i >= counts.escape.size())
                return;
            const std::uint32_t n = counts.escape[i];
            if (n == 0) {
                // Inside: a colour of its own, or the table's position 0.
                out[i - outFirst] = model.interiorOwnColour
                    ? interior
                    : PaintMap(palette.entries, Position(model, 0.0, 0.0f), model.blend);
                continue;
            }
            const double count = CountValue(model, n, SplitAt(counts, i, model.radius));
            const double position = Position(model, TransferredInline(T, count, image, cycle),
                                             withPhase && i < counts.phase.size() ? counts.phase[i] : 0.0f);
            out[i - outFirst] = PaintMap(palette.entries, position, model.blend);
        }
    }
}

// One channel of a run of blended pixels: KF's blend of the two entries, the
// quotient by 255 without a division (marking the pixels whose quotient the
// division must decide), the dither or the rounding, and the cut to a byte.
// Built twice, the wider build chosen where the processor has AVX2.
[[gnu::target_clones("avx2", "default")]] void BlendedChannel(const std::uint8_t* from, const std::uint8_t* to,
                                                              const double* o, std::size_t n, bool dither,
                                                              std::uint32_t x0, std::uint32_t y, std::uint32_t c,
                                                              std::uint32_t* bytes, std::uint8_t* again)
{
    for (std::size_t k = 0; k < n; ++k) {
        const double q = (from[k] * o[k] + to[k] * (1.0 - o[k])) * (1.0 / 255.0);
        again[k] |= static_cast<std::uint8_t>(NextToFloatMidpoint(q));
        const float mask = dither ? KfDither(x0 + static_cast<std::uint32_t>(k), y, c) : 0.5f;
        // 0 <= v < 256: the signed conversion cuts as the unsigned one would.
        bytes[k] = static_cast<std::uint32_t>(
            std::min(static_cast<std::int32_t>(255.0f * static_cast<float>(q) + mask), 255));
    }
}

void UnblendedChannel(const std::uint8_t* from, std::size_t n, bool dither, std::uint32_t x0, std::uint32_t y,
                      std::uint32_t c, std::uint32_t* bytes)
{
    for (std::size_t k = 0; k < n; ++k) {
        const float mask = dither ? KfDither(x0 + static_cast<std::uint32_t>(k), y, c) : 0.5f;
        bytes[k] = static_cast<std::uint32_t>(
            std::min(static_cast<std::int32_t>(255.0f * kByteOver255[from[k]] + mask), 255));
    }
}

// KF's table a run of pixels at a time: the positions one by one, then each
// channel's blend, quotient by 255 and dither across the run, loops the
// compiler vectorises. A pixel whose quotient lies next to a float's rounding
// midpoint, or painted with the interior colour, is painted again on its own.
template <Transfer T>
void KfRows(const Model& model, const Palette& palette, const Counts& counts, const ImageData& image, int first,
            int rows, std::span<Rgb> out, std::size_t outFirst)
{
    constexpr std::size_t kRun = 64;
    constexpr double cycle = kKfTableEntries;
    const KfTable& table = palette.kf;
    const bool withPhase = model.phaseStrength != 0.0 && !counts.phase.empty();
    PositionSteps steps;
    steps.divisor = model.iterationsPerUnit;
    steps.offset = model.offset;
    steps.phaseFactor = model.phaseStrength / 100.0 * CycleOf(model.table);
    steps.inside = Position(model, 0.0, 0.0f);
    const std::size_t width = static_cast<std::size_t>(std::max(counts.width, 0));
    const std::size_t end = std::min(outFirst + out.size(), counts.escape.size());
    double transferred[kRun];
    float phase[kRun];
    std::uint8_t isInside[kRun];
    std::uint32_t col[kRun];
    double position[kRun];
    double o[kRun];
    std::uint8_t from[3][kRun];
    std::uint8_t to[3][kRun];
    std::uint32_t byte[3][kRun];
    std::uint8_t again[kRun];
    for (int y = first; y < first + rows; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        const std::size_t rowBegin = std::max(row, outFirst);
        const std::size_t rowEnd = std::min(row + width, end);
        for (std::size_t start = rowBegin; start < rowEnd; start += kRun) {
            const std::size_t n = std::min(kRun, rowEnd - start);
            for (std::size_t k = 0; k < n; ++k) {
                const std::size_t i = start + k;
                const std::uint32_t escape = counts.escape[i];
                isInside[k] = escape == 0 ? 1 : 0;
                again[k] = escape == 0 && model.interiorOwnColour ? 1 : 0;
                transferred[k] = escape == 0
                    ? 0.0
                    : TransferredInline(T, CountValue(model, escape, SplitAt(counts, i, model.radius)), image, cycle);
                phase[k] = withPhase && i < counts.phase.size() ? counts.phase[i] : 0.0f;
            }
            KfPositions(steps, transferred, phase, isInside, n, position, col, o);
            for (std::size_t k = 0; k < n; ++k) {
                const Rgb8 a = table[col[k]];
                const Rgb8 b = table[(col[k] + 1) % kKfTableEntries];
                from[0][k] = a.r, from[1][k] = a.g, from[2][k] = a.b;
                to[0][k] = b.r, to[1][k] = b.g, to[2][k] = b.b;
            }
            const auto x0 = static_cast<std::uint32_t>(start - row);
            const auto y0 = static_cast<std::uint32_t>(y);
            for (std::uint32_t c = 0; c < 3; ++c) {
                if (model.blend)
                    BlendedChannel(from[c], to[c], o, n, model.dither, x0, y0, c, byte[c], again);
                else
                    UnblendedChannel(from[c], n, model.dither, x0, y0, c, byte[c]);
            }
            Rgb* target = out.data() + (start - outFirst);
            for (std::size_t k = 0; k < n; ++k)
                target[k] = byte[0][k] << 16 | byte[1][k] << 8 | byte[2][k];
            for (std::size_t k = 0; k < n; ++k)
                if (again[k])
                    target[k] = counts.escape[start + k] == 0 && model.interiorOwnColour
                        ? model.interior
                        : PaintKfInline(table, position[k], model.blend, model.dither,
                                        static_cast<int>(start - row + k), y);
        }
    }
}

template <bool Kf>
void GeneralRowsFor(const Model& model, const Palette& palette, const Counts& counts, const ImageData& image,
                    int first, int rows, std::span<Rgb> out, std::size_t outFirst)
{
    switch (model.transfer) {
#define SFUMATRIX_TRANSFER_CASE(t)                                                                                     \
    case Transfer::t:                                                                                                  \
        if constexpr (Kf)                                                                                              \
            return KfRows<Transfer::t>(model, palette, counts, image, first, rows, out, outFirst);                     \
        else                                                                                                           \
            return GeneralRows<Transfer::t>(model, palette, counts, image, first, rows, out, outFirst);
        SFUMATRIX_TRANSFER_CASE(linear)
        SFUMATRIX_TRANSFER_CASE(sqrt)
        SFUMATRIX_TRANSFER_CASE(cbrt)
        SFUMATRIX_TRANSFER_CASE(root4)
        SFUMATRIX_TRANSFER_CASE(log)
        SFUMATRIX_TRANSFER_CASE(loglog)
        SFUMATRIX_TRANSFER_CASE(atan)
        SFUMATRIX_TRANSFER_CASE(stretched)
        SFUMATRIX_TRANSFER_CASE(histogram)
#undef SFUMATRIX_TRANSFER_CASE
    }
}

} // namespace

namespace {

void ColourRowsFrom(const Model& model, const Palette& palette, const Counts& counts, const ImageData& image,
                    int first, int rows, std::span<Rgb> out, std::size_t outFirst)
{
    if (palette.table == Table::kf)
        return GeneralRowsFor<true>(model, palette, counts, image, first, rows, out, outFirst);
    if (PaintLikeThePreview(model, counts))
        return PreviewRows(model, palette.entries, counts, first, rows, out, outFirst);
    GeneralRowsFor<false>(model, palette, counts, image, first, rows, out, outFirst);
}

} // namespace

void ColourRows(const Model& model, const Palette& palette, const Counts& counts, const ImageData& image, int first,
                int rows, std::span<Rgb> out)
{
    ColourRowsFrom(model, palette, counts, image, first, rows, out, 0);
}

void ColourRow(const Model& model, const Palette& palette, const Counts& counts, const ImageData& image, int y,
               std::span<Rgb> row)
{
    if (y < 0 || counts.width <= 0)
        return;
    ColourRowsFrom(model, palette, counts, image, y, 1, row,
                   static_cast<std::size_t>(y) * static_cast<std::size_t>(counts.width));
}

bool Indexable(const Model& model)
{
    return model.table == Table::map && !model.blend && !model.interiorOwnColour;
}

void IndexRows(const Model& model, const Counts& counts, const ImageData& image, int first, int rows,
               std::span<std::uint8_t> out)
{
    const bool withPhase = model.phaseStrength != 0.0 && !counts.phase.empty();
    const std::size_t width = static_cast<std::size_t>(std::max(counts.width, 0));
    if (model.count == Count::whole && PaintLikeThePreview(model, counts)) {
        // The .map programs' rule: the count plus the offset, a lookup-free
        // loop as fast as the iteration's own row hand-off needs.
        const std::size_t begin = static_cast<std::size_t>(std::max(first, 0)) * width;
        const std::size_t end = std::min({static_cast<std::size_t>(std::max(first + rows, 0)) * width, out.size(),
                                          counts.escape.size()});
        const auto rotation = static_cast<std::uint32_t>(static_cast<std::int64_t>(model.offset));
        for (std::size_t i = begin; i < end; ++i)
            out[i] = static_cast<std::uint8_t>((counts.escape[i] + rotation) & 0xFF);
        return;
    }
    double fraction = 0.0;
    for (int y = first; y < first + rows; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t i = row + x;
            if (i >= out.size() || i >= counts.escape.size())
                return;
            const std::uint32_t n = counts.escape[i];
            double position = Position(model, 0.0, 0.0f);
            if (n != 0) {
                const double count = CountValue(model, n, SplitAt(counts, i, model.radius));
                position = Position(model, Transferred(model.transfer, count, image, kMapEntries),
                                    withPhase && i < counts.phase.size() ? counts.phase[i] : 0.0f);
            }
            out[i] = static_cast<std::uint8_t>(Entry(position, kMapEntries, fraction));
        }
    }
}

void ColourImage(const Model& model, const Palette& palette, const Counts& counts, const ImageData& image,
                 std::span<Rgb> out, unsigned threads)
{
    const int height = counts.height;
    if (height <= 0 || counts.width <= 0)
        return;
    unsigned workers = threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
    workers = std::min<unsigned>(workers, static_cast<unsigned>(height));
    if (workers <= 1) {
        ColourRows(model, palette, counts, image, 0, height, out);
        return;
    }
    // Bands of whole rows, one per thread, the last on this one.
    std::vector<std::jthread> helpers;
    helpers.reserve(workers - 1);
    const int band = (height + static_cast<int>(workers) - 1) / static_cast<int>(workers);
    for (unsigned w = 0; w + 1 < workers; ++w) {
        const int first = static_cast<int>(w) * band;
        const int rows = std::min(band, height - first);
        if (rows > 0)
            helpers.emplace_back([&, first, rows] { ColourRows(model, palette, counts, image, first, rows, out); });
    }
    const int last = static_cast<int>(workers - 1) * band;
    if (last < height)
        ColourRows(model, palette, counts, image, last, height - last, out);
}

} // namespace sfumatrix::colouring
