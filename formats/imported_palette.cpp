#include "imported_palette.h"

namespace sfumatrix::formats {

std::string ImportRefusalMessage(std::string_view fileName, const ImportFailure& failure)
{
    return "Non è possibile importare il file " + std::string(fileName) + ".\n" + failure.reason;
}

} // namespace sfumatrix::formats
