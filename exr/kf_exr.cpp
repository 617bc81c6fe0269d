// Reading and writing Kalles Fraktaler's EXR layout through OpenEXR.

#include "kf_exr.h"

#include "core_text.h"
#include "files.h"

#include <ImfChannelList.h>
#include <ImfFrameBuffer.h>
#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfInputFile.h>
#include <ImfIntAttribute.h>
#include <ImfOutputFile.h>
#include <ImfPartType.h>
#include <ImfStringAttribute.h>
#include <ImfThreading.h>
#include <ImfVersion.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>
#include <thread>
#include <limits>
#include <new>

namespace sfumatrix::exr {

namespace {

// Each pattern is called with a list of strings filling %1, %2 and on, in order; every call below
// passes the file's name first.
const i18n::CorePattern kCannotRead{"formats", QT_TRANSLATE_NOOP("formats", "Il file %1 non si legge: %2"), {1}};
const i18n::CorePattern kNotExr{"formats", QT_TRANSLATE_NOOP("formats", "Il file %1 non è un'immagine OpenEXR."), {1}};
const i18n::CorePattern kCorrupt{
    "formats", QT_TRANSLATE_NOOP("formats", "Il file %1 è un'immagine OpenEXR rovinata o incompleta."), {1}};
const i18n::CorePattern kDeep{"formats",
                              QT_TRANSLATE_NOOP("formats",
                                                "Il file %1 è un'immagine OpenEXR profonda (deep): Kalles Fraktaler "
                                                "scrive i conteggi in un'immagine piana."),
                              {1}};
const i18n::CorePattern kMultiPart{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Il file %1 contiene più immagini OpenEXR: Kalles Fraktaler ne scrive "
                      "una sola per file."),
    {1}};
const i18n::CorePattern kTiled{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Il file %1 è un'immagine OpenEXR a riquadri (tiled): Kalles Fraktaler "
                      "la scrive per righe, e solo così si legge."),
    {1}};
const i18n::CorePattern kNoCounts{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Nel file %1 manca il canale N (o la coppia N0 e N1) con i conteggi delle "
                      "iterazioni."),
    {1}};
const i18n::CorePattern kMissingChannel{
    "formats",
    QT_TRANSLATE_NOOP("formats", "Nel file %1 manca il canale %2 con la parte frazionaria dei conteggi."),
    {1}};
const i18n::CorePattern kWrongType{
    "formats",
    QT_TRANSLATE_NOOP("formats", "Nel file %1 il canale %2 è di tipo %3, ma deve essere di tipo %4."),
    {1, 3, 4}};
const i18n::CorePattern kSubsampled{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Nel file %1 il canale %2 è sottocampionato, ma serve un valore per ogni "
                      "pixel."),
    {1}};
const i18n::CorePattern kBadWindow{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Nel file %1 la finestra dei dati va da (%2, %3) a (%4, %5): non è "
                      "un'immagine possibile."),
    {1}};
const i18n::CorePattern kTooManyPixels{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "L'immagine del file %1 misura %2 × %3 pixel: se ne leggono al più %4 "
                      "per lato e %5 in tutto."),
    {1}};
const i18n::CorePattern kTooMuchMemory{
    "formats",
    QT_TRANSLATE_NOOP("formats", "I canali del file %1 occuperebbero %2 MB: se ne leggono al più %3 MB."),
    {1}};
const i18n::CorePattern kOutOfMemory{
    "formats", QT_TRANSLATE_NOOP("formats", "Memoria insufficiente per leggere il file %1."), {1}};
const i18n::CorePattern kBadAttribute{
    "formats", QT_TRANSLATE_NOOP("formats", "Nel file %1 l'attributo %2 non è un numero intero."), {1}};
const i18n::CorePattern kIterationsTooLarge{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Nel file %1 il limite delle iterazioni è %2: se ne leggono al più "
                      "4294967295."),
    {1}};
const i18n::CorePattern kCountTooLarge{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Nel file %1 il pixel (%2, %3) ha un conteggio di iterazioni oltre "
                      "4294967295, più di quanti se ne leggono."),
    {1}};
