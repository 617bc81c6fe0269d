// Tests key positions in the main window: exact synthesis on load giving the file back, the tolerance, markers
// dragged, and the positions dialog.

#include "window_fixture.h"

#include "key_markers.h"
#include "key_positions_dialog.h"
#include "list_box.h"
#include "map_file_format.h"
#include "map_generation.h"
#include "positioned_keys.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>

#include <cmath>
#include <random>

namespace sfumatrix {
namespace {

// A map of smooth waves, as downloaded maps mostly are.
MapTableType Waves()
{
    // Channels follow sine and cosine waves of different frequencies, rounded from 127.5 ± 127.5,
    // so every value stays in 0..255. For example, at j = 1, x is 0, giving R = 128, G =
    // lround(127.5 + 127.5·sin 1) = 235 and B = 255.
    MapTableType map;
    for (int j = 1; j <= 256; ++j) {
        const double x = (j - 1) / 255.0;
        map.at(j) = MapEntry{static_cast<std::int16_t>(std::lround(127.5 + 127.5 * std::sin(6.2832 * x))),
                             static_cast<std::int16_t>(std::lround(127.5 + 127.5 * std::sin(12.566 * x + 1))),
                             static_cast<std::int16_t>(std::lround(127.5 + 127.5 * std::cos(18.85 * x)))};
    }
    return map;
}

class KeyPositionsTest : public WindowTest {
protected:
    // Loads a map file and runs the exact synthesis at this tolerance.
    void loadAndFit(const MapTableType& map, int tolerance)
    {
        // Each answer is queued before the call that uses it. The open name is used by
        // Command6_Click and the tolerance by exactSynthesis.
        WriteFile(pathInFolder("onde.map"), MapFileText(map));
        platform.openNames.push_back(pathInFolder("onde.map"));
        window->Command6_Click();
        dialogs.numbers.push_back(tolerance);
        window->tools().exactSynthesis();
    }

    std::vector<int> positions() const
    {
        // Map entries of keys 1 to keyCount, in key order.
        std::vector<int> result;
        for (int k = 1; k <= state.keyCount(); ++k)
            result.push_back(state.KeyPositions.at(k));
        return result;
    }

    bool listIsValid() const { return ArePositionsValid(PositionedKeysOf(state)); }

