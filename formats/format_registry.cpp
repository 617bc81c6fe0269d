#include "format_registry.h"

#include "core_text.h"

#include "flame_palette.h"
#include "gimp_gradient.h"
#include "gimp_palette.h"
#include "gmt_palette.h"
#include "kalles_fraktaler.h"
#include "mandelbulber.h"
#include "map_format.h"
#include "photoshop_gradient.h"
#include "png_strip.h"
#include "svg_gradient.h"
#include "text_scan.h"
#include "ultra_fractal.h"

#include <algorithm>
#include <iterator>
#include <new>

#include <sys/resource.h>

namespace sfumatrix::formats {

namespace {

const i18n::CorePattern kTooLargeToImport{
    "formats", QT_TRANSLATE_NOOP("formats", "Il file è troppo grande: si importano file fino a %1 MB.")};
const i18n::CorePattern kUnrecognised{
    "formats",
    QT_TRANSLATE_NOOP(
        "formats",
        "Il formato del file non si riconosce: né il contenuto né l'estensione (%1) indicano un formato noto.")};
const i18n::CorePattern kOutOfMemoryWithin{
    "formats",
    QT_TRANSLATE_NOOP("formats",
                      "Memoria insufficiente per leggere il file: il programma può usarne al massimo %1 MB.")};
const i18n::CorePattern kOutOfMemory{
    "formats", QT_TRANSLATE_NOOP("formats", "Memoria insufficiente per leggere il file.")};
const i18n::CorePattern kLastOfList{"formats", QT_TRANSLATE_NOOP("formats", "%1 o %2"), {1, 2}};

GradientsResult ReadFlameAlone(std::string_view bytes) { return ReadFlame(bytes); }

GradientsResult ReadFlameAt(std::string_view bytes, std::string_view path)
{
    return ReadFlame(bytes, FlamePaletteLibraryFor(path == "-" ? std::string_view() : path));
}

std::optional<std::string> MandelbulberCannotHold(const MapTableType& map)
{
    if (MandelbulberCanHold(map))
        return std::nullopt;
    return QT_TRANSLATE_NOOP("formats", "Mandelbulber ripete il primo colore in fondo al gradiente: la voce 256 "
                                        "diventerebbe uguale alla voce 1.");
}

std::string PngStripBytes(const MapTableType& map, std::span<const PositionedKey>, std::string_view,
                          const WriteOptions& options)
{
    return PngStrip(map, options.stripHeight);
}

// Recognition order: content marks first, most specific first; .map last.
// A list, so that a row added at run time moves none.
std::list<FileFormat>& Table()
{
    static std::list<FileFormat> rows = {
        {.name = "gpl",
         .description = QT_TRANSLATE_NOOP("formats", "Tavolozze di GIMP"),
         .extensions = {"gpl"},
         .looksLike = LooksLikeGimpPalette,
         .read = ReadGimpPalette,
         .write = WriterOf<GimpPaletteFileText>,
         .writerUsesKeys = false},
        {.name = "ggr",
         .description = QT_TRANSLATE_NOOP("formats", "Gradienti di GIMP"),
         .extensions = {"ggr"},
         .looksLike = LooksLikeGimpGradient,
         .read = ReadGimpGradient,
         .write = WriterOf<GimpGradientFileText>,
         .holdsKinds = true},
        {.name = "png",
         .description = QT_TRANSLATE_NOOP("formats", "Immagini PNG"),
         .extensions = {"png"},
         .looksLike = LooksLikePngStrip,
         .read = ReadPngStrip,
         .write = PngStripBytes,
         .writerUsesKeys = false,
         .binary = true},
        {.name = "grd",
         .description = QT_TRANSLATE_NOOP("formats", "Gradienti di Photoshop e PaintShop Pro"),
         .extensions = {"grd", "jgd", "pspgradient"},
         .looksLike = LooksLikePhotoshopGradient,
         .read = ReadPhotoshopGradient,
         .write = WriterOf<PhotoshopGradientText>,
         .binary = true},
        {.name = "svg",
         .description = QT_TRANSLATE_NOOP("formats", "Gradienti SVG"),
         .extensions = {"svg"},
         .looksLike = LooksLikeSvgGradient,
         .read = ReadSvgGradient,
         .write = WriterOf<SvgGradientText>},
        {.name = "flame",
         .description = QT_TRANSLATE_NOOP("formats", "Tavolozze di flame"),
         .extensions = {"flame", "flam3", "xml"},
         .looksLike = LooksLikeFlame,
         .read = ReadFlameAlone,
         .readAt = ReadFlameAt,
         .write = WriterOf<FlameText>,
         .writerUsesKeys = false},
        {.name = "ugr",
         .description = QT_TRANSLATE_NOOP("formats", "Gradienti di Ultra Fractal"),
         .extensions = {"ugr", "gradient"},
         .looksLike = LooksLikeUltraFractal,
         .read = ReadUltraFractal,
         .write = WriterOf<UltraFractalText>},
        {.name = "kfp",
         .description = QT_TRANSLATE_NOOP("formats", "Tavolozze di Kalles Fraktaler"),
         .extensions = {"kfp", "kfr"},
         .looksLike = LooksLikeKallesFraktaler,
         .read = ReadKallesFraktaler,
         .write = WriterOf<KallesFraktalerText>,
         .writerUsesKeys = false},
        {.name = "mandelbulber",
         .description = QT_TRANSLATE_NOOP("formats", "Gradienti di Mandelbulber"),
         .extensions = {"gradient", "fract"},
         .looksLike = LooksLikeMandelbulber,
         .read = ReadMandelbulber,
         .write = WriterOf<MandelbulberText>,
         .writerUsesKeys = false,
         .cannotHold = MandelbulberCannotHold},
        {.name = "cpt",
         .description = QT_TRANSLATE_NOOP("formats", "Tavolozze di colori GMT"),
         .extensions = {"cpt"},
         .looksLike = LooksLikeGmtPalette,
         .read = ReadGmtPalette,
         .write = WriterOf<GmtPaletteText>,
         .evidentAlone = LooksLikeWholeGmtPalette},
        {.name = "map",
         .description = QT_TRANSLATE_NOOP("formats", "File mappe"),
         .extensions = {"map"},
         .read = ReadMapFormat,
         .write = WriterOf<MapFormatText>,
         .writerUsesKeys = false,
         .readsWhole = ReadsAsWholeMap},
    };
    return rows;
}

std::vector<const FileFormat*> IndexOf(const std::list<FileFormat>& table)
{
    std::vector<const FileFormat*> rows;
    for (const FileFormat& format : table)
        rows.push_back(&format);
    return rows;
}

std::vector<const FileFormat*>& Index()
{
    static std::vector<const FileFormat*> rows = IndexOf(Table());
    return rows;
}

const std::vector<const FileFormat*>& Rows() { return Index(); }

char Lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lowered(x) == Lowered(y); });
}

