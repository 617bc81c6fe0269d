// The colour cycle as a GIF: each frame's colours, limits, stopping, streaming and refusal.

#include "cycle_gif.h"

#include "coloring.h"

#include <gif_lib.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace sfumatrix::animation {
namespace {

// Counts 0..300 and beyond, so that indices wrap and the inside shows.
fractal::EscapeImage Counts(int width, int height)
{
    fractal::EscapeImage image({width, height});
    // Multiplying the index by 37 scatters the counts over neighbouring pixels and the modulus
    // keeps them in 0..300: pixel 1 gets 37, pixel 9 gets 333 % 301 = 32.
    for (std::size_t i = 0; i < image.counts.size(); ++i) {
        image.counts[i] = static_cast<std::uint32_t>(i * 37 % 301);
        // Every pixel gets the same fraction; the expected colours below are made with the plain
        // colouring, so a GIF that blended by fraction would fail the pixel check.
        image.fractions[i] = 0.5f;
    }
    return image;
}

MapTableType Map()
{
    MapTableType map;
    // Entries are indexed 1..kMapEntries; entry e gets red e-1, green 255 - 7e mod 256, blue 3e
    // mod 256, so entry 2 is (1, 241, 6).
    for (int entry = 1; entry <= kMapEntries; ++entry)
        map.at(entry) = {static_cast<std::int16_t>(entry - 1), static_cast<std::int16_t>(255 - (entry * 7) % 256),
                         static_cast<std::int16_t>(entry * 3 % 256)};
    map.at(9) = {400, 12, 300}; // above 255 paints as 255
    return map;
}

// Cursor over a byte vector for giflib's input callback; bytes is not owned and must stay alive
// while the GIF is decoded.
struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// giflib input function: it copies at most length bytes from the cursor and returns fewer at the
// end, so with 10 bytes left and 256 asked it copies 10 and returns 10.
int ReadBytes(GifFileType* gif, GifByteType* into, int length)
{
    auto* reader = static_cast<Reader*>(gif->UserData);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length), reader->bytes->size() - reader->at);
    std::memcpy(into, reader->bytes->data() + reader->at, n);
    reader->at += n;
    return static_cast<int>(n);
}

// Deleter that closes a decoded file through DGifCloseFile; the close error code is dropped.
struct Closer {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using Decoded = std::unique_ptr<GifFileType, Closer>;

// The reader is taken by reference because giflib keeps its address as UserData and reads through
// it during DGifSlurp; callers declare it before the Decoded handle so it outlives it. Returns
// null if opening or slurping fails.
Decoded Slurp(const std::vector<std::uint8_t>& bytes, Reader& reader)
{
    reader.bytes = &bytes;
    int error = 0;
    Decoded gif(DGifOpen(&reader, ReadBytes, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK)
        return nullptr;
    return gif;
}

// Looks through the first frame's extensions for the 11-byte "NETSCAPE2.0" application block and
// checks the block after it is the 3-byte sub-block 1 with loop count 0, which means loop without
// end; only the first such block decides.
bool LoopsForever(const SavedImage& first)
{
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = first.ExtensionBlocks[i];
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
            && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0)
            return data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
    }
    return false;
}

TEST(CycleGif, EveryFrameShowsThePlainColoursOfItsRotation)
{
    struct Case {
        CycleGifOptions options;
        bool smooth; // the GIF shows plain entries either way
    };
    // A full table of 256 frames, a backward run of 5 with a start offset, and a single frame,
    // which must carry no loop block.
    const Case cases[] = {
        {{256, 4, 0, CycleDirection::Forward}, false},
        {{5, 7, 30, CycleDirection::Backward}, true},
        {{1, 100, 255, CycleDirection::Forward}, false},
    };
    const fractal::EscapeImage counts = Counts(13, 7);
    const MapTableType map = Map();
    for (const Case& c : cases) {
        // The callback keeps the last count it was given and returns true to go on, so after
        // encoding it must equal the frame count.
        int progressed = 0;
        const GifBytes gifBytes = EncodeCycleGif(counts, map, c.options, [&](int done) {
            progressed = done;
            return true;
        });
        ASSERT_EQ(gifBytes.failure, "");
        EXPECT_EQ(progressed, c.options.frames);
        Reader reader;
        const Decoded gif = Slurp(gifBytes.bytes, reader);
        ASSERT_NE(gif, nullptr);
        EXPECT_EQ(gif->SWidth, 13);
        EXPECT_EQ(gif->SHeight, 7);
        ASSERT_EQ(gif->ImageCount, c.options.frames);
        // The endless-loop block is expected only when there is more than one frame.
        EXPECT_EQ(LoopsForever(gif->SavedImages[0]), c.options.frames > 1);
        for (int frame = 0; frame < gif->ImageCount; ++frame) {
            const SavedImage& image = gif->SavedImages[frame];
            GraphicsControlBlock control{};
            ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), frame, &control), GIF_OK);
            EXPECT_EQ(control.DelayTime, c.options.delayCentiseconds);
            // A frame may carry its own colour table; otherwise the screen's global table applies.
            const ColorMapObject* table = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
            ASSERT_NE(table, nullptr);
            // The expected colours come from ColorImage at the same offset the encoder should use
            // for this frame, so the GIF is held to the still-image colouring rather than to a
            // fixed table.
            const int offset = FrameOffset(c.options.startOffset, frame, c.options.frames, c.options.direction);
            std::vector<fractal::Rgb32> expected(counts.counts.size());
            fractal::ColorImage(counts, map, {false, offset}, expected);
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const GifColorType color = table->Colors[image.RasterBits[i]];
                // Rebuilds an Rgb32 with alpha 0xFF in the top byte and red, green, blue below, so
                // entry 2's (1, 241, 6) becomes 0xFF01F106.
                const fractal::Rgb32 shown = 0xFF000000u | color.Red << 16 | color.Green << 8 | color.Blue;
                ASSERT_EQ(shown, expected[i]) << "frame " << frame << " pixel " << i;
            }
        }
    }
}

