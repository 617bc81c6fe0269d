#include "imported_palette.h"

#include "core_text.h"

namespace sfumatrix::formats {

namespace {

const i18n::CorePattern kRefusal{
    "formats", QT_TRANSLATE_NOOP("formats", "Non è possibile importare il file %1.\n%2"), {1}};

} // namespace

std::string ImportRefusalMessage(std::string_view fileName, const ImportFailure& failure)
{
    return kRefusal({fileName, failure.reason});
}

} // namespace sfumatrix::formats