std::string_view FileNameOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The name a file gives gradients it leaves unnamed.
std::string StemOf(std::string_view path)
{
    std::string_view name = FileNameOf(path);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return name.empty() || path == "-" ? std::string("Senza nome") : std::string(name);
}

// The bytes as the format reads them.
std::string_view ContentFor(const FileFormat& format, std::string_view bytes)
{
    return format.binary ? bytes : WithoutByteOrderMark(bytes);
}

enum class Claim { None, OneLine, Evident };

// How strongly the format's sniffer claims the bytes.
Claim ClaimOf(const FileFormat& format, std::string_view bytes)
{
    const std::string_view content = ContentFor(format, bytes);
    if (format.looksLike == nullptr || !format.looksLike(content))
        return Claim::None;
    return format.evidentAlone == nullptr || format.evidentAlone(content) ? Claim::Evident : Claim::OneLine;
}

GradientsResult Unrecognised(std::string_view path)
{
    GradientsResult result;
    result.failure = UnrecognisedFormat();
    result.failure->fileName = path;
    return result;
}

} // namespace

ImportFailure TooLargeToImport()
{
    return ImportFailure{0, kTooLargeToImport({std::to_string(kMaxImportBytes >> 20)}), {}};
}

ImportFailure OutOfMemoryReading()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return ImportFailure{0, kOutOfMemoryWithin({std::to_string(limit.rlim_cur >> 20)}), {}};
    return ImportFailure{0, kOutOfMemory({}), {}};
}

ImportFailure UnrecognisedFormat() { return ImportFailure{0, kUnrecognised({KnownExtensionsText()}), {}}; }

const std::vector<const FileFormat*>& FileFormats() { return Rows(); }

void AddFileFormat(FileFormat format)
{
    std::list<FileFormat>& table = Table();
    table.insert(std::prev(table.end()), std::move(format));
    Index() = IndexOf(table);
}

const FileFormat* FormatNamed(std::string_view name)
{
    for (const FileFormat* format : Rows())
        if (SameIgnoringCase(format->name, name))
            return format;
    return nullptr;
}

const FileFormat* FormatOfPath(std::string_view path)
{
    const std::string_view fileName = FileNameOf(path);
    const std::size_t dot = fileName.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0)
        return nullptr;
    const std::string_view extension = fileName.substr(dot + 1);
    // Two formats may share an extension (.gradient): the one that writes it
    // as its own, first of its list, takes the name.
    for (const FileFormat* format : Rows())
        if (SameIgnoringCase(format->extensions.front(), extension))
            return format;
    for (const FileFormat* format : Rows())
        for (std::string_view candidate : format->extensions)
            if (SameIgnoringCase(candidate, extension))
                return format;
    return nullptr;
}

const FileFormat* FormatOfContent(std::string_view bytes)
{
    for (const FileFormat* format : Rows())
        if (ClaimOf(*format, bytes) != Claim::None)
            return format;
    return nullptr;
}

bool PaletteByContentAlone(std::string_view bytes)
{
    return std::any_of(Rows().begin(), Rows().end(),
                       [&](const FileFormat* format) { return ClaimOf(*format, bytes) == Claim::Evident; });
}