TEST(CycleGif, OutOfRangeChoicesAreKeptWithinTheirLimits)
{
    // 1000 frames and a delay of 0 are both out of range; the GIF must hold kMostCycleFrames
    // frames and use kShortestFrameDelay.
    const GifBytes gifBytes = EncodeCycleGif(Counts(3, 2), Map(), {1000, 0, 0, CycleDirection::Forward});
    ASSERT_EQ(gifBytes.failure, "");
    Reader reader;
    const Decoded gif = Slurp(gifBytes.bytes, reader);
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->ImageCount, kMostCycleFrames);
    GraphicsControlBlock control{};
    ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), 0, &control), GIF_OK);
    EXPECT_EQ(control.DelayTime, kShortestFrameDelay);
}

TEST(CycleGif, StoppedWorkLeavesNothing)
{
    // The callback returns false when done reaches 3, which stops the work: the result names
    // "interrotto", is marked cancelled and holds no bytes.
    const GifBytes gifBytes
        = EncodeCycleGif(Counts(3, 2), Map(), {8, 4, 0, CycleDirection::Forward}, [](int done) { return done < 3; });
    EXPECT_EQ(gifBytes.failure, "interrotto");
    EXPECT_TRUE(gifBytes.cancelled);
    EXPECT_TRUE(gifBytes.bytes.empty());
}

TEST(CycleGif, FramesReachTheSinkAsTheyAreMade)
{
    const CycleGifOptions options{8, 4, 0, CycleDirection::Forward};
    std::vector<std::uint8_t> streamed;
    std::vector<std::size_t> sentByFrame;
    const auto sink = [&](std::span<const std::uint8_t> piece) {
        streamed.insert(streamed.end(), piece.begin(), piece.end());
        return true;
    };
    // Called after each frame, it records how many bytes the sink has received so far.
    const std::string failure = WriteCycleGif(Counts(64, 64), Map(), options, sink, [&](int) {
        sentByFrame.push_back(streamed.size());
        return true;
    });
    ASSERT_EQ(failure, "");
    ASSERT_EQ(sentByFrame.size(), 8u);
    // Each frame is out before the next is made: nothing waits for the end.
    for (std::size_t k = 1; k < sentByFrame.size(); ++k)
        EXPECT_GT(sentByFrame[k], sentByFrame[k - 1]) << k;
    // For a 64×64 image the first frame alone must already have sent over 2048 bytes, more than a
    // header, so its pixel data went out before the second frame.
    EXPECT_GT(sentByFrame.front(), 64u * 64u / 2);
    // Streaming must give byte for byte what EncodeCycleGif returns.
    EXPECT_EQ(streamed, EncodeCycleGif(Counts(64, 64), Map(), options).bytes);

    int pieces = 0;
    // The sink accepts two pieces and refuses the third; WriteCycleGif must then report a failure.
    const std::string refused
        = WriteCycleGif(Counts(64, 64), Map(), options, [&](std::span<const std::uint8_t>) { return ++pieces < 3; });
    EXPECT_NE(refused, "");
}

TEST(CycleGif, AnEmptyImageIsRefused)
{
    // A 0×0 image with default options must give a failure and no bytes.
    const GifBytes gifBytes = EncodeCycleGif(fractal::EscapeImage({0, 0}), Map(), {});
    EXPECT_NE(gifBytes.failure, "");
    EXPECT_TRUE(gifBytes.bytes.empty());
}

} // namespace
} // namespace sfumatrix::animation
