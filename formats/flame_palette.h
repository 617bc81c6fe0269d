#pragma once

#include "named_gradient.h"
#include "positioned_keys.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sfumatrix::formats {

// Flame files of flam3 and the flame editors (.flame, .flam3, .xml): one or
// more <flame> elements, with or without a root element around them. Each
// flame gives one gradient, named by its name attribute ("Flame N", N counted
// from 1, without one), its colours from the first of:
//   <palette count="256" format="RGB">0A0B0C...</palette>   (or RGBA)
//     256 colours in hex digits, whitespace anywhere, entry k colour k; the
//     alpha byte of RGBA is skipped;
//   <color index="0" rgb="255 128 0"/> ...
//     indices 0..255; the missing ones filled linearly between the nearest
//     given neighbours, round the end of the table back to its start;
//     fractions rounded half up, values clamped to 0..255;
//   palette="N" hue="0.25" on the flame itself
//     palette N of flam3's collection (flam3-palettes.xml), its hue turned
//     in HSV by that fraction of a full turn; refused when the collection
//     cannot be found.
// flam3's collection itself reads too: every <palette number="N" name="..."
// data="00RRGGBB..."/> (256 groups of 8 hex digits) outside a flame is a
// gradient named "N name".
bool LooksLikeFlame(std::string_view bytes);

// The collection's bytes, or nullopt when it is not to be found.
using FlamePaletteLibrary = std::function<std::optional<std::string>()>;

inline constexpr std::string_view kFlamePaletteLibraryName = "flam3-palettes.xml";

// Where the collection may be for a flame file, in the order to try: beside
// the file, then where flam3's palettes are installed on Debian.
std::vector<std::filesystem::path> FlamePaletteLibraryPlaces(const std::filesystem::path& flameFile);

// The collection found first in FlamePaletteLibraryPlaces of the flame file
// at `path` (without a path, only the installed one); a file over
// kMaxImportBytes is passed over.
FlamePaletteLibrary FlamePaletteLibraryFor(std::string_view path);

// Every gradient of the file, or the refusal of the whole file. `library` is
// asked at most once, and only for a flame that names a collection palette.
GradientsResult ReadFlame(std::string_view bytes, const FlamePaletteLibrary& library = {});

// A flame file with one flame named `name` holding all 256 entries as an RGB
// hex palette, 8 colours a line. The keys are not needed: the entries say it all.
std::string FlameText(const MapTableType& map, std::span<const PositionedKey> keys, std::string_view name);

} // namespace sfumatrix::formats
