#pragma once

// The colouring's arithmetic, count by count and for a whole image: the
// continuous count, the transfer functions, density, offset and phase, the
// table lookup with its blend and KF's dither, and the per-image data that
// the stretched and histogram transfers need.

#include "colouring_model.h"
#include "kf_table.h"
#include "palette_state.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace sfumatrix::colouring {

// One image's counts, row by row from the top. `escape` holds the escape
// iteration n of each pixel, 0 for one that never escaped. The fraction comes
// from `modulus` (|z_n| at the model's radius) where given, else from
// `fraction`, where nu = n - 1 + fraction (what the preview keeps, and a
// KF-layout file's N + NF with N = n - 1); with neither, every fraction is 0.
// `phase` (turns, [0, 1)) is optional.
struct Counts {
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> escape;
    std::span<const float> fraction;
    std::span<const double> modulus;
    std::span<const float> phase;
    std::size_t pixels() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
};

// nu = n - log2(ln|z_n| / ln R); the log term counts as 0 where it is not
// finite.
double ContinuousCount(std::uint32_t n, double modulus, double radius);

// KF's whole count and its fraction: N = floor(nu), fraction = nu - N.
struct SplitCount {
    std::int64_t whole = 0;
    double fraction = 0.0;
};
SplitCount SplitFromModulus(std::uint32_t n, double modulus, double radius);
inline SplitCount SplitFromFraction(std::uint32_t n, float fraction)
{
    return {static_cast<std::int64_t>(n) - 1, fraction};
}

// The count the transfer receives, as the model's count and numbering say.
// With KF's numbering the fraction goes through a float as 1 - fraction, the
// way KF stores it.
double CountValue(const Model& model, std::uint32_t n, SplitCount split);

// What the stretched and histogram transfers know of the whole image: the
// least and greatest whole part of the count over the pixels that escaped,
// and the share of them below each whole count.
class ImageData {
public:
    ImageData() = default;
    // Over the pixels of `counts`, counted as `model` counts them.
    static ImageData Measure(const Model& model, const Counts& counts);
    bool empty() const { return total_ == 0; }
    double least() const { return least_; }
    double most() const { return most_; }
    // The share of the escaped pixels whose count's whole part is below k.
    double ShareBelow(std::int64_t k) const;

private:
    std::size_t total_ = 0;
    double least_ = 0.0, most_ = 0.0;
    // Dense: cumulative counts from `base_` on; sparse: the sorted distinct
    // whole parts with the number of pixels below each.
    std::int64_t base_ = 0;
    std::vector<std::uint64_t> cumulative_;
    std::vector<std::int64_t> values_;
    // cumulative_ as shares of the escaped pixels.
    std::vector<double> shares_;
};

// The table's cycle in its own steps: 256 entries or 1024.
inline double CycleOf(Table table) { return table == Table::map ? 256.0 : 1024.0; }

// A transfer function of 4.1 in KF's manual terms; stretched and histogram
// spread the image's counts over one cycle of the table.
double Transferred(Transfer transfer, double count, const ImageData& image, double cycle);

// The transferred count divided by the iterations per unit (when that is not
// 1), plus the offset (when not 0), plus the phase's share of a cycle.
double Position(const Model& model, double transferred, float phase);

// A table's colours, ready for painting positions.
struct Palette {
    Table table = Table::map;
    std::array<Rgb, kMapEntries> entries{}; // the map's, components cut to 0..255
    KfTable kf{};
};
// The map's own table, or KF's table with the map's entries as 256 keys.
Palette MapPalette(const MapTableType& map, Table table);
// KF's table from a .kfr's key colours (2..1024).
Palette KeysPalette(std::span<const Rgb8> keys);

// from + (to - from) weight / 256 in each channel, rounded, for weights
// 0..256, as the preview's smooth colouring blends.
Rgb BlendRgb(Rgb from, Rgb to, std::uint32_t weight);

// The colour at a position of the map's table: entry floor(p) mod 256 + 1,
// blended towards the next by the fraction in 256ths when `blend`.
Rgb PaintMap(const std::array<Rgb, kMapEntries>& entries, double position, bool blend);

// The colour at a position of KF's table, at pixel (x, y) for the dither:
// the blend between floor(p) and the next entry by 1 - fraction in double,
// then 255 s plus the pixel's mask cut in float; rounded without the dither.
Rgb PaintKf(const KfTable& table, double position, bool blend, bool dither, int x, int y);

// Whether the model's pictures have at most the map's 256 colours, each an
// entry as it is: the map's table, no blend, inside painted as a position.
// An indexed picture (the GIF's frames) needs that.
bool Indexable(const Model& model);

// The 0-based map entry each pixel of rows first .. first + rows - 1 is
// painted with, for an indexable model: PaintMap's entry without the blend.
void IndexRows(const Model& model, const Counts& counts, const ImageData& image, int first, int rows,
               std::span<std::uint8_t> out);

// Colours every pixel of `counts` into `out` (one 0x00RRGGBB per pixel), on
// `threads` threads (0: one per processor). `palette` is made for the
// model's table; `image` must be measured from the same counts with the same
// model when the transfer is stretched or histogram.
void ColourImage(const Model& model, const Palette& palette, const Counts& counts, const ImageData& image,
                 std::span<Rgb> out, unsigned threads = 0);

// The same for rows first .. first + rows - 1, on the calling thread.
void ColourRows(const Model& model, const Palette& palette, const Counts& counts, const ImageData& image, int first,
                int rows, std::span<Rgb> out);

// Row y alone into `row`, which holds that row's pixels only: for colouring a
// row on the thread that iterated it, without a buffer for the whole image.
// The same pixels as ColourRows (KF's dither still at their own y).
void ColourRow(const Model& model, const Palette& palette, const Counts& counts, const ImageData& image, int y,
               std::span<Rgb> row);

} // namespace sfumatrix::colouring