const i18n::CorePattern kCannotWrite{"formats", QT_TRANSLATE_NOOP("formats", "Il file %1 non si scrive."), {1}};
const i18n::CorePattern kCannotWriteBecause{
    "formats", QT_TRANSLATE_NOOP("formats", "Il file %1 non si scrive: %2"), {1}};
const i18n::CorePattern kNothingToWrite{
    "formats", QT_TRANSLATE_NOOP("formats", "Nel file %1 non si scrive niente: l'immagine è vuota o incompleta."), {1}};

// The largest width or height accepted, 65536; together with kMostPixels it bounds the picture
// before any pixel buffer is made.
constexpr int kMostSide = 1 << 16;
// A count of all ones marks an interior pixel on file, and it is also the highest escape iteration
// the reader accepts.
constexpr std::uint32_t kAllOnes = 0xFFFFFFFFu;
// The header attribute that holds the parameter text, read into and written from
// KfPicture::parameters.
constexpr const char* kParametersName = "KallesFraktaler2+";

// An OpenEXR input over bytes in memory; reading past the end throws, as
// OpenEXR expects of a truncated file.
class MemoryStream final : public Imf::IStream {
public:
    // The span is kept, not copied, so the bytes must outlive the stream; ReadKfExr unmaps them
    // only after reading is done.
    MemoryStream(std::span<const std::byte> bytes, const std::string& name)
        : Imf::IStream(name.c_str()),
          bytes_(bytes)
    {
    }
    // Reporting memory mapping lets OpenEXR take pointers from readMemoryMapped instead of copying
    // through read.
    bool isMemoryMapped() const override { return true; }
    // take checks the request first, so a short file throws instead of reading past the span; the
    // result turns false once the position reaches the end.
    bool read(char c[], int n) override
    {
        std::memcpy(c, take(n), static_cast<std::size_t>(n));
        return at_ < bytes_.size();
    }
    char* readMemoryMapped(int n) override { return const_cast<char*>(take(n)); }
    std::uint64_t tellg() override { return at_; }
    // Any position is accepted here; take rejects it later if it lies past the end.
    void seekg(std::uint64_t pos) override { at_ = pos; }
    void clear() override { }

private:
    // A negative n, a position already past the end, or an n larger than what remains all throw.
    // The subtraction runs only once at_ is within the size, so it cannot wrap.
    const char* take(int n)
    {
        if (n < 0 || at_ > bytes_.size() || static_cast<std::uint64_t>(n) > bytes_.size() - at_)
            throw std::runtime_error("truncated");
        const char* p = reinterpret_cast<const char*>(bytes_.data()) + at_;
        at_ += static_cast<std::uint64_t>(n);
        return p;
    }
    std::span<const std::byte> bytes_;
    std::uint64_t at_ = 0;
};

// An OpenEXR output into memory, so that the file is then saved as every
// other file is: whole or not at all, the old one kept on a failure.
class MemoryOutput final : public Imf::OStream {
public:
    explicit MemoryOutput(const std::string& name)
        : Imf::OStream(name.c_str())
    {
    }
    // Writes at the current position and grows the string when a write runs past its end. A write
    // after a seek back overwrites in place, which the line offsets written at close rely on.
    void write(const char c[], int n) override
    {
        if (n < 0)
            throw std::runtime_error("negative write");
        const auto count = static_cast<std::size_t>(n);
        if (at_ + count > bytes_.size())
            bytes_.resize(at_ + count);
        std::memcpy(bytes_.data() + at_, c, count);
        at_ += count;
    }
    std::uint64_t tellp() override { return at_; }
    // A seek past the end followed by a write leaves the gap zero-filled by the resize.
    void seekp(std::uint64_t pos) override { at_ = static_cast<std::size_t>(pos); }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::size_t at_ = 0;
};

// Names for the wrong-type message; any other type shows as a question mark.
const char* TypeName(Imf::PixelType type)
{
    switch (type) {
    case Imf::UINT: return "uint32";
    case Imf::HALF: return "half";
    case Imf::FLOAT: return "float";
    default: return "?";
    }
}

