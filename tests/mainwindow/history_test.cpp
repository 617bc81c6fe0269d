// Tests that every kind of command is undone and redone exactly, which commands are no step, and the tools that
// work on the map.

#include "window_fixture.h"

#include "gimp_palette.h"
#include "list_box.h"
#include "map_file_format.h"
#include "map_generation.h"
#include "positioned_keys.h"
#include "map_rotation.h"
#include "panel_3d.h"
#include "png_strip.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>

namespace sfumatrix {
namespace {

// Packs each colour into a KeyColor by bytes: the low byte goes to the first field, the next byte
// to the second and the third byte to the third, with the fourth field zero. For example, 0x0080FF
// becomes {255, 128, 0, 0}. Only the table part of GenerateMap's result is returned, because that
// is what the tests compare against state.MapTable.
MapTableType GenerateMapOf(std::initializer_list<std::uint32_t> colors)
{
    std::vector<KeyColor> keys;
    for (std::uint32_t c : colors)
        keys.push_back(KeyColor{static_cast<std::int16_t>(c & 0xFF), static_cast<std::int16_t>((c >> 8) & 0xFF),
                                static_cast<std::int16_t>((c >> 16) & 0xFF), 0});
    return GenerateMap(keys).map;
}

// Everything the window shows of the palette, and the palette itself.
struct Seen {
    PaletteState state;
    std::vector<std::string> list;
    // Colours of all Form1::kCells cells, empty ones included.
    std::vector<std::uint32_t> cells;
    QString panel;
    // The bar's rendered image, compared pixel for pixel, so a redraw that is missing or different
    // shows up.
    QImage bar;
    QString caption;
    // Whether Carica is enabled. Generation disables it, so an undo of a generation must enable it
    // again.
    bool loadEnabled = false;
    bool operator==(const Seen&) const = default;
};

class HistoryTest : public WindowTest {
protected:
    // Taken after each command and after each undo or redo, so the two can be compared as wholes.
    Seen seen() const
    {
        return Seen{state, listLines(), cellColors(Form1::kCells), panelText(), window->Picture2->image(),
                    window->windowTitle(), window->Carica->isEnabled()};
    }
    // Emits the cell's clicked signal with its index, so the handler runs as if the cell had been
    // clicked. Widget geometry and mouse events play no part.
    void clickCell(int cell) { emit window->Picture1(cell)->clicked(cell); }
    // trigger() fires the action the way its menu item would.
    void click(QAction* action) { action->trigger(); }
};

TEST_F(HistoryTest, EveryKindOfCommandIsUndoneAndRedoneExactly)
{
    // Three-colour palette for the last command. After the import the window holds exactly these
    // three keys.
    WriteFile(pathInFolder("tre.gpl"), "GIMP Palette\nName: tre\n#\n0 0 255 blu\n255 255 0 giallo\n9 9 9 x\n");
    // Four-key map file for the "caricamento della mappa" step.
    WriteFile(pathInFolder("onde.map"), MapFileText(GenerateMapOf({kRed, kGreen, kBlue, kWhite})));
    // Each command is paired with the label its undo step must carry. They run in this order, and
    // later ones rely on earlier ones: the cell edits need the three added colours, and the
    // deletion of cell 3 needs the insertion. Entries pushed to messageAnswers answer confirmation
    // boxes, and entries in dialogs.numbers answer number prompts.
    const std::vector<std::pair<std::string, std::function<void()>>> commands{
        {"aggiunta di un colore", [&] { platform.colors.push_back(kBlack); window->Command1->click(); }},
        {"aggiunta di un colore", [&] { platform.colors.push_back(kOrange); window->Command1->click(); }},
        {"aggiunta di un colore", [&] { platform.colors.push_back(kWhite); window->Command1->click(); }},
        {"modifica della cella 2", [&] { platform.colors.push_back(kRed); clickCell(2); }},
        {"inserimento nella cella 1",
         [&] { window->Option2->setChecked(true); platform.colors.push_back(kGreen); clickCell(1); }},
        {"eliminazione della cella 3",
         [&] { window->Option1->setChecked(true); platform.messageAnswers.push_back(MsgButton::Yes); clickCell(3); }},
        {"generazione della mappa", [&] { window->Command2->click(); }},
        {"generazione della mappa", [&] { window->Command7->click(); }},
        {"inversione dell'ordine dei colori", [&] { click(window->tools().invertOrderAction); }},
        {"eliminazione dell'ultimo colore",
         [&] { platform.messageAnswers.push_back(MsgButton::Yes); window->Command5->click(); }},
        {"reset", [&] { platform.messageAnswers.push_back(MsgButton::Yes); window->Command4->click(); }},
        {"caricamento della mappa",
         [&] { platform.openNames.push_back(pathInFolder("onde.map")); window->Command6->click(); }},
        {"sintesi esatta dei colori chiave", [&] { dialogs.numbers.push_back(0); click(window->tools().exactSynthesisAction); }},
        {"rotazione della mappa", [&] { dialogs.numbers.push_back(100); click(window->tools().rotateMapAction); }},
        {"posizioni uniformi",
         [&] { platform.messageAnswers.push_back(MsgButton::Yes); click(window->tools().evenPositionsAction); }},
        {"importazione di tre.gpl", [&] { platform.openNames.push_back(pathInFolder("tre.gpl")); click(window->tools().importAction); }},
    };
    // views[0] is the starting view and views[i] the view after command i. Undoing command i must
    // bring back views[i - 1] exactly.
    std::vector<Seen> views{seen()};
    EXPECT_FALSE(window->tools().undoAction->isEnabled());
    for (const auto& [name, run] : commands) {
        run();
        EXPECT_EQ(window->tools().undoAction->text().toStdString(), "&Annulla " + name);
        // Each command must change something visible. Otherwise an undo that did nothing would
        // still match the earlier snapshot and pass.
        EXPECT_NE(seen(), views.back()) << name;
        views.push_back(seen());
    }
    EXPECT_EQ(state.keyCount(), 3); // the palette's three colours, evenly spaced
    // Undoes in reverse order. Redo is disabled only before the first undo, when i equals
    // commands.size(), and enabled after every later one.
    for (std::size_t i = commands.size(); i > 0; --i) {
        EXPECT_EQ(window->tools().redoAction->isEnabled(), i < commands.size());
        window->tools().undoAction->trigger();
        const Seen now = seen();
        // The streamed flags say which part of the snapshot differs, since a failing Seen
        // comparison alone does not.
        EXPECT_TRUE(now == views[i - 1]) << "undo of " << commands[i - 1].first << " state "
                                         << (now.state == views[i - 1].state) << " list " << (now.list == views[i - 1].list)
                                         << " cells " << (now.cells == views[i - 1].cells) << " panel '"
                                         << now.panel.toStdString() << "' '" << views[i - 1].panel.toStdString()
                                         << "' bar " << (now.bar == views[i - 1].bar) << " caption "
                                         << (now.caption == views[i - 1].caption) << " load "
                                         << (now.loadEnabled == views[i - 1].loadEnabled);
        // After an undo, the redo item names the command just taken back.
        EXPECT_EQ(window->tools().redoAction->text().toStdString(), "&Ripeti " + commands[i - 1].first);
    }
    EXPECT_FALSE(window->tools().undoAction->isEnabled());
    // Redo walks forward again and must reproduce every snapshot taken on the first pass.
    for (std::size_t i = 1; i <= commands.size(); ++i) {
        window->tools().redoAction->trigger();
        EXPECT_TRUE(seen() == views[i]) << "redo of " << commands[i - 1].first;
    }
    EXPECT_FALSE(window->tools().redoAction->isEnabled());
}

TEST_F(HistoryTest, ANewChangeClearsRedoAndCancelledCommandsAreNoSteps)
{
    // The third picker call returns nothing, as a cancelled dialog does. kRed is left for the
    // click after the undo.
    platform.colors = {kBlack, kWhite, std::nullopt, kRed};
    window->Command1->click();
    window->Command1->click();
    window->Command1->click(); // cancelled: nothing changed, no step
    // The label still names the second addition, so the cancelled one recorded no step.
    EXPECT_EQ(window->tools().undoAction->text(), "&Annulla aggiunta di un colore");
    window->tools().undoAction->trigger();
    // The undo removes white and leaves only black.
    EXPECT_EQ(state.keyCount(), 1);
    EXPECT_TRUE(window->tools().redoAction->isEnabled());
    // A new command after an undo clears the redo history.
    window->Command1->click();
    EXPECT_FALSE(window->tools().redoAction->isEnabled());
    EXPECT_EQ(keyColorValues(), (std::vector<std::uint32_t>{kBlack, kRed}));
}

TEST_F(HistoryTest, ReverseTwiceAndRotateThereAndBack)
{
    appendKeys({kBlack, kOrange, kWhite, kBlue});
    window->Command7->click();
    // Copy taken after generation, so the double inversion can be compared with the keys as they
    // were.
    const PaletteState before = state;
    window->tools().invertOrderAction->trigger();
    EXPECT_EQ(keyColorValues(), (std::vector<std::uint32_t>{kBlue, kWhite, kOrange, kBlack}));
    window->tools().invertOrderAction->trigger();
    EXPECT_EQ(state.KeyColors, before.KeyColors);

    const MapTableType map = state.MapTable;
    // Answers for the two rotation prompts. 37 followed by 219 (256 - 37) adds up to a full turn,
    // which must give back the original table.
    dialogs.numbers = {37, 256 - 37};
    window->tools().rotateMapAction->trigger();
    EXPECT_EQ(state.MapTable, RotateMap(map, 37));
    // After a rotation the keys are positioned ones, not evenly spaced.
    EXPECT_TRUE(state.positioned());
    window->tools().rotateMapAction->trigger();
    EXPECT_EQ(state.MapTable, map);
    // The prompt offers 1 to 255. A turn of 0 or 256 would change nothing.
    ASSERT_EQ(dialogs.numberRequests.size(), 2u);
    EXPECT_EQ(dialogs.numberRequests[0].minimum, 1);
    EXPECT_EQ(dialogs.numberRequests[0].maximum, 255);
}

TEST_F(HistoryTest, ImportAndExportThroughOtherProgramsFiles)
{
    appendKeys({kBlack, kOrange, kWhite});
    window->Command7->click();
    const MapTableType map = state.MapTable;
    // The extension of the chosen name picks the format: PNG strip, GIMP palette or *.map text.
    for (const char* name : {"m.png", "m.gpl", "m.map"}) {
        platform.saveNames.push_back(pathInFolder(name));
        window->tools().exportAction->trigger();
        EXPECT_EQ(takeMessages().back(), Information(QStringLiteral("File %1 esportato con successo.").arg(pathInFolder(name))));
    }
    EXPECT_EQ(ReadFile(pathInFolder("m.png")), formats::PngStrip(map));
    EXPECT_EQ(ReadFile(pathInFolder("m.gpl")), formats::GimpPaletteText(map, "m"));
    EXPECT_EQ(ReadFile(pathInFolder("m.map")), MapFileText(map));

    // Reset is confirmed with Yes so the import starts from an empty palette.
    platform.messageAnswers.push_back(MsgButton::Yes);
    window->Command4->click();
    platform.openNames.push_back(pathInFolder("m.png"));
    window->tools().importAction->trigger();
    // The PNG strip reimports to the same table. Regenerating from the positioned keys the import
    // derived also yields that exact table.
    EXPECT_EQ(state.MapTable, map); // lossless, and exact keys for it
    EXPECT_EQ(GeneratePositionedMap(PositionedKeysOf(state)).map, map);

    // A file that is not what its name says changes nothing and says why.
    WriteFile(pathInFolder("rotto.gpl"), "GIMP Palette\n300 0 0\n");
    // Snapshot before the broken import. Both state and title must come out unchanged.
    const PaletteState before = state;
    const QString title = window->windowTitle();
    platform.openNames.push_back(pathInFolder("rotto.gpl"));
    window->tools().importAction->trigger();
    EXPECT_EQ(state, before);
    EXPECT_EQ(window->windowTitle(), title);
    const auto messages = takeMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().text.startsWith(QStringLiteral("Non è possibile importare il file %1.\n").arg(pathInFolder("rotto.gpl"))));
    EXPECT_NE(messages.back().text.indexOf('2'), -1) << messages.back().text.toStdString(); // names the line
    // The failed import recorded no step, so the undo item still names the last successful import.
    EXPECT_EQ(window->tools().undoAction->text(), "&Annulla importazione di m.png");
}

TEST_F(HistoryTest, SwitchingAutoRefreshOnAndOffIsNoStep)
{
    appendKeys({kBlack, kWhite});
    // View with keys only. Undoing the generation must return to exactly this.
    const Seen keysOnly = seen();
    click(window->Genera);
    // Switching auto refresh on regenerates the map, and switching it off restores the layout, yet
    // neither adds a step.
    window->Check1->click();
    window->Check1->click();
    EXPECT_EQ(window->tools().undoAction->text(), "&Annulla generazione della mappa");
    click(window->tools().undoAction); // the first undo takes back the generation
    EXPECT_EQ(seen(), keysOnly);
}

TEST_F(HistoryTest, ToolsThatNeedAMapRefuseWhenThereIsNone)
{
    const std::vector<std::pair<QAction*, QString>> tools{
        {window->tools().exportAction, "Non è possibile esportare la mappa se non vengono selezionati almeno 2 colori e generato il "
                          "file *.map, o caricato un file *.map."},
        {window->tools().exactSynthesisAction, "Non è possibile eseguire la sintesi esatta dei colori chiave se non vengono "
                                 "selezionati almeno 2 colori o caricato un file *.map."},
        {window->tools().rotateMapAction, "Non è possibile ruotare la mappa se non vengono selezionati almeno 2 colori o caricato un "
                        "file *.map."}};
    // Runs the refusals first with no keys, then with one.
    for (const int keys : {0, 1}) {
        if (keys == 1)
            appendKeys({kOrange});
        // Each refusal is checked against this view, so a tool that changed anything before
        // refusing fails.
        const Seen before = seen();
        for (const auto& [tool, refusal] : tools) {
            click(tool); // no dialog is answered: one that opened would throw
            EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{Refusal(refusal)}) << keys;
            EXPECT_EQ(seen(), before) << tool->text().toStdString();
        }
    }
    // No file dialog and no number prompt was opened for any refused tool.
    EXPECT_TRUE(platform.fileDialogFilters.empty());
    EXPECT_TRUE(dialogs.numberRequests.empty());
    // No synthesis step reached the history.
    EXPECT_FALSE(window->tools().undoAction->isEnabled() && window->tools().undoAction->text().contains("sintesi"));
}

