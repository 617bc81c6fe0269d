#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace sfumatrix {

// One gradient of a file, as the chooser shows it: its name and its colours
// (256 of them, each 0x00BBGGRR).
struct GradientChoice {
    QString name;
    std::vector<std::uint32_t> colors;
};

} // namespace sfumatrix