RecognisedReading ReadRecognised(std::string_view bytes, std::string_view path)
{
    const FileFormat* named = FormatOfPath(path);
    GradientsResult namedReading;
    if (named != nullptr) {
        namedReading = ReadAs(*named, bytes, path);
        if (!namedReading.failure && (named->readsWhole == nullptr || named->readsWhole(ContentFor(*named, bytes))))
            return {named, std::move(namedReading)};
    }
    std::vector<const FileFormat*> evident, oneLine;
    for (const FileFormat* format : Rows()) {
        if (format == named)
            continue;
        switch (ClaimOf(*format, bytes)) {
        case Claim::Evident: evident.push_back(format); break;
        case Claim::OneLine: oneLine.push_back(format); break;
        case Claim::None: break;
        }
    }
    RecognisedReading markRefusal;
    for (const FileFormat* format : evident) {
        GradientsResult reading = ReadAs(*format, bytes, path);
        if (!reading.failure)
            return {format, std::move(reading)};
        // A table's shape is weaker evidence than the file's own extension.
        const bool markOfItsOwn = format->evidentAlone == nullptr;
        if (markRefusal.format == nullptr && (markOfItsOwn || named == nullptr))
            markRefusal = {format, std::move(reading)};
    }
    if (named != nullptr) {
        for (const FileFormat* format : oneLine) {
            GradientsResult reading = ReadAs(*format, bytes, path);
            if (!reading.failure)
                return {format, std::move(reading)};
        }
        if (!namedReading.failure)
            return {named, std::move(namedReading)};
    }
    if (markRefusal.format != nullptr)
        return markRefusal;
    if (named != nullptr)
        return {named, std::move(namedReading)};
    return {nullptr, Unrecognised(path)};
}

const FileFormat* RecognisedFormat(std::string_view bytes, std::string_view path)
{
    return ReadRecognised(bytes, path).format;
}

GradientsResult ReadAs(const FileFormat& format, std::string_view bytes, std::string_view path)
{
    GradientsResult result;
    if (bytes.size() > kMaxImportBytes)
        result.failure = TooLargeToImport();
    else {
        // Running out of memory refuses this file, named, not the whole run.
        try {
            const std::string_view content = ContentFor(format, bytes);
            result = format.readAt ? format.readAt(content, path) : format.read(content);
        } catch (const std::bad_alloc&) {
            result = GradientsResult{};
            result.failure = OutOfMemoryReading();
        }
    }
    if (result.failure) {
        result.gradients.clear();
        result.failure->fileName = path;
        return result;
    }
    const bool several = result.gradients.size() > 1;
    for (std::size_t i = 0; i < result.gradients.size(); ++i) {
        std::string& name = result.gradients[i].name;
        if (!name.empty())
            continue;
        name = StemOf(path);
        if (several && i > 0)
            name.append(" ").append(std::to_string(i + 1));
    }
    return result;
}

GradientsResult ReadAnyFormat(std::string_view bytes, std::string_view path)
{
    return ReadRecognised(bytes, path).result;
}

namespace {

bool HasKinds(std::span<const PositionedKey> keys)
{
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        if (!keys[i].kind.isDefault())
            return true;
    return false;
}

const i18n::CorePattern kKindsNotHeld{
    "formats", QT_TRANSLATE_NOOP("formats", "Il formato %1 non conserva l'interpolazione dei segmenti: il file "
                                            "tiene i colori della mappa, non gli spazi di colore, le fusioni e i "
                                            "punti medi."),
    {1}};

} // namespace

std::string WrittenBytes(const FileFormat& format, const MapTableType& map, std::span<const PositionedKey> keys,
                         std::string_view name, const WriteOptions& options)
{
    if (format.writerUsesKeys && !format.holdsKinds && HasKinds(keys))
        return format.write(map, FitKeyColors(map, 0), name, options);
    return format.write(map, keys, name, options);
}

std::optional<std::string> KindsNotHeld(const FileFormat& format, std::span<const PositionedKey> keys)
{
    if (format.holdsKinds || !HasKinds(keys))
        return std::nullopt;
    return kKindsNotHeld({format.name});
}

std::string ItalianList(const std::vector<std::string>& items)
{
    if (items.size() < 2)
        return items.empty() ? std::string() : items.front();
    std::string head;
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        head += (i > 0 ? ", " : "") + items[i];
    return kLastOfList({head, items.back()});
}

std::string KnownExtensionsText(bool writtenOnly)
{
    std::vector<std::string> extensions;
    for (const FileFormat* format : Rows()) {
        if (writtenOnly && !format->write)
            continue;
        for (std::string_view extension : format->extensions) {
            std::string dotted = std::string(".").append(extension);
            if (std::find(extensions.begin(), extensions.end(), dotted) == extensions.end())
                extensions.push_back(std::move(dotted));
        }
    }
    return ItalianList(extensions);
}

std::string WritableFormatsText()
{
    std::vector<std::string> names;
    for (const FileFormat* format : Rows())
        if (format->write)
            names.emplace_back(format->name);
    return ItalianList(names);
}

} // namespace sfumatrix::formats
