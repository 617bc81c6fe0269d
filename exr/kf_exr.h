#pragma once

// Kalles Fraktaler's OpenEXR layout for a rendered picture's counts: N (or
// N0/N1 for very deep limits) as uint32 with a bias, NF, and optionally T,
// DEX and DEY, with the location's parameter text in the header.

#include "colouring.h"
#include "escape_image.h"
#include "files.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sfumatrix::exr {

// The bias KF adds to every count it writes, and writes as IterationsBias.
inline constexpr std::int64_t kIterationsBias = 1024;

// The most pixels a file may hold, and the most bytes its decoded channels
// may take, checked on the header before anything is allocated.
inline constexpr std::int64_t kMostPixels = std::int64_t{1} << 28;
inline constexpr std::int64_t kMostBytes = std::int64_t{1} << 31;

// One picture's counts, row by row from the top, as colouring::Counts reads
// them: nu = n - 1 + fraction, which is KF's N - bias + NF.
struct KfPicture {
    int width = 0;
    int height = 0;
    std::uint32_t iterations = 0;
    // The escape iteration n, KF's N - bias + 1; 0: interior or not computed.
    std::vector<std::uint32_t> escape;
    // NF: nu = n - 1 + fraction; 0 where escape is 0.
    std::vector<float> fraction;
    // T, turns in [0, 1); empty when absent.
    std::vector<float> phase;
    // The directional distance estimate in pixels; empty when absent.
    std::vector<float> dex, dey;
    // The KallesFraktaler2+ header text (a .kfr), empty when absent.
    std::string parameters;

    colouring::Counts counts() const;
    std::size_t pixels() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
};

struct ReadResult {
    std::optional<KfPicture> picture;
    // Why the file was refused: an Italian sentence naming it.
    std::string reason;
};

// Reading: N (or N0 and N1) as uint32 and NF as float are needed; T, DEX and
// DEY are read when present as float or half, and refused as uint32. The
// bias is the IterationsBias attribute (int, or a string of digits), 0 when
// absent; Iterations likewise, the greatest count read when absent. All-ones
// counts are interior, N = 0 with NF = 0 not computed: both become escape 0.
// A count below the bias (KF can store n - 2 for n = 1) is taken as n = 1,
// fraction 0; one whose escape iteration would not fit in 32 bits is
// refused. NF is kept as it is in [0, 1] (1 from float rounding included);
// NaN becomes 0 and anything outside is brought to the nearest end. Deep,
// multi-part and tiled files are refused (KF writes one scanline image), as
// is a picture above 65536 pixels a side or kMostPixels, or whose channels
// would take more than kMostBytes.
ReadResult ReadKfExr(const std::string& path);
ReadResult ReadKfExrBytes(std::span<const std::byte> bytes, const std::string& name);

// Writes `picture` (ZIP compressed): N = n - 1 + 1024, all-ones inside, NF
// the fraction (0 inside), T and DEX/DEY when present, and the header's
// KallesFraktaler2+, Iterations (int, or a string beyond 2^31 - 1) and
// IterationsBias = 1024. N0/N1 replace N when the limit + 1024 reaches
// 0xFFFFFFFF, as KF decides, or when a count above the limit would. The file
// is made in memory and saved as every output is (files::WriteOutputFile):
// whole, or the old one kept. Returns the reason when it fails, else an
// empty string.
std::string WriteKfExr(const std::string& path, const KfPicture& picture,
                       files::FifoWithoutReader fifo = files::FifoWithoutReader::Wait);

// The preview's kept counts as a picture: its escape iterations and
// fractions (zeros when it kept none), no phase nor distance estimate.
KfPicture PictureFromEscapes(const fractal::EscapeImage& image, std::uint32_t iterations, std::string parameters);

} // namespace sfumatrix::exr
