/*
 * Builds the translated message shown when reading stops on a control byte, filling in the number
 * of the line that held it.
 */
#include "map_line_splitter.h"

#include "core_text.h"

namespace sfumatrix {

namespace {

const i18n::CorePattern kNotText{
    "palette", QT_TRANSLATE_NOOP("palette", "La riga %1 contiene caratteri di controllo: il file non è un file di "
                                            "testo (forse è binario o in formato UTF-16).")};

} // namespace

std::string NotTextReason(std::int64_t lineNumber) { return kNotText({std::to_string(lineNumber)}); }

} // namespace sfumatrix
