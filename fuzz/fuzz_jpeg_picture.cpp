// Decoding a JPEG picture for from-image: a picture or a refusal, never both
// or neither; a picture's bytes match its size, which stays within the pixels
// allowed; a line across it gives a map of bytes.

#include "fuzz_picture_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    sfumatrix::fuzzing::CheckPictureDecoding("fuzz_jpeg_picture", data, size, sfumatrix::pictures::ReadJpegPicture);
    return 0;
}
