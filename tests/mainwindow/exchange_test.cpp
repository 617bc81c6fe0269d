// Importa and Esporta through the format registry: a file of several
// gradients asks which one, a cancelled choice or a refused file changes
// nothing, and a format that cannot hold the map asks before writing.

#include "window_fixture.h"

#include "format_registry.h"
#include "gimp_gradient_writer.h"
#include "map_generation.h"
#include "positioned_keys.h"

#include <QAction>
#include <QFile>

#include <cstdio>
#include <sstream>

namespace sfumatrix {
namespace {

// A small format of the tests' own: after the mark, one gradient per line,
// "NAME;R G B;R G B", the map the generation of those two keys. It holds
// only maps whose first entry is black, and writes the first and the last.
constexpr std::string_view kMark = "PROVA GRADIENTI\n";

// Recognises the test format only by its leading mark, so the registry can pick it from the
// content whatever the extension.
bool LooksLikeTestFormat(std::string_view bytes) { return bytes.starts_with(kMark); }

// Reads each line after the mark as one gradient, refusing the whole file at the first line it
// cannot read; a refusal carries the line number, and an empty body is refused with 0.
formats::GradientsResult ReadTestFormat(std::string_view bytes)
{
    formats::GradientsResult result;
    std::istringstream lines{std::string(bytes.substr(kMark.size()))};
    std::string line;
    for (std::int64_t number = 2; std::getline(lines, line); ++number) {
        // With no ';' at all, first is npos and first + 1 wraps to 0, so the second search also
        // finds nothing and the line is refused below.
        const std::size_t first = line.find(';');
        const std::size_t second = line.find(';', first + 1);
        int a[3] = {-1, -1, -1}, b[3] = {-1, -1, -1};
        // Both triples must scan, six numbers in all; "senza colori" as the third line of a file
        // fails here and gives "La riga 3 non si legge.".
        if (second == std::string::npos
            || std::sscanf(line.c_str() + first + 1, "%d %d %d;%d %d %d", &a[0], &a[1], &a[2], &b[0], &b[1], &b[2]) != 6)
            return formats::GradientsResult::Refusal(number, "La riga " + std::to_string(number) + " non si legge.");
        // The scanned ints are narrowed to int16 as they stand, with no range check here; the
        // fourth member of each KeyColor is left 0.
        const std::vector<KeyColor> keys = {{static_cast<std::int16_t>(a[0]), static_cast<std::int16_t>(a[1]),
                                             static_cast<std::int16_t>(a[2]), 0},
                                            {static_cast<std::int16_t>(b[0]), static_cast<std::int16_t>(b[1]),
                                             static_cast<std::int16_t>(b[2]), 0}};
        // The name is the text before the first ';' and the map is generated from just the two
        // keys, so each line yields a full two-key ramp.
        result.gradients.push_back({line.substr(0, first), GenerateMap(keys).map, 0, {}});
    }
    if (result.gradients.empty())
        return formats::GradientsResult::Refusal(0, "Nessun gradiente.");
    return result;
}

// The keys argument goes unused, which matches writerUsesKeys = false: only entries 1 and
// kMapEntries of the map are written. A map from keys 255 0 0 and 9 9 9 comes out as "NAME;255 0
// 0;9 9 9".
std::string TestFormatText(const MapTableType& map, std::span<const PositionedKey>, std::string_view name)
{
    const MapEntry& a = map(1);
    const MapEntry& b = map(kMapEntries);
    return std::string(kMark) + std::string(name) + ";" + std::to_string(a.R) + " " + std::to_string(a.G) + " "
        + std::to_string(a.B) + ";" + std::to_string(b.R) + " " + std::to_string(b.G) + " " + std::to_string(b.B) + "\n";
}

// Returns no reason when the map can be held; otherwise the reason becomes the middle line of the
// export's confirmation.
std::optional<std::string> FirstEntryNotBlack(const MapTableType& map)
{
    if (map(1) == MapEntry{0, 0, 0})
        return std::nullopt;
    return "Il formato di prova comincia sempre dal nero.";
}

class ExchangeTest : public WindowTest {
protected:
    static void SetUpTestSuite()
    {
        // The static guard adds the format to the process-wide registry once, even if the suite is
        // set up again in the same process.
        static const bool added = [] {
            formats::AddFileFormat({.name = "prova",
                                    .description = "Gradienti di prova",
                                    .extensions = {"prova", "prv"},
                                    .looksLike = LooksLikeTestFormat,
                                    .read = ReadTestFormat,
                                    .write = formats::WriterOf<TestFormatText>,
                                    .writerUsesKeys = false,
                                    .cannotHold = FirstEntryNotBlack});
            return true;
        }();
        (void)added;
    }

