#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sfumatrix::test {

// A picture to encode for the JPEG reader's tests, at quality 100 with no
// subsampling, so 8x8 blocks of one colour come back as they went in.
struct JpegPicture {
    int width = 8;
    int height = 8;
    int components = 3; // 1 grey, 3 RGB, 4 CMYK (with Adobe's marker: inks stored inverted)
    bool progressive = false;
    std::function<std::uint8_t(int x, int y, int component)> sample;
};

// The picture as JPEG bytes, written by libjpeg.
std::string EncodeJpeg(const JpegPicture& picture);

} // namespace sfumatrix::test
