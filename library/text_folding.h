#pragma once

#include <string>
#include <string_view>

namespace sfumatrix::library {

// The text in lower case for comparing without regard to case: ASCII A-Z,
// and the capitals of Latin-1 in UTF-8 (À-Þ but ×, that is C3 80-9E) to
// their small letters (C3 A0-BE). Every other byte stays as it is.
std::string FoldedCase(std::string_view text);

} // namespace sfumatrix::library