// OpenEXR decodes the chunks of a file on its global pool, sized once here,
// one thread per processor.
int DecodingThreads()
{
    // As a function-local static, the pool is sized once, at the first call, even when several
    // threads call at once. hardware_concurrency may report 0, hence at least 1.
    static const int threads = [] {
        const int n = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        Imf::setGlobalThreadCount(n);
        return n;
    }();
    return threads;
}

// Carries a finished message from the helpers up to ReadKfExrBytes, which turns it into a refusal.
struct Refused {
    std::string reason;
};

// An int attribute, or a string of decimal digits (an optional sign first).
std::optional<std::int64_t> WholeAttribute(const Imf::Header& header, const char* name, const std::string& file)
{
    // An int attribute is taken as it is, negatives included; Read decides what a negative
    // Iterations means.
    if (const auto* a = header.findTypedAttribute<Imf::IntAttribute>(name))
        return a->value();
    if (const auto* a = header.findTypedAttribute<Imf::StringAttribute>(name)) {
        std::string_view text = a->value();
        // Leading spaces and plus signs in any mix, and trailing spaces, are dropped, and
        // from_chars takes a minus itself. Example: "  +1024 " gives 1024, while "12a", "1 2" or
        // an empty text is refused.
        while (!text.empty() && (text.front() == ' ' || text.front() == '+'))
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (!text.empty() && error == std::errc{} && end == text.data() + text.size())
            return value;
        throw Refused{kBadAttribute({file, name})};
    }
    // Present under any other type, such as float, the attribute is refused rather than ignored.
    if (header.find(name) != header.end())
        throw Refused{kBadAttribute({file, name})};
    return std::nullopt;
}

// The type a channel must have, or nothing when it is absent.
bool Channel(const Imf::ChannelList& channels, const char* name, std::initializer_list<Imf::PixelType> types,
             const std::string& file)
{
    // Absent gives false. A type not in the list is refused, naming the first listed type as the
    // one expected. Subsampling is refused because every pixel needs its own value.
    const Imf::Channel* c = channels.findChannel(name);
    if (!c)
        return false;
    if (std::find(types.begin(), types.end(), c->type) == types.end())
        throw Refused{kWrongType({file, name, TypeName(c->type), TypeName(*types.begin())})};
    if (c->xSampling != 1 || c->ySampling != 1)
        throw Refused{kSubsampled({file, name})};
    return true;
}

// A buffer's slice over the data window, its rows from `firstRow` on.
template <class T>
void AddSlice(Imf::FrameBuffer& fb, const char* name, Imf::PixelType type, T* rows, const Imath::Box2i& window,
              int firstRow)
{
    // OpenEXR addresses pixel (x, y) at base + x·xStride + y·yStride, so base is moved back by
    // min.x columns and firstRow rows. Example: min.x = -2, firstRow = 5, width 10, 4-byte T: (-2,
    // 5) lands at rows - 192 - 8 + 200, which is rows itself.
    const std::size_t width = static_cast<std::size_t>(window.max.x) - window.min.x + 1;
    char* base = reinterpret_cast<char*>(rows)
        - (static_cast<std::ptrdiff_t>(window.min.x)
           + static_cast<std::ptrdiff_t>(firstRow) * static_cast<std::ptrdiff_t>(width))
            * static_cast<std::ptrdiff_t>(sizeof(T));
    fb.insert(name, Imf::Slice(type, base, sizeof(T), sizeof(T) * width));
}

