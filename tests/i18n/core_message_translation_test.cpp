// The core's Italian messages turned into English where they are shown, and
// left byte for byte as they are when no translation is installed.

#include "core_message_translation.h"

#include "cycle_gif.h"
#include "format_registry.h"
#include "gmt_palette.h"
#include "imported_palette.h"
#include "map_reader.h"
#include "positioned_key_list.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>

namespace sfumatrix::i18n {
namespace {

using namespace std::string_literals;

QCoreApplication& Application()
{
    static int argc = 1;
    static char name[] = "i18n_qt_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

std::string ValueTooLarge(std::int64_t line, std::int64_t value)
{
    return MapReadFailure{MapReadFailure::Kind::ValueTooLarge, line, value}.reason();
}

// As the animation core words giflib's failures (not reachable from outside).
std::string GifLibraryError(std::string_view reason)
{
    return FillPlaceholders("errore della libreria GIF (%1)", {reason});
}

// The messages below, with the English each must become.
struct Case {
    std::string italian;
    std::string english;
};

std::vector<Case> Cases()
{
    return {
        // A whole sentence.
        {std::string(formats::FormatNamed("gpl")->description), "GIMP palettes"},
        // Numbers in their places.
        {ValueTooLarge(7, 40000), "Line 7 holds the value 40000: the values allowed run from 0 to 32767."},
        {ReadPositionedKeyList("0 0 0 1\n1 1 1 40\n2 2 2 30\n").failure->reason,
         "Line 3 gives entry 30, which does not come after entry 40 of the key colour before it."},
        // A value that is a text of its own.
        {ValueTooLarge(2, kNumberCeiling), "Line 2 holds the value too large: the values allowed run from 0 to 32767."},
        // A reason inside a refusal, a list inside the reason, and a file's
        // name that reads like a list but stays as it is.
        {formats::ImportRefusalMessage("rosso o blu.gpl", formats::UnrecognisedFormat()),
         "The file rosso o blu.gpl cannot be imported.\nThe file's format is not recognised: neither its content nor "
         "its extension ("
             + formats::KnownExtensionsText().replace(formats::KnownExtensionsText().rfind(" o "), 3, " or ")
             + ") points to a known format."},
        // A refusal of the animation core.
        {animation::EncodeCycleGif(fractal::EscapeImage({0, 0}), MapTableType(), {}).failure,
         "the picture's size is not allowed in a GIF"},
        // giflib's own English inside the pattern stays; its lack is translated.
        {GifLibraryError("Failed to write to given file"), "GIF library error (Failed to write to given file)"},
        {GifLibraryError("sconosciuto"), "GIF library error (unknown)"},
        // Bytes of the file quoted in a refusal, shown escaped in both languages.
        {formats::ReadGmtPalette("0 0/0/0 1 9/9/9\n1 \xE0\0jc 2 0/0/0\n"s).failure->reason,
         "Line 2: the colour \"\\xE0\\x00jc\" is not a known colour."},
        // A NUL inside a message, as a core that forgot to escape would leave
        // it, neither cuts the message nor keeps it from its translation.
        {FillPlaceholders("La riga %1: il colore \"%2\" non è un colore conosciuto.", {"3", "a\0b"s}),
         "Line 3: the colour \"a\0b\" is not a known colour."s},
        // Not a core text: unchanged.
        {"Nessuna frase nota 12.", "Nessuna frase nota 12."},
    };
}

TEST(CoreMessageTranslation, ItalianStaysByteForByteWithoutATranslation)
{
    Application();
    for (const Case& c : Cases()) {
        EXPECT_EQ(TranslatedCoreText(c.italian), c.italian);
        EXPECT_EQ(TranslatedCoreMessage(c.italian), QString::fromStdString(c.italian));
    }
}

TEST(CoreMessageTranslation, EnglishIsTheWholeSentenceWithTheSameValues)
{
    Application();
    ASSERT_TRUE(InstallTranslation(Language::English, QStringLiteral(SFUMATRIX_TRANSLATIONS_FOLDER),
                                   QString::fromUtf8(kCoreTranslationName)));
    for (const Case& c : Cases())
        EXPECT_EQ(TranslatedCoreText(c.italian), c.english) << c.italian;
}

TEST(CoreMessageTranslation, AMissingCatalogueIsReported)
{
    Application();
    EXPECT_FALSE(InstallTranslation(Language::English, QStringLiteral("/nonexistent"), QStringLiteral("nothing")));
    EXPECT_TRUE(InstallTranslation(Language::Italian, QStringLiteral("/nonexistent"), QStringLiteral("nothing")));
}

} // namespace
} // namespace sfumatrix::i18n