    // Queues the path as the next answer of the open dialog, which is why it must be pushed before
    // the action is triggered.
    void import(const QString& name)
    {
        platform.openNames.push_back(pathInFolder(name));
        window->tools().importAction->trigger();
    }
};

// Three gradients, so an import asks which one; Mare, at index 1, goes from 0 0 64 to 0 200 255.
const std::string kThree = std::string(kMark) + "Alba;0 0 0;255 128 0\nMare;0 0 64;0 200 255\nNotte;10 10 10;0 0 0\n";

// Builds the map a two-key line of the test format imports as, for comparing against the state.
MapTableType TwoKeyMap(KeyColor a, KeyColor b) { return GenerateMap(std::vector<KeyColor>{a, b}).map; }

TEST_F(ExchangeTest, AFileOfSeveralGradientsImportsTheOneChosen)
{
    WriteFile(pathInFolder("tre.prv"), kThree);
    // Picks index 1, Mare; the answer is queued before the import asks for it.
    dialogs.gradientChoices.push_back(1);
    import("tre.prv");
    ASSERT_EQ(dialogs.gradientRequests.size(), 1u);
    const auto& request = dialogs.gradientRequests.front();
    EXPECT_EQ(request.fileName, "tre.prv");
    ASSERT_EQ(request.gradients.size(), 3u);
    EXPECT_EQ(request.gradients[0].name, "Alba");
    EXPECT_EQ(request.gradients[2].name, "Notte");
    ASSERT_EQ(request.gradients[1].colors.size(), 256u);
    // Colours are packed with red in the low byte: 0 0 64 gives 0x400000, and 0 200 255 gives
    // 0xFFC800.
    EXPECT_EQ(request.gradients[1].colors.front(), 0x400000u); // 0 0 64
    EXPECT_EQ(request.gradients[1].colors.back(), 0xFFC800u);  // 0 200 255

    const MapTableType sea = TwoKeyMap({0, 0, 64, 0}, {0, 200, 255, 0});
    // Only the chosen gradient reaches the state, as the same two-key map the reader built.
    EXPECT_EQ(state.MapTable, sea);
    // The keys are the exact synthesis: they give the map back.
    EXPECT_EQ(GeneratePositionedMap(PositionedKeysOf(state)).map, sea);
    // The import is one undo step, named after the file.
    EXPECT_EQ(window->tools().undoAction->text(), "&Annulla importazione di tre.prv");
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(ExchangeTest, CancellingTheChoiceChangesNothing)
{
    WriteFile(pathInFolder("tre.prova"), kThree);
    const PaletteState before = state;
    const QString title = window->windowTitle();
    const QString undo = window->tools().undoAction->text();
    // An empty answer stands for a cancelled choice.
    dialogs.gradientChoices.push_back(std::nullopt);
    import("tre.prova");
    EXPECT_EQ(dialogs.gradientRequests.size(), 1u);
    EXPECT_EQ(state, before);
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(window->tools().undoAction->text(), undo);
    EXPECT_TRUE(takeMessages().empty());
}

// A refusal names the file and the line; nothing changes and nothing is asked.
TEST_F(ExchangeTest, ARefusalNamesTheFile)
{
    // One refusal from each of three readers: the test format, an unrecognised file and a GIMP
    // palette with an out-of-range value.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"rotto.prova", std::string(kMark) + "Alba;0 0 0;255 128 0\nsenza colori\n", "La riga 3 non si legge."},
        {"ignoto.txt", " 1 2 3\r\n",
         "Il formato del file non si riconosce: né il contenuto né l'estensione"},
        {"rotta.gpl", "GIMP Palette\n300 0 0\n", "La riga 2 contiene il valore 300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(pathInFolder(c.name), c.bytes);
        const PaletteState before = state;
        import(c.name);
        EXPECT_EQ(state, before);
        EXPECT_TRUE(dialogs.gradientRequests.empty());
        const auto messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        // Only the start is compared, since a reason such as the unrecognised-format one may go on
        // past what is given.
        EXPECT_TRUE(messages[0].text.startsWith(
            QStringLiteral("Non è possibile importare il file %1.\n%2").arg(pathInFolder(c.name), c.reason)))
            << messages[0].text.toStdString();
    }
}

// The content names the format whatever the extension: a short GIMP palette
// saved as .png still becomes evenly spaced keys, as it does as .gpl.
TEST_F(ExchangeTest, AWrongExtensionStillReads)
{
    // Three lines of a GIMP palette under a .png name: the content is what selects the reader.
    WriteFile(pathInFolder("tre.png"), "GIMP Palette\n0 0 0\n255 128 0\n255 255 255\n");
    import("tre.png");
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(keyColorValues(), (std::vector<std::uint32_t>{kBlack, kOrange, kWhite}));
    EXPECT_EQ(state.MapTable, GenerateMap(std::vector<KeyColor>{{0, 0, 0, 0}, {255, 128, 0, 0}, {255, 255, 255, 0}}).map);
}

TEST_F(ExchangeTest, TheFiltersComeFromTheTable)
{
    WriteFile(pathInFolder("uno.prova"), std::string(kMark) + "Uno;0 0 0;9 9 9\n");
    import("uno.prova");
    // The export is cancelled, so two dialogs are recorded, the import's and the export's, and
    // both must show the same filters.
    platform.saveNames.push_back(std::nullopt);
    window->tools().exportAction->trigger();
    ASSERT_EQ(platform.fileDialogFilters.size(), 2u);
    for (const QList<FileFilter>& filters : platform.fileDialogFilters) {
        // "Tutti i formati", then one per row of the table, the .map last.
        ASSERT_EQ(filters.size(), static_cast<qsizetype>(formats::FileFormats().size()) + 1);
        EXPECT_TRUE(filters[0].description.startsWith("Tutti i formati (*.gpl *.ggr *.png *.grd"));
        EXPECT_TRUE(filters[0].pattern.endsWith("*.prova *.prv *.map"));
        EXPECT_EQ(filters[0].pattern.count("*.gradient"), 1); // shared by two formats, listed once
        EXPECT_EQ(filters[1].description, "Tavolozze di GIMP (*.gpl)");
        EXPECT_EQ(filters[filters.size() - 2].description, "Gradienti di prova (*.prova *.prv)");
        EXPECT_EQ(filters[filters.size() - 2].pattern, "*.prova *.prv");
        EXPECT_EQ(filters.back().description, "File mappe (*.map)");
    }
}

// A map the format cannot hold is written only on Yes.
TEST_F(ExchangeTest, AFormatThatCannotHoldTheMapAsksFirst)
{
    // The first entry 255 0 0 is not black, so the export through the test format must ask first.
    WriteFile(pathInFolder("uno.prova"), std::string(kMark) + "Uno;255 0 0;9 9 9\n");
    import("uno.prova");
    const QString path = pathInFolder("uscita.prova");
    platform.saveNames.push_back(path);
    // Answering No leaves the file unwritten.
    platform.messageAnswers.push_back(MsgButton::No);
    window->tools().exportAction->trigger();
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], Confirmation(QStringLiteral("Il file %1 non può tenere la mappa così com'è.\n"
                                                       "Il formato di prova comincia sempre dal nero.\n"
                                                       "Esportarla lo stesso?")
                                            .arg(path)));
    EXPECT_FALSE(QFile::exists(path));