// Whether every attribute of a single-part header lies within the bytes:
// OpenEXR allocates an attribute's declared size before reading it.
bool AttributesFit(std::span<const std::byte> bytes)
{
    // After the 8 bytes of magic and version, the header is a run of attributes: a null-terminated
    // name, a null-terminated type name, a 4-byte little-endian size and that many bytes. An empty
    // name ends it.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = 8;
    // Reads one null-terminated string starting at `at`, returns its length and steps past the
    // null; returns nothing if the bytes end first.
    const auto name = [&]() -> std::optional<std::size_t> {
        const std::size_t start = at;
        while (at < bytes.size() && p[at] != 0)
            ++at;
        if (at >= bytes.size())
            return std::nullopt;
        return at++ - start;
    };
    for (;;) {
        const auto attribute = name();
        if (!attribute)
            return false;
        // An empty name is the header's end, so every attribute before it fitted.
        if (*attribute == 0)
            return true;
        // The type name must end within the bytes, and four size bytes must follow it.
        if (!name() || bytes.size() - at < 4)
            return false;
        const std::uint32_t size = std::uint32_t{p[at]} | std::uint32_t{p[at + 1]} << 8 | std::uint32_t{p[at + 2]} << 16
            | std::uint32_t{p[at + 3]} << 24;
        at += 4;
        // The size is compared with what remains rather than summed with at, so a huge declared
        // size cannot overflow.
        if (size > bytes.size() - at)
            return false;
        at += size;
    }
}

