#include "map_line_splitter.h"

namespace sfumatrix {

std::string NotTextReason(std::int64_t lineNumber)
{
    return "La riga " + std::to_string(lineNumber)
        + " contiene caratteri di controllo: il file non è un file di testo (forse è binario o "
          "in formato UTF-16).";
}

} // namespace sfumatrix
