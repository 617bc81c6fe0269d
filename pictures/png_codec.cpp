// PNG reading and writing over libpng: error plumbing, limits and settings.
#include "png_codec.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>

namespace sfumatrix::pictures {

namespace {

constexpr std::size_t kSignatureSize = 8;

// What libpng said when it gave up, in a plain buffer: the error callback
// ends in a longjmp, and must neither allocate nor throw on its way there.
struct Problem {
    char message[200] = {};
    bool failed = false;
};

[[noreturn]] void OnError(png_structp png, png_const_charp message)
{
    auto* problem = static_cast<Problem*>(png_get_error_ptr(png));
    problem->failed = true;
    std::strncpy(problem->message, message != nullptr ? message : "", sizeof problem->message - 1);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

} // namespace

bool LooksLikePng(std::string_view bytes)
{
    const auto* data = reinterpret_cast<png_const_bytep>(bytes.data());
    return bytes.size() >= kSignatureSize && png_sig_cmp(data, 0, kSignatureSize) == 0;
}

// Reading ------------------------------------------------------------------

struct PngReader::Png {
    png_structp read = nullptr;
    png_infop info = nullptr;
    Problem problem;
    std::string failure;
    // From memory: the bytes and how far they are read.
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    std::FILE* file = nullptr;
    png_uint_32 mostWidth = 0;
    png_uint_32 mostHeight = 0;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int passes = 1;

    ~Png() { png_destroy_read_struct(&read, &info, nullptr); }

    static void FromMemory(png_structp png, png_bytep out, png_size_t count)
    {
        auto* self = static_cast<Png*>(png_get_io_ptr(png));
        if (count > self->size - self->at)
            png_error(png, "truncated");
        std::memcpy(out, self->data + self->at, count);
        self->at += count;
    }

    // False, with libpng's reason, once something has failed.
    bool fine()
    {
        if (problem.failed && failure.empty())
            failure = problem.message;
        return !problem.failed && read != nullptr;
    }
};

namespace {

// Each step below has its own setjmp and keeps no C++ object alive across a
// libpng call.
bool Create(PngReader::Png& png)
{
    png.read = png_create_read_struct(PNG_LIBPNG_VER_STRING, &png.problem, OnError, OnWarning);
    if (png.read == nullptr)
        return false;
    png.info = png_create_info_struct(png.read);
    if (png.info == nullptr) {
        png_destroy_read_struct(&png.read, nullptr, nullptr);
        return false;
    }
    return true;
}

bool ReadInfo(PngReader::Png& png)
{
    if (setjmp(png_jmpbuf(png.read)))
        return false;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // Mutated inputs rarely keep their checksums right; check what lies past them.
    png_set_crc_action(png.read, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#endif
    png_set_user_limits(png.read, png.mostWidth, png.mostHeight);
    png_set_chunk_malloc_max(png.read, 8u << 20);
    // Every ancillary chunk but tRNS is skipped in small steps without being
    // kept: libpng only warns of one longer than the limit above, and would
    // allocate a text or sPLT chunk whole first.
    png_set_keep_unknown_chunks(png.read, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    if (png.file != nullptr)
        png_init_io(png.read, png.file);
    else
        png_set_read_fn(png.read, &png, PngReader::Png::FromMemory);
    png_read_info(png.read, png.info);
    png.width = png_get_image_width(png.read, png.info);
    png.height = png_get_image_height(png.read, png.info);
    return true;
}

bool AskRgb(PngReader::Png& png)
{
    if (setjmp(png_jmpbuf(png.read)))
        return false;
    const int colourType = png_get_color_type(png.read, png.info);
    const int depth = png_get_bit_depth(png.read, png.info);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png.read);
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png.read);
    if (depth == 16)
        png_set_scale_16(png.read);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png.read);
    // Transparency is not part of a colour: drop alpha channels and the tRNS
    // chunk alike.
    png_set_strip_alpha(png.read);
    png.passes = png_set_interlace_handling(png.read);
    png_read_update_info(png.read, png.info);
    if (png_get_rowbytes(png.read, png.info) != static_cast<png_size_t>(png.width) * 3)
        png_error(png.read, "unexpected row size");
    return true;
}

bool ReadRow(png_structp read, png_bytep row)
{
    if (setjmp(png_jmpbuf(read)))
        return false;
    png_read_row(read, row, nullptr);
    return true;
}

} // namespace

PngReader::PngReader(std::string_view bytes, std::uint32_t mostWidth, std::uint32_t mostHeight)
    : png_(std::make_unique<Png>())
{
    png_->data = reinterpret_cast<const unsigned char*>(bytes.data());
    png_->size = bytes.size();
    png_->mostWidth = mostWidth;
    png_->mostHeight = mostHeight;
    Create(*png_);
}

PngReader::PngReader(std::FILE* file, std::uint32_t mostWidth, std::uint32_t mostHeight)
    : png_(std::make_unique<Png>())
{
    png_->file = file;
    png_->mostWidth = mostWidth;
    png_->mostHeight = mostHeight;
    Create(*png_);
}

PngReader::~PngReader() = default;

bool PngReader::readHeader() { return png_->fine() && ReadInfo(*png_) && png_->fine(); }

std::uint32_t PngReader::width() const { return png_->width; }

std::uint32_t PngReader::height() const { return png_->height; }

bool PngReader::startRgbRows() { return png_->fine() && AskRgb(*png_) && png_->fine(); }

int PngReader::passes() const { return png_->passes; }

bool PngReader::readRow(std::uint8_t* row) { return png_->fine() && ReadRow(png_->read, row) && png_->fine(); }

const std::string& PngReader::failure() const
{
    png_->fine();
    return png_->failure;
}

// Writing ------------------------------------------------------------------

struct PngWriter::Png {
    png_structp write = nullptr;
    png_infop info = nullptr;
    Problem problem;
    std::string failure;
    std::string bytes;

