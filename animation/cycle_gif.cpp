#include "cycle_gif.h"

#include "coloring.h"
#include "core_text.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace sfumatrix::animation {

namespace {

// giflib's reason is its own English, which no core text matches, so it
// stays as it is; "sconosciuto" is translated in turn.
const i18n::CorePattern kLibraryError{"animation", QT_TRANSLATE_NOOP("animation", "errore della libreria GIF (%1)")};

using Sink = std::function<bool(std::span<const std::uint8_t>)>;

// giflib's output function: a short count tells it the write failed.
int ToSink(GifFileType* gif, const GifByteType* data, int length)
{
    const auto& sink = *static_cast<const Sink*>(gif->UserData);
    return sink(std::span<const std::uint8_t>(data, static_cast<std::size_t>(length))) ? length : 0;
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};
using GifWriter = std::unique_ptr<GifFileType, GifCloser>;

struct ColorMapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColorTable = std::unique_ptr<ColorMapObject, ColorMapFreer>;

ColorTable TableAt(const MapTableType& map, int offset)
{
    ColorTable table(GifMakeMapObject(kMapEntries, nullptr));
    if (!table)
        return table;
    const std::array<fractal::Rgb32, kMapEntries> colors = fractal::ColorsByIndex(map, offset);
    for (int i = 0; i < kMapEntries; ++i) {
        const fractal::Rgb32 c = colors[static_cast<std::size_t>(i)];
        table->Colors[i] = {static_cast<GifByteType>(c >> 16 & 0xFF), static_cast<GifByteType>(c >> 8 & 0xFF),
                            static_cast<GifByteType>(c & 0xFF)};
    }
    return table;
}

std::string Reason(int error)
{
    const char* text = GifErrorString(error);
    return kLibraryError({text != nullptr ? text : QT_TRANSLATE_NOOP("animation", "sconosciuto")});
}

// "Loop for ever": the NETSCAPE2.0 application extension with a count of 0.
bool PutLoopForever(GifFileType* gif)
{
    static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kLoops[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof kApplication, kApplication) == GIF_OK
        && EGifPutExtensionBlock(gif, sizeof kLoops, kLoops) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutDelay(GifFileType* gif, int centiseconds)
{
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = centiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType block[4];
    const std::size_t length = EGifGCBToExtension(&control, block);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block) == GIF_OK;
}

} // namespace

std::string WriteCycleGif(const fractal::EscapeImage& image, const MapTableType& map, const CycleGifOptions& options,
                          const std::function<bool(std::span<const std::uint8_t>)>& sink,
                          const std::function<bool(int framesDone)>& progress)
{
    const int width = image.size.width;
    const int height = image.size.height;
    if (width < 1 || height < 1 || width > 65535 || height > 65535)
        return QT_TRANSLATE_NOOP("animation", "la dimensione dell'immagine non è ammessa in un GIF");
    const int frames = std::clamp(options.frames, kFewestCycleFrames, kMostCycleFrames);
    const int delay = std::clamp(options.delayCentiseconds, kShortestFrameDelay, kLongestFrameDelay);

    int error = 0;
    GifWriter gif(EGifOpen(const_cast<Sink*>(&sink), ToSink, &error));
    if (!gif)
        return Reason(error);
    EGifSetGifVersion(gif.get(), true); // GIF89a: delays and the loop
    const auto fail = [&] { return Reason(gif->Error); };
    const ColorTable first = TableAt(map, FrameOffset(options.startOffset, 0, frames, options.direction));
    if (!first || EGifPutScreenDesc(gif.get(), width, height, 8, 0, first.get()) != GIF_OK)
        return fail();
    if (frames > 1 && !PutLoopForever(gif.get()))
        return fail();

    // The indices are the same in every frame.
    std::vector<GifByteType> indices(static_cast<std::size_t>(image.size.pixels()));
    std::transform(image.counts.begin(), image.counts.begin() + static_cast<std::ptrdiff_t>(indices.size()),
                   indices.begin(), [](std::uint32_t n) { return static_cast<GifByteType>(n & 0xFF); });
    for (int frame = 0; frame < frames; ++frame) {
        const ColorTable table = TableAt(map, FrameOffset(options.startOffset, frame, frames, options.direction));
        if (!table || !PutDelay(gif.get(), delay)
            || EGifPutImageDesc(gif.get(), 0, 0, width, height, false, frame == 0 ? nullptr : table.get()) != GIF_OK)
            return fail();
        for (int y = 0; y < height; ++y)
            if (EGifPutLine(gif.get(), indices.data() + static_cast<std::size_t>(y) * width, width) != GIF_OK)
                return fail();
        if (progress && !progress(frame + 1))
            return QT_TRANSLATE_NOOP("animation", "interrotto");
    }
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &error) != GIF_OK)
        return Reason(error);
    return {};
}

GifBytes EncodeCycleGif(const fractal::EscapeImage& image, const MapTableType& map, const CycleGifOptions& options,
                        const std::function<bool(int framesDone)>& progress)
{
    GifBytes out;
    const auto append = [&out](std::span<const std::uint8_t> piece) {
        out.bytes.insert(out.bytes.end(), piece.begin(), piece.end());
        return true;
    };
    // The stop is noted where it is asked for, not read back from the text.
    const auto noteStop = [&](int framesDone) {
        if (progress(framesDone))
            return true;
        out.cancelled = true;
        return false;
    };
    out.failure = WriteCycleGif(image, map, options, append,
                                progress ? std::function<bool(int)>(noteStop) : std::function<bool(int)>());
    if (!out.failure.empty())
        out.bytes.clear();
    return out;
}

} // namespace sfumatrix::animation