KfPicture Read(MemoryStream& stream, std::span<const std::byte> bytes, const std::string& file)
{
    // Fewer than 8 bytes, an empty file included, cannot hold the magic and version.
    if (bytes.size() < 8 || !Imf::isImfMagic(reinterpret_cast<const char*>(bytes.data())))
        throw Refused{kNotExr({file})};
    int version = 0;
    std::memcpy(&version, bytes.data() + 4, sizeof version); // little-endian, as the file
    // The version flags are checked before any parsing, so the refusal names the file's kind
    // rather than a decoding failure.
    if (Imf::isMultiPart(version))
        throw Refused{kMultiPart({file})};
    if (Imf::isNonImage(version))
        throw Refused{kDeep({file})};
    if (Imf::isTiled(version))
        throw Refused{kTiled({file})};

    // This is checked before readFrom, so an attribute declaring gigabytes in a small file is
    // refused instead of allocated.
    if (!AttributesFit(bytes))
        throw Refused{kCorrupt({file})};

    // The header alone first: its sizes are checked before OpenEXR allocates
    // anything for the pixels.
    Imf::Header header;
    // readFrom expects the stream to be just past the magic and version.
    stream.seekg(8);
    header.readFrom(stream, version);
    if (header.hasType() && Imf::isDeepData(header.type()))
        throw Refused{kDeep({file})};
    const Imath::Box2i window = header.dataWindow();
    // The sizes are computed in 64 bits because max - min + 1 can exceed int. Example: min.x = 0,
    // max.x = -1 gives width 0 and the bad-window refusal.
    const std::int64_t width = std::int64_t{window.max.x} - window.min.x + 1;
    const std::int64_t height = std::int64_t{window.max.y} - window.min.y + 1;
    if (width < 1 || height < 1)
        throw Refused{kBadWindow({file, std::to_string(window.min.x), std::to_string(window.min.y),
                                  std::to_string(window.max.x), std::to_string(window.max.y)})};
    // Example: 65536 × 4096 is exactly kMostPixels (2^28) and passes; 65536 × 4097 is refused.
    if (width > kMostSide || height > kMostSide || width * height > kMostPixels)
        throw Refused{kTooManyPixels({file, std::to_string(width), std::to_string(height), std::to_string(kMostSide),
                                      std::to_string(kMostPixels)})};

    const Imf::ChannelList& channels = header.channels();
    // N is looked for first, and when it exists N0 and N1 are not examined. The pair needs both,
    // so N0 alone ends in the missing-counts refusal.
    const bool single = Channel(channels, "N", {Imf::UINT}, file);
    const bool pair
        = !single && Channel(channels, "N0", {Imf::UINT}, file) && Channel(channels, "N1", {Imf::UINT}, file);
    if (!single && !pair)
        throw Refused{kNoCounts({file})};
    if (!Channel(channels, "NF", {Imf::FLOAT}, file))
        throw Refused{kMissingChannel({file, "NF"})};
    // Half channels are accepted here and later read into float slices, with OpenEXR converting
    // them.
    const bool hasPhase = Channel(channels, "T", {Imf::FLOAT, Imf::HALF}, file);
    const bool hasDex = Channel(channels, "DEX", {Imf::FLOAT, Imf::HALF}, file);
    const bool hasDey = Channel(channels, "DEY", {Imf::FLOAT, Imf::HALF}, file);

    const std::int64_t pixels = width * height;
    // Bytes per pixel in memory: 4 for N or N0 and 4 for NF, plus 4 for N1 and 4 for each optional
    // channel, half ones included since they are held as float. Example: N, NF and T over 4096 ×
    // 4096 take 16,777,216 × 12 bytes, 192 MB.
    const std::int64_t perPixel = 8 + (pair ? 4 : 0) + (hasPhase ? 4 : 0) + (hasDex ? 4 : 0) + (hasDey ? 4 : 0);
    // The megabytes in the message are rounded up, so an excess of one byte shows as 2049 against
    // 2048.
    if (pixels * perPixel > kMostBytes)
        throw Refused{kTooMuchMemory(
            {file, std::to_string((pixels * perPixel + (1 << 20) - 1) >> 20), std::to_string(kMostBytes >> 20)})};

    // Without a bias attribute, counts are taken as written, with bias 0.
    const std::int64_t bias = WholeAttribute(header, "IterationsBias", file).value_or(0);
    std::optional<std::int64_t> limit = WholeAttribute(header, "Iterations", file);
    // KF writes the limit as an int, which wraps beyond 2^31 - 1.
    if (limit && *limit < 0 && header.findTypedAttribute<Imf::IntAttribute>("Iterations"))
        limit = static_cast<std::int64_t>(static_cast<std::uint32_t>(*limit));
    // An int of -1 has already become 4294967295 above. A string with a minus sign is not
    // unwrapped and is refused here, as is anything above 4294967295.
    if (limit && (*limit < 0 || *limit > std::int64_t{kAllOnes}))
        throw Refused{kIterationsTooLarge({file, std::to_string(*limit)})};

    KfPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    if (const auto* text = header.findTypedAttribute<Imf::StringAttribute>(kParametersName))
        picture.parameters = text->value();

    // InputFile parses the file again from the start, so the stream is rewound after the header
    // read.
    stream.seekg(0);
    Imf::InputFile input(stream, DecodingThreads());

    // Strip by strip, each buffer grown only as the file's rows prove real:
    // a small file that claims a huge picture fails at its first strip.
    std::vector<std::uint32_t> high;
    // Strips of about 2^20 pixels: width 1000 gives 1048 rows per strip, and width 65536 gives 16.
    const auto rowsPerStrip = static_cast<int>(std::max<std::int64_t>(1, (std::int64_t{1} << 20) / width));
    // The upfront reserve is capped at 2^22 entries, so a header's claim alone cannot reserve much
    // memory.
    const auto firstReserve = static_cast<std::size_t>(std::min<std::int64_t>(pixels, std::int64_t{1} << 22));
    picture.escape.reserve(firstReserve);
    picture.fraction.reserve(firstReserve);
    for (int row = window.min.y; row <= window.max.y;) {
        const int last = static_cast<int>(std::min<std::int64_t>(window.max.y, std::int64_t{row} + rowsPerStrip - 1));
        const std::size_t upTo = static_cast<std::size_t>(std::int64_t{last} - window.min.y + 1) * width;
        const int firstRow = window.min.y; // the buffers hold every row from the first
        Imf::FrameBuffer fb;
        // Resizing may move the vectors, so the frame buffer and every slice are rebuilt each
        // strip with the current data pointers.
        picture.escape.resize(upTo);
        picture.fraction.resize(upTo);
        AddSlice(fb, single ? "N" : "N0", Imf::UINT, picture.escape.data(), window, firstRow);
        AddSlice(fb, "NF", Imf::FLOAT, picture.fraction.data(), window, firstRow);
        if (pair) {
            high.resize(upTo);
            AddSlice(fb, "N1", Imf::UINT, high.data(), window, firstRow);
        }
        if (hasPhase) {
            picture.phase.resize(upTo);
            AddSlice(fb, "T", Imf::FLOAT, picture.phase.data(), window, firstRow);
        }
        if (hasDex) {
            picture.dex.resize(upTo);
            AddSlice(fb, "DEX", Imf::FLOAT, picture.dex.data(), window, firstRow);
        }
        if (hasDey) {
            picture.dey.resize(upTo);
            AddSlice(fb, "DEY", Imf::FLOAT, picture.dey.data(), window, firstRow);
        }
        input.setFrameBuffer(fb);
        // OpenEXR throws when these rows' chunks are missing or damaged; ReadKfExrBytes turns that
        // into the corrupt-file refusal.
        input.readPixels(row, last);
        row = last + 1;
    }

    // Converts file counts to escape iterations in place, n = N - bias + 1, with N built from N1
    // as the high word and N0 as the low one.
    std::uint32_t most = 0;
    for (std::size_t i = 0; i < picture.escape.size(); ++i) {
        const std::uint32_t low = picture.escape[i];
        const std::uint32_t hi = pair ? high[i] : 0;
        float& f = picture.fraction[i];
        // For a pair, interior needs all ones in both words; all ones in N0 alone is an ordinary
        // count.
        const bool interior = low == kAllOnes && (!pair || hi == kAllOnes);
        // With bias 0, a pixel with N = 0 and NF = 0 is read as not computed, not as n = 1.
        if (interior || (low == 0 && hi == 0 && f == 0.0f)) {
            picture.escape[i] = 0;
            f = 0.0f;
            continue;
        }
        // The arithmetic is 128-bit, so a 64-bit N minus any int64 bias cannot overflow. Example:
        // N = 1024 with bias 1024 gives n = 1, and N = 1022 gives -1, which is taken as n = 1 with
        // fraction 0.
        const __int128 n = ((static_cast<__int128>(hi) << 32) | low) - bias + 1;
        // The column and row reported are positions in the buffer counted from 0, not window
        // coordinates.
        if (n > __int128{kAllOnes})
            throw Refused{kCountTooLarge({file, std::to_string(static_cast<std::int64_t>(i % width)),
                                          std::to_string(static_cast<std::int64_t>(i / width))})};
        if (n < 1) {
            picture.escape[i] = 1;
            f = 0.0f;
        } else {
            picture.escape[i] = static_cast<std::uint32_t>(n);
            f = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
        }
        // Interior and not-computed pixels skip this through continue, so they never raise the
        // greatest count.
        most = std::max(most, picture.escape[i]);
    }
    // Without Iterations, the greatest escape read stands for the limit; it is 0 when every pixel
    // is interior or not computed.
    picture.iterations = limit ? static_cast<std::uint32_t>(*limit) : most;
    return picture;
}