    ~Png() { png_destroy_write_struct(&write, &info); }

    static void Append(png_structp png, png_bytep data, png_size_t length)
    {
        static_cast<Png*>(png_get_io_ptr(png))->bytes.append(reinterpret_cast<const char*>(data), length);
    }
    static void Flush(png_structp) {}

    bool fine()
    {
        if (problem.failed && failure.empty())
            failure = problem.message;
        return !problem.failed && info != nullptr;
    }
};

namespace {

bool Start(png_structp write, png_infop info, const PngLayout& layout)
{
    if (setjmp(png_jmpbuf(write)))
        return false;
    const bool indexed = !layout.palette.empty();
    png_set_IHDR(write, info, layout.width, layout.height, 8, indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed) {
        png_color colors[256];
        for (std::size_t i = 0; i < layout.palette.size() && i < 256; ++i)
            colors[i] = {static_cast<png_byte>(layout.palette[i] >> 16), static_cast<png_byte>(layout.palette[i] >> 8),
                         static_cast<png_byte>(layout.palette[i])};
        png_set_PLTE(write, info, colors, static_cast<int>(layout.palette.size()));
        if (layout.fast)
            png_set_compression_strategy(write, Z_RLE);
    }
    if (layout.fast) {
        png_set_compression_level(write, 1);
        png_set_filter(write, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_buffer_size(write, 64 * 1024);
    }
    png_write_info(write, info);
    return true;
}

bool WriteRow(png_structp write, png_const_bytep row)
{
    if (setjmp(png_jmpbuf(write)))
        return false;
    png_write_row(write, row);
    return true;
}

bool End(png_structp write, png_infop info)
{
    if (setjmp(png_jmpbuf(write)))
        return false;
    png_write_end(write, info);
    return true;
}

} // namespace

PngWriter::PngWriter(const PngLayout& layout) : png_(std::make_unique<Png>())
{
    Png& png = *png_;
    png.write = png_create_write_struct(PNG_LIBPNG_VER_STRING, &png.problem, OnError, OnWarning);
    png.info = png.write != nullptr ? png_create_info_struct(png.write) : nullptr;
    if (png.info == nullptr)
        return;
    png.bytes.reserve(layout.expectedBytes);
    png_set_write_fn(png.write, &png, Png::Append, Png::Flush);
    Start(png.write, png.info, layout);
}

PngWriter::~PngWriter() = default;

bool PngWriter::started() const { return png_->info != nullptr; }

void PngWriter::writeRow(const std::uint8_t* row)
{
    if (png_->fine())
        WriteRow(png_->write, row);
}

bool PngWriter::finish() { return png_->fine() && End(png_->write, png_->info) && png_->fine(); }

std::string PngWriter::takeBytes() { return std::move(png_->bytes); }

const std::string& PngWriter::failure() const
{
    png_->fine();
    return png_->failure;
}

} // namespace sfumatrix::pictures
