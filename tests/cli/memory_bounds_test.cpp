// Tests that hostile inputs keep the tool within a memory bound: a PNG chunk declaring gigabytes, a large text chunk,
// a flood of empty lines in a .cpt.

#include "png_fixture.h"
#include "tool_runner.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

// Enough for any of these runs as the tool should make it; far below what a
// declared chunk or a line per string would take.
constexpr std::size_t kMemoryMegabytes = 512;

std::string BigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A valid 1 x 1 PNG with `chunk` put right after its header.
std::string PngWith(const std::string& chunk)
{
    PngPicture picture{1, 1, PNG_COLOR_TYPE_RGB, 8, false, {}, {}};
    picture.sample = [](std::uint32_t, std::uint32_t, int) -> std::uint16_t { return 120; };
    std::string png = EncodePng(picture);
    const std::size_t afterHeader = 8 + 25;
    return png.insert(afterHeader, chunk);
}

// 44 bytes: the signature, the header, and an ancillary chunk that declares
// almost 2 GB and ends three bytes in.
std::string ChunkBomb(const char* type)
{
    const std::string png = PngWith("");
    return png.substr(0, 8 + 25) + BigEndian(0x7FFFFFF0) + type + std::string("a\0b", 3);
}

// The three numbers of a .map line.
std::vector<int> Rgb(const std::string& line)
{
    std::istringstream in(line);
    std::vector<int> rgb(3, -1);
    in >> rgb[0] >> rgb[1] >> rgb[2];
    return rgb;
}

TEST(MemoryBounds, AChunkThatDeclaresGigabytesIsNotAllocated)
{
    // Room for the 2 GB the chunk declares: libpng gives up a chunk it cannot
    // allocate with no more than a warning, so under a tighter limit taking it
    // would not show. It shows in the peak.
    const std::size_t roomForTheBomb = 3072;
    ScratchFolder folder;
    for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT"}) {
        SCOPED_TRACE(type);
        const std::string bomb = ChunkBomb(type);
        ASSERT_EQ(bomb.size(), 44u);
        const std::string path = folder.write("bomba.png", bomb);
        const std::vector<std::vector<std::string>> runs = {
            {"convert", path, "-o", "out.map"},
            {"from-image", "--dominant", "2", path, "-o", "out.map"},
            {"index", folder.path().string()},
        };
        for (const std::vector<std::string>& args : runs) {
            SCOPED_TRACE(args.front());
            const ToolRun run = RunToolWithinMemory(args, roomForTheBomb, folder.path());
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_LT(run.peakKilobytes, 64 * 1024);
            const std::vector<std::string> lines = run.errLines();
            ASSERT_EQ(lines.size(), 1u) << run.err;
            EXPECT_EQ(lines[0].rfind("sfumatrix-map: " + path + ": ", 0), 0u) << lines[0];
            EXPECT_EQ(folder.entries(), std::vector<std::string>{"bomba.png"});
        }
    }
}

TEST(MemoryBounds, ALargeTextChunkIsSkippedNotHeld)
{
    // 128 MiB of text that is really there: read through, never kept. The
    // file is written piece by piece, so that this process stays small (the
    // child's peak counts it until the tool starts).
    ScratchFolder folder;
    const std::string path = (folder.path() / "commentata.png").string();
    {
        const std::string png = PngWith("");
        std::ofstream out(path, std::ios::binary);
        out << png.substr(0, 8 + 25);
        const std::string keyword("tEXtComment\0", 12);
        const std::string piece(1u << 20, 'x');
        const std::uint32_t length = 8 + 128 * piece.size();
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(keyword.data()), keyword.size());
        out << BigEndian(length) << keyword;
        for (int i = 0; i < 128; ++i) {
            out << piece;
            crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.data()), piece.size());
        }
        out << BigEndian(static_cast<std::uint32_t>(crc)) << png.substr(8 + 25);
    }
    const ToolRun run = RunTool({"from-image", "--line", "0,0,0,0", path, "-o", "out.map"}, {}, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Rgb(SplitLines(ReadFile(folder.path() / "out.map")).front()), (std::vector{120, 120, 120}));
    EXPECT_LT(run.peakKilobytes, 64 * 1024);
}

TEST(MemoryBounds, AFloodOfEmptyLinesInACptTakesNoMemoryPerLine)
{
    ScratchFolder folder;
    const std::string path = (folder.path() / "diluvio.cpt").string();
    {
        std::ofstream out(path, std::ios::binary);
        const std::string blank(1u << 20, '\n');
        for (int i = 0; i < 60; ++i)
            out << blank;
        out << "0 0/0/0 255 255/255/255\n";
    }
    const ToolRun run = RunToolWithinMemory({"convert", path, "-o", "out.map"}, kMemoryMegabytes, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> map = SplitLines(ReadFile(folder.path() / "out.map"));
    ASSERT_GE(map.size(), 256u);
    EXPECT_EQ(Rgb(map[0]), (std::vector{0, 0, 0}));
    EXPECT_EQ(Rgb(map[255]), (std::vector{255, 255, 255}));
}

} // namespace
} // namespace sfumatrix::test