    void mouse(QEvent::Type type, double y, Qt::MouseButtons buttons)
    {
        // Events go straight to the marker widget at x = 4. y is in that widget's coordinates, and
        // buttons is the button state after the event.
        const QPointF at(4, y);
        QMouseEvent event(type, at, window->tools().keyMarkers->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(window->tools().keyMarkers, &event);
    }
};

TEST_F(KeyPositionsTest, LoadExactSynthesisGenerateSaveGivesTheLoadedFileBack)
{
    const MapTableType waves = Waves();
    // Tolerance 0 asks for a fit that matches every entry.
    loadAndFit(waves, 0);
    ASSERT_TRUE(state.positioned());
    EXPECT_TRUE(listIsValid());
    const auto messages = takeMessages();
    ASSERT_FALSE(messages.empty());
    // The closing message reports how many keys the fit produced.
    EXPECT_EQ(messages.back(),
              Information(QStringLiteral("La mappa è riprodotta da %1 colori chiave posizionati, identica voce per voce.")
                              .arg(state.keyCount()),
                          QStringLiteral("Sintesi esatta dei colori chiave")));
    // Each key line carries its entry; the map listing follows the keys.
    const std::vector<std::string> lines = listLines();
    EXPECT_EQ(lines[3].substr(0, 2), "1.");
    EXPECT_NE(lines[3].find(" - Voce=1"), std::string::npos) << lines[3];
    // The last key's line sits at index 2 + keyCount and carries entry 256, so the fit kept both
    // ends as keys.
    EXPECT_NE(lines[2 + state.keyCount()].find(" - Voce=256"), std::string::npos);
    EXPECT_EQ(state.MapTable, waves);
    EXPECT_EQ(panelText(), QStringLiteral("Numero di colori inseriti: %1").arg(state.keyCount()));

    // Generates the map again from the positioned keys; saving that must reproduce the loaded file
    // text exactly.
    window->Command2_Click();
    platform.saveNames.push_back(pathInFolder("copia.map"));
    window->Command3_Click();
    EXPECT_EQ(ReadFile(pathInFolder("copia.map")), MapFileText(waves));
}

TEST_F(KeyPositionsTest, EveryKeyLineCanBeReadWhole)
{
    loadAndFit(Waves(), 0);
    // Shows the window and processes events so the list is laid out with real widths before they
    // are measured.
    window->show();
    QApplication::processEvents();
    ListBox* list = window->List1;
    const QModelIndex row = list->model()->index(3, 0);
    const QString line = row.data().toString();
    ASSERT_TRUE(line.contains(QStringLiteral(" - Voce=1"))) << line.toStdString();
    EXPECT_EQ(row.data(Qt::ToolTipRole).toString(), line);
    // Wider than the list: it scrolls sideways to the line's end.
    ASSERT_GT(list->fontMetrics().horizontalAdvance(line), list->viewport()->width());
    EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(list->visualRect(row).width(), list->fontMetrics().horizontalAdvance(line));
    // A screen reader hears the whole line.
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(rows, nullptr);
    bool heard = false;
    // Only the first 16 accessible children are checked, which is enough to reach row 3.
    for (int child = 0; child < std::min(rows->childCount(), 16); ++child)
        heard = heard || rows->child(child)->text(QAccessible::Name) == line;
    EXPECT_TRUE(heard);
}

TEST_F(KeyPositionsTest, AToleranceOfTwoTakesFewerKeysAndIsRememberedForTheSession)
{
    const MapTableType waves = Waves();
    loadAndFit(waves, 0);
    const int exactKeys = state.keyCount();
    // The second fit is answered with 2, while the first was answered with 0.
    dialogs.numbers.push_back(2);
    window->tools().exactSynthesis();
    EXPECT_LT(state.keyCount(), exactKeys);
    // Every green value of the refitted map stays within 2 of the loaded one.
    for (int j = 1; j <= 256; ++j)
        EXPECT_LE(std::abs(state.MapTable.at(j).G - waves.at(j).G), 2) << j;
    ASSERT_EQ(dialogs.numberRequests.size(), 2u);
    EXPECT_EQ(dialogs.numberRequests[0].value, 2); // the default
    EXPECT_EQ(dialogs.numberRequests[0].minimum, 0);
    EXPECT_EQ(dialogs.numberRequests[0].maximum, 16);
    // The second request defaults to the first answer, 0, because the answer is kept for the
    // session.
    EXPECT_EQ(dialogs.numberRequests[1].value, 0); // the last answer
    EXPECT_NE(takeMessages().back().text.indexOf("scarto massimo di 2 per canale"), -1);

    // Cancel changes nothing.
    const PaletteState before = state;
    // An empty answer cancels the tolerance question.
    dialogs.numbers.push_back(std::nullopt);
    window->tools().exactSynthesis();
    EXPECT_EQ(state.KeyColors, before.KeyColors);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(KeyPositionsTest, CellEditsKeepAPositionedListValid)
{
    // Keys far apart: a map generated from four evenly spaced keys.
    loadAndFit(GenerateMap(std::vector<KeyColor>{{0, 0, 0}, {255, 128, 0}, {255, 255, 255}, {0, 90, 200}}).map, 2);
    takeMessages();
    window->Option2->setChecked(true); // insert
    const std::vector<int> before = positions();
    // These asserts make sure the map leaves free entries where the edits below need them.
    ASSERT_GE(before[1] - before[0], 2);
    ASSERT_GE(256 - before[before.size() - 2], 2);
    platform.colors.push_back(kRed);
    window->Picture1_Click(2);
    // The inserted key takes the integer midpoint of its neighbours' entries. For example, entries
    // 1 and 86 give 43.
    EXPECT_EQ(positions()[1], (before[0] + before[1]) / 2);
    EXPECT_TRUE(listIsValid());

    window->Option1->setChecked(true); // delete
    platform.messageAnswers.push_back(MsgButton::Yes);
    window->Picture1_Click(1);
    // After key 1 is deleted, the new first key is placed on entry 1.
    EXPECT_EQ(positions().front(), 1);
    EXPECT_TRUE(listIsValid());

    appendKeys({kGreen});
    // An appended key lands on entry 256.
    EXPECT_EQ(positions().back(), 256);
    EXPECT_EQ(keyColorValues().back(), kGreen);
    EXPECT_TRUE(listIsValid());
}

TEST_F(KeyPositionsTest, NoRoomBetweenAdjacentEntriesIsRefusedBeforeTheColourDialog)
{
    // Noise: every entry is a key, no entry free anywhere.
    MapTableType noise;
    // The fixed seed gives the same noise on every run.
    std::mt19937 random(1);
    for (int j = 1; j <= 256; ++j)
        noise.at(j) = MapEntry{static_cast<std::int16_t>(random() % 256), static_cast<std::int16_t>(random() % 256), 0};
    loadAndFit(noise, 0);
    // In noise every entry differs, so every entry becomes a key.
    ASSERT_EQ(state.keyCount(), 256);
    DeleteLastKey(state); // 255 keys, entries 1..254 and 256: room only at the end
    window->Option2->setChecked(true);
    takeMessages();
    // Inserting at cell 3 would need a free entry between entries 2 and 3, and there is none.
    window->Picture1_Click(3);
    EXPECT_EQ(takeMessages(),
              (std::vector<MessageBoxRequest>{Refusal(QStringLiteral(
                  "Non c'è posto per un nuovo colore chiave tra le voci 2 e 3 della mappa.\nSpostare uno dei colori "
                  "vicini oppure scegliere \"Posizioni uniformi\" nel menu Strumenti."))}));
    // No start colour was recorded, so the colour dialog never opened.
    EXPECT_TRUE(platform.colorDialogStartColors.empty());
    EXPECT_EQ(state.keyCount(), 255);
}

TEST_F(KeyPositionsTest, EvenSpacingAgainAfterAConfirmation)
{
    loadAndFit(Waves(), 4);
    ASSERT_TRUE(window->tools().evenPositionsAction->isEnabled());
    // Answering No keeps the keys positioned.
    platform.messageAnswers.push_back(MsgButton::No);
    window->tools().evenPositions();
    EXPECT_TRUE(state.positioned());

    platform.messageAnswers.push_back(MsgButton::Yes);
    window->tools().evenPositions();
    // After Yes the positions are dropped, and the map becomes the plain evenly spaced map of the
    // same keys.
    EXPECT_FALSE(state.positioned());
    const std::vector<KeyColor> keys(state.KeyColors.data(), state.KeyColors.data() + state.keyCount());
    EXPECT_EQ(state.MapTable, GenerateMap(keys).map);
    // No list line keeps a Voce= entry.
    for (const std::string& line : listLines())
        EXPECT_EQ(line.find("Voce="), std::string::npos) << line;
    EXPECT_FALSE(window->tools().keyMarkers->isVisible());
    window->Versione_Click(); // any command refreshes the menu's state
    EXPECT_FALSE(window->tools().evenPositionsAction->isEnabled());
    EXPECT_FALSE(window->tools().keyPositionsAction->isEnabled());
}

TEST_F(KeyPositionsTest, DraggingAMarkerMovesItsKeyBetweenItsNeighbours)
{
    loadAndFit(Waves(), 4);
    ASSERT_TRUE(window->tools().keyMarkers->isVisible());
    const auto& markers = window->tools().keyMarkers->markers();
    ASSERT_EQ(static_cast<int>(markers.size()), state.keyCount());
    ASSERT_GE(state.keyCount(), 3);
    // The first and last markers can't be dragged.
    EXPECT_FALSE(markers.front().movable);
    EXPECT_FALSE(markers.back().movable);
    // Whole arrows, inside the frame's border, level with the bar's entries.
    const QRect beside = window->tools().keyMarkers->geometry();
    EXPECT_TRUE(window->Frame1->contentsRect().contains(beside));
    EXPECT_GT(beside.left(), window->Frame1->contentsRect().left());
    EXPECT_LE(beside.right(), window->Picture2->geometry().left() - 1);
    // The 3.5 margin on each side keeps the first and last arrows wholly inside the widget.
    EXPECT_GE(markers.front().y - 3.5, 0.0);
    EXPECT_LE(markers.back().y + 3.5, static_cast<double>(beside.height()));
    // The last marker lines up with the bar's bottom edge, inside the border, within a pixel.
    EXPECT_NEAR(beside.y() + markers.back().y, window->Picture2->geometry().bottom() - PictureBox::kBorder, 1.0);

    const int lower = state.KeyPositions.at(1);
    const int upper = state.KeyPositions.at(3);
    const int original = state.KeyPositions.at(2);
    const double from = markers[1].y;
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(QEvent::MouseMove, 0, Qt::LeftButton); // far above: stops past its neighbour
    // The drag stops one entry after the lower neighbour, never on it.
    EXPECT_EQ(state.KeyPositions.at(2), lower + 1);
    mouse(QEvent::MouseMove, 10000, Qt::LeftButton);
    // Dragging far below stops one entry before the upper neighbour.
    EXPECT_EQ(state.KeyPositions.at(2), upper - 1);
    mouse(QEvent::MouseButtonRelease, 10000, Qt::NoButton);
    EXPECT_TRUE(listIsValid());
    // The map follows the key at once.
    EXPECT_EQ(state.MapTable, GeneratePositionedMap(PositionedKeysOf(state)).map);
    EXPECT_EQ(state.MapTable.at(upper - 1), (MapEntry{state.KeyColors.at(2).R, state.KeyColors.at(2).G,
                                                      state.KeyColors.at(2).B}));
    // The whole drag is one step.
    EXPECT_EQ(window->tools().undoAction->text(), "&Annulla spostamento del colore 2");
    window->tools().undoAction->trigger();
    EXPECT_EQ(state.KeyPositions.at(2), original);
}

TEST_F(KeyPositionsTest, ThePositionsDialogPlacesKeysExactly)
{
    loadAndFit(Waves(), 8);
    const std::vector<int> before = positions();
    ASSERT_GE(before.size(), 3u);
    std::vector<int> asked = before;
    // Moves key 2 to the entry right after key 1.
    asked[1] = before[0] + 1;
    dialogs.keyPositions.push_back(asked);
    window->tools().keyPositions();
    ASSERT_EQ(dialogs.keyPositionRequests.size(), 1u);
    EXPECT_EQ(dialogs.keyPositionRequests[0].size(), before.size());
    // The dialog is given the current entries, which the answer then replaces.
    EXPECT_EQ(dialogs.keyPositionRequests[0][1].entry, before[1]);
    EXPECT_EQ(positions(), asked);
    EXPECT_EQ(state.MapTable, GeneratePositionedMap(PositionedKeysOf(state)).map);

    // Entries out of order are never applied.
    std::vector<int> crossed = asked;
    // Swapping puts key 2's entry above key 3's.
    std::swap(crossed[1], crossed[2]);
    dialogs.keyPositions.push_back(crossed);
    window->tools().keyPositions();
    EXPECT_EQ(positions(), asked);
}

TEST(KeyPositionsDialog, KeepsEachEntryStrictlyBetweenItsNeighbours)
{
    // Each pair is a colour and its map entry.
    KeyPositionsDialog dialog({{0x0000FF, 1}, {0x00FF00, 100}, {0xFF0000, 150}, {0, 256}});
    // The first and last boxes are disabled, so the ends stay at entries 1 and 256.
    EXPECT_FALSE(dialog.entryBox(1)->isEnabled());
    EXPECT_FALSE(dialog.entryBox(4)->isEnabled());
    // Box 2's range is strictly between its neighbours: 1 + 1 = 2 and 150 − 1 = 149.
    EXPECT_EQ(dialog.entryBox(2)->minimum(), 2);
    EXPECT_EQ(dialog.entryBox(2)->maximum(), 149);
    dialog.entryBox(3)->setValue(120);
    // Lowering box 3 to 120 also lowers box 2's maximum, to 119.
    EXPECT_EQ(dialog.entryBox(2)->maximum(), 119);
    dialog.entryBox(2)->setValue(500);
    // The value 500 is clamped to box 2's maximum of 119.
    EXPECT_EQ(dialog.entries(), (std::vector<int>{1, 119, 120, 256}));
    EXPECT_EQ(dialog.entryBox(2)->accessibleName(), "Voce del colore 2");
}

TEST_F(KeyPositionsTest, SynthesisOnLoadIsRememberedAndReopensMapsExactly)
{
    EXPECT_FALSE(window->tools().synthesisOnLoadAction->isChecked());
    // Triggering turns the option on and stores it under its settings key.
    window->tools().synthesisOnLoadAction->trigger();
    EXPECT_TRUE(platform.flags.at("strumenti/sintesiEsattaAlCaricamento"));

    const MapTableType waves = Waves();
    WriteFile(pathInFolder("onde.map"), MapFileText(waves));
    platform.openNames.push_back(pathInFolder("onde.map"));
    // Opening the file alone positions the keys, with no call to exactSynthesis.
    window->Command6_Click();
    EXPECT_TRUE(state.positioned());
    EXPECT_EQ(GeneratePositionedMap(PositionedKeysOf(state)).map, waves);
    EXPECT_EQ(state.MapTable, waves);

    // A window of the next run finds the choice again; reset forgets positions.
    Form1 next(state, platform, dialogs);
    EXPECT_TRUE(next.tools().synthesisOnLoadAction->isChecked());
    platform.messageAnswers.push_back(MsgButton::Yes);
    // Command4_Click, once confirmed with Yes, drops the positions and hides the markers.
    window->Command4_Click();
    EXPECT_FALSE(state.positioned());
    EXPECT_FALSE(window->tools().keyMarkers->isVisible());
}

} // namespace
} // namespace sfumatrix
