#include "imported_palette.h"

#include "map_generation.h"

namespace sfumatrix::formats {

MapTableType ImportedPalette::resultingMap() const
{
    if (kind == Kind::Map)
        return map;
    return GenerateMap(keys).map;
}

ImportResult ImportResult::Success(ImportedPalette palette)
{
    ImportResult result;
    result.palette = std::move(palette);
    return result;
}

ImportResult ImportResult::Refusal(std::int64_t lineNumber, std::string reason)
{
    ImportResult result;
    result.failure = ImportFailure{lineNumber, std::move(reason)};
    return result;
}

std::string ImportRefusalMessage(std::string_view fileName, const ImportFailure& failure)
{
    return "Non è possibile importare il file " + std::string(fileName) + ".\n" + failure.reason;
}

} // namespace sfumatrix::formats