// A result without a picture; callers tell success by whether picture is set.
ReadResult Refusal(std::string reason)
{
    ReadResult r;
    r.reason = std::move(reason);
    return r;
}

} // namespace

// The vectors are handed to colouring::Counts; dex and dey are not among them.
colouring::Counts KfPicture::counts() const { return colouring::Counts{width, height, escape, fraction, {}, phase}; }

ReadResult ReadKfExrBytes(std::span<const std::byte> bytes, const std::string& name)
{
    // Refused carries its own message, and a bad_alloc from the vectors or OpenEXR becomes out of
    // memory. Anything else, the stream's truncation error included, is reported as a corrupt
    // file.
    try {
        MemoryStream stream(bytes, name);
        ReadResult r;
        r.picture = Read(stream, bytes, name);
        return r;
    } catch (const Refused& refused) {
        return Refusal(refused.reason);
    } catch (const std::bad_alloc&) {
        return Refusal(kOutOfMemory({name}));
    } catch (...) {
        // OpenEXR throws on anything it cannot decode.
        return Refusal(kCorrupt({name}));
    }
}

ReadResult ReadKfExr(const std::string& path)
{
    // Mapped with its pages read in at once: the decoder reads every byte,
    // and a copy would fault in as many new pages again.
    const int fd = files::OpenForReading(path, files::Accepted::RegularOnly);
    // OpenForReading returns a negated error number on failure, hence -fd.
    if (fd < 0)
        return Refusal(kCannotRead({path, files::ReasonForError(-fd)}));
    struct stat status { };
    if (::fstat(fd, &status) != 0) {
        // errno is saved before close, which may change it.
        const int error = errno;
        ::close(fd);
        return Refusal(kCannotRead({path, files::ReasonForError(error)}));
    }
    // A negative st_size is taken as 0. The cap below is kMostBytes plus 16 MB, 2064 MB in all,
    // checked before anything is mapped.
    const auto size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    // A file larger than the channels it may hold, uncompressed, is not one.
    if (static_cast<std::int64_t>(size) > kMostBytes + (std::int64_t{1} << 24)) {
        ::close(fd);
        return Refusal(kTooMuchMemory({path, std::to_string(size >> 20), std::to_string(kMostBytes >> 20)}));
    }
    if (size == 0) {
        ::close(fd);
        // An empty file is not mapped, since mmap rejects a length of 0; ReadKfExrBytes then
        // refuses it as not OpenEXR.
        return ReadKfExrBytes({}, path);
    }
    // The descriptor is closed right after mapping, and the mapping stays valid without it.
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    const int error = errno;
    ::close(fd);
    if (mapped == MAP_FAILED)
        return Refusal(kCannotRead({path, files::ReasonForError(error)}));
    // The picture holds its own vectors and strings, so the mapping is released right after.
    ReadResult r = ReadKfExrBytes(std::span<const std::byte>(static_cast<const std::byte*>(mapped), size), path);
    ::munmap(mapped, size);
    return r;
}

