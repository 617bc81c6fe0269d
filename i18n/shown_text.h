#pragma once

#include <string>
#include <string_view>

namespace sfumatrix::i18n {

// Text that came from a file (a gradient's name, a word quoted in a refusal),
// made safe to show on a terminal, in a log or in a window: control
// characters (C0, DEL, C1) and bytes that are not valid UTF-8 become "\xHH",
// one per byte, so a hostile file can neither move the cursor nor hide what it
// holds. Valid UTF-8 otherwise passes unchanged. A backslash stays as it is, so
// that showing shown text changes nothing (a reason quoted inside a reason is
// escaped once). For display only: bytes written to data files stay raw.
std::string ShownText(std::string_view bytes);

// Whether ShownText would leave `bytes` unchanged.
bool IsShownAsIs(std::string_view bytes);

} // namespace sfumatrix::i18n
