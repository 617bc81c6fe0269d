#pragma once

#include "language_choice.h"

namespace sfumatrix {

class Platform;

// The language chosen in Strumenti → Lingua, kept in the settings by its name
// ("auto", "it", "en"); Automatica when none was chosen or the name is unknown.
i18n::LanguageSetting ReadLanguageSetting(const Platform& platform);
void WriteLanguageSetting(Platform& platform, i18n::LanguageSetting setting);

} // namespace sfumatrix