    platform.saveNames.push_back(path);
    platform.messageAnswers.push_back(MsgButton::Yes);
    window->tools().exportAction->trigger();
    messages = takeMessages();
    // The confirmation comes first, then the success message.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], Information(QStringLiteral("File %1 esportato con successo.").arg(path)));
    // The name written is the output file's base name, uscita, not the imported Uno.
    EXPECT_EQ(ReadFile(path), std::string(kMark) + "uscita;255 0 0;9 9 9\n");

    // A map it holds is written without a question.
    WriteFile(pathInFolder("nero.prova"), std::string(kMark) + "Nero;0 0 0;9 9 9\n");
    import("nero.prova");
    platform.saveNames.push_back(path);
    // Same path again: a map starting black overwrites it with only the success message.
    window->tools().exportAction->trigger();
    messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(ReadFile(path), std::string(kMark) + "uscita;0 0 0;9 9 9\n");
}

TEST_F(ExchangeTest, AGimpGradientWithKindsComesInAsItsKeysAndGoesOutTheSame)
{
    // Keys at positions 1, 52 and 256 with segment kinds; the last key has none, so it keeps the
    // default kind.
    const std::vector<PositionedKey> keys{{0, 0, 255, 1, {SegmentSpace::HsvCcw, SegmentBlend::Sine, 0.25}},
                                          {255, 255, 0, 52, {SegmentSpace::Rgb, SegmentBlend::SphereDecreasing, 0.5}},
                                          {255, 0, 0, 256}};
    WriteFile(pathInFolder("tinte.ggr"), formats::GimpGradientText(keys, "tinte"));
    const PaletteState before = state;
    import("tinte.ggr");
    EXPECT_TRUE(takeMessages().empty());
    // The imported keys and kinds equal the ones written, so the map is their positioned
    // generation.
    EXPECT_EQ(PositionedKeysOf(state), keys);
    EXPECT_EQ(state.MapTable, GeneratePositionedMap(keys).map);

    const QString ggr = pathInFolder("tinte2.ggr");
    platform.saveNames.push_back(ggr);
    window->tools().exportAction->trigger();
    EXPECT_EQ(takeMessages(), (std::vector<MessageBoxRequest>{Information(QStringLiteral("File %1 esportato con successo.").arg(ggr))}));
    // Exporting back to .ggr gives the same text with only the name changed to the file's.
    EXPECT_EQ(ReadFile(ggr), formats::GimpGradientText(keys, "tinte2"));

    // A format without kinds keeps the colours and says it lost the rest.
    const QString gpl = pathInFolder("tinte.gpl");
    platform.saveNames.push_back(gpl);
    window->tools().exportAction->trigger();
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], Information(QStringLiteral("File %1 esportato con successo.\nIl formato gpl non conserva "
                                                      "l'interpolazione dei segmenti: il file tiene i colori della "
                                                      "mappa, non gli spazi di colore, le fusioni e i punti medi.")
                                           .arg(gpl)));

    // The import is one step: undone, the kinds go with it.
    window->tools().undoAction->trigger();
    EXPECT_EQ(PositionedKeysOf(state), PositionedKeysOf(before));
    // After the undo the first key's kind is the default again, not HsvCcw with Sine.
    EXPECT_TRUE(state.KeyKinds.at(1).isDefault());
}

} // namespace
} // namespace sfumatrix