std::string WriteKfExr(const std::string& path, const KfPicture& picture, files::FifoWithoutReader fifo)
{
    // The checks below require every vector either to match width × height or, for the optional
    // ones, to be empty, with dex and dey present or absent together.
    const std::size_t pixels = picture.pixels();
    const auto sized
        = [&](const std::vector<float>& v, bool optional) { return v.size() == pixels || (optional && v.empty()); };
    if (picture.width < 1 || picture.height < 1 || picture.escape.size() != pixels || !sized(picture.fraction, false)
        || !sized(picture.phase, true) || !sized(picture.dex, true) || !sized(picture.dey, true)
        || picture.dex.empty() != picture.dey.empty())
        return kNothingToWrite({path});
    try {
        // escape is not empty here because width and height are at least 1. Example: a limit of
        // 4294966271 plus 1024 reaches 4294967295, so N0 and N1 are used. A limit of 4294966270
        // keeps N, whose largest value is 4294967293.
        const std::uint32_t most = *std::max_element(picture.escape.begin(), picture.escape.end());
        // N = n - 1 + bias must stay below all-ones, which means inside.
        const bool pair = std::uint64_t{std::max(picture.iterations, most)} + kIterationsBias >= kAllOnes;

        Imf::Header header(picture.width, picture.height);
        header.compression() = Imf::ZIP_COMPRESSION;
        if (pair) {
            header.channels().insert("N0", Imf::Channel(Imf::UINT));
            header.channels().insert("N1", Imf::Channel(Imf::UINT));
        } else {
            header.channels().insert("N", Imf::Channel(Imf::UINT));
        }
        header.channels().insert("NF", Imf::Channel(Imf::FLOAT));
        if (!picture.phase.empty())
            header.channels().insert("T", Imf::Channel(Imf::FLOAT));
        if (!picture.dex.empty()) {
            header.channels().insert("DEX", Imf::Channel(Imf::FLOAT));
            header.channels().insert("DEY", Imf::Channel(Imf::FLOAT));
        }
        header.insert(kParametersName, Imf::StringAttribute(picture.parameters));
        // Up to INT_MAX the limit is an int; above it, a decimal string that WholeAttribute parses
        // back, so no value wraps.
        if (picture.iterations <= static_cast<std::uint32_t>(INT_MAX))
            header.insert("Iterations", Imf::IntAttribute(static_cast<int>(picture.iterations)));
        else
            header.insert("Iterations", Imf::StringAttribute(std::to_string(picture.iterations)));
        // The bias is fixed at kIterationsBias, so every N below is n - 1 + 1024.
        header.insert("IterationsBias", Imf::IntAttribute(static_cast<int>(kIterationsBias)));

        // N1 exists only for a pair. fraction is a copy, so inside pixels can be zeroed without
        // touching the picture.
        std::vector<std::uint32_t> low(pixels), high(pair ? pixels : 0);
        std::vector<float> fraction(picture.fraction);
        for (std::size_t i = 0; i < pixels; ++i) {
            const std::uint32_t n = picture.escape[i];
            // Escape 0, interior or not computed alike, is written as all ones, so it reads back
            // as interior.
            if (n == 0) {
                low[i] = kAllOnes;
                if (pair)
                    high[i] = kAllOnes;
                fraction[i] = 0.0f;
                continue;
            }
            // Example: n = 1 gives N = 1024. With a pair, n = 4294967295 gives 4294968318, split
            // into N1 = 1 and N0 = 1022.
            const std::uint64_t v = std::uint64_t{n} - 1 + kIterationsBias;
            low[i] = static_cast<std::uint32_t>(v);
            if (pair)
                high[i] = static_cast<std::uint32_t>(v >> 32);
        }

        // The header's default window starts at (0, 0), so firstRow 0 places row y at y × width.
        const Imath::Box2i window = header.dataWindow();
        Imf::FrameBuffer fb;
        AddSlice(fb, pair ? "N0" : "N", Imf::UINT, low.data(), window, 0);
        if (pair)
            AddSlice(fb, "N1", Imf::UINT, high.data(), window, 0);
        AddSlice(fb, "NF", Imf::FLOAT, fraction.data(), window, 0);
        if (!picture.phase.empty())
            AddSlice(fb, "T", Imf::FLOAT, const_cast<float*>(picture.phase.data()), window, 0);
        if (!picture.dex.empty()) {
            AddSlice(fb, "DEX", Imf::FLOAT, const_cast<float*>(picture.dex.data()), window, 0);
            AddSlice(fb, "DEY", Imf::FLOAT, const_cast<float*>(picture.dey.data()), window, 0);
        }
        MemoryOutput memory(path);
        {
            // The line offsets are written when the file is closed.
            Imf::OutputFile out(memory, header, DecodingThreads());
            out.setFrameBuffer(fb);
            // One call writes all height rows. Leaving the block destroys the file, which
            // completes memory's bytes before they are saved.
            out.writePixels(picture.height);
        }
        // A nonzero error number from saving becomes a message naming its reason.
        if (const int error = files::WriteOutputFile(path, memory.bytes(), fifo))
            return kCannotWriteBecause({path, files::ReasonForError(error)});
    } catch (...) {
        // Any exception, OpenEXR's or an allocation failure, gives the general message without a
        // reason.
        return kCannotWrite({path});
    }
    // An empty string means success.
    return {};
}

KfPicture PictureFromEscapes(const fractal::EscapeImage& image, std::uint32_t iterations, std::string parameters)
{
    KfPicture picture;
    picture.width = image.size.width;
    picture.height = image.size.height;
    picture.iterations = iterations;
    picture.escape.assign(image.counts.begin(), image.counts.end());
    // Fractions are taken only when there is one per count; otherwise all of them are 0.
    if (image.fractions.size() == image.counts.size())
        picture.fraction.assign(image.fractions.begin(), image.fractions.end());
    else
        picture.fraction.assign(image.counts.size(), 0.0f);
    // Keeps fraction at 0 wherever escape is 0, whatever the image held there.
    for (std::size_t i = 0; i < picture.escape.size(); ++i)
        if (picture.escape[i] == 0)
            picture.fraction[i] = 0.0f;
    picture.parameters = std::move(parameters);
    return picture;
}

} // namespace sfumatrix::exr