TEST_F(HistoryTest, ToolsWorkOnTheMapOfTheKeysAsTheyAreNow)
{
    appendKeys({kBlack, kWhite});
    click(window->Genera);
    // The map still belongs to black and white only. The tools must regenerate it from all three
    // keys.
    appendKeys({kRed}); // not generated yet
    const std::vector<std::uint32_t> keys = keyColorValues();

    dialogs.numbers.push_back(0);
    click(window->tools().exactSynthesisAction);
    // Synthesis starts from the map of the current three keys, not from the stale two-key map.
    EXPECT_EQ(state.MapTable, GenerateMapOf({kBlack, kWhite, kRed}));
    const std::vector<std::uint32_t> synthesized = keyColorValues();
    EXPECT_EQ(synthesized.back(), kRed); // the new key is kept
    // Every key from before the synthesis is still among the synthesised ones.
    for (std::uint32_t key : keys)
        EXPECT_NE(std::find(synthesized.begin(), synthesized.end(), key), synthesized.end());

    // Undo gives back the three plain keys, so the rotation also starts from keys whose map is not
    // generated.
    click(window->tools().undoAction);
    ASSERT_EQ(keyColorValues(), keys);
    dialogs.numbers.push_back(128);
    click(window->tools().rotateMapAction);
    EXPECT_EQ(state.MapTable, RotateMap(GenerateMapOf({kBlack, kWhite, kRed}), 128));
}

} // namespace
} // namespace sfumatrix
